#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace vellumo {

// How a file dialog starts: its folder, one filter entry ("Description (*.ext)") and the
// extension added to a name typed without one.
struct FileDialogOptions {
    QString folder;
    QString filter;
    QString defaultSuffix;
};

// Everything the windows ask of the user goes through this interface, so that tests can
// answer in place of a person. The real one (QtDialogs) shows modal Qt dialogs.
class Dialogs {
public:
    enum class Answer { Yes, No };

    virtual ~Dialogs() = default;

    // A modal question with the caption "提醒！", the buttons Yes and No and no icon, owned by
    // `owner`. The question is code page 936 bytes.
    virtual Answer Ask(QWidget* owner, std::string_view question) = 0;

    // The standard error box: the error's message (code page 936 bytes) with an OK button.
    virtual void ShowError(QWidget* owner, std::string_view message) = 0;

    // The open and save dialogs; the chosen file's path, or nothing when cancelled. The save
    // dialog does not ask before an existing file is replaced.
    virtual std::optional<QString> ChooseFileToOpen(QWidget* owner,
                                                    const FileDialogOptions& options) = 0;
    virtual std::optional<QString> ChooseFileToSave(QWidget* owner,
                                                    const FileDialogOptions& options) = 0;
};

// Runs an event handler's work and shows any error that leaves it in the standard error box;
// the program carries on.
template <typename Work> void ReportErrors(Dialogs& dialogs, QWidget* owner, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        dialogs.ShowError(owner, error.what());
    }
}

} // namespace vellumo
