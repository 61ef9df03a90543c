#pragma once

#include "platform/dialogs.h"

#include <QStringList>

#include <deque>

namespace vellumo::testing {

// Answers the windows' questions and dialogs from a script and records what was shown.
// A question or file dialog with no answer left is recorded in `unexpected` and answered
// No or Cancel, so a test that asserts `unexpected` is empty catches every stray dialog.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<Answer> answers;
    std::deque<QString> files; // an empty name stands for Cancel

    QStringList questions; // UTF-8 texts of the questions asked, in order
    QStringList errors;    // UTF-8 texts of the error boxes shown, in order
    QStringList unexpected;

    Answer Ask(QWidget* owner, std::string_view question) override;
    void ShowError(QWidget* owner, std::string_view message) override;
    std::optional<QString> ChooseFileToOpen(QWidget* owner,
                                            const FileDialogOptions& options) override;
    std::optional<QString> ChooseFileToSave(QWidget* owner,
                                            const FileDialogOptions& options) override;

    // The options of the last file dialog shown.
    FileDialogOptions lastFileDialog;

private:
    std::optional<QString> NextFile(const FileDialogOptions& options);
};

} // namespace vellumo::testing
