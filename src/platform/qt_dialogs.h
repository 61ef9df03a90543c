#pragma once

#include "platform/dialogs.h"

namespace vellumo {

// The dialogs a person answers: QMessageBox for questions and errors, the non-native
// QFileDialog (so that a skin can paint it) for files.
class QtDialogs : public Dialogs {
public:
    Answer Ask(QWidget* owner, std::string_view question) override;
    void ShowError(QWidget* owner, std::string_view message) override;
    std::optional<QString> ChooseFileToOpen(QWidget* owner,
                                            const FileDialogOptions& options) override;
    std::optional<QString> ChooseFileToSave(QWidget* owner,
                                            const FileDialogOptions& options) override;
};

} // namespace vellumo
