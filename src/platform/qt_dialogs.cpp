/*
 * Puts the Dialogs interface on Qt: message boxes for questions and errors, whose texts arrive as
 * code page 936 bytes and go through FromCp936, and one file-dialog routine shared by the open and
 * save choosers. Each call runs its dialog modally with exec on the stack and returns only once it
 * is closed.
 */
#include "platform/qt_dialogs.h"

#include "platform/qt_text.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace vellumo {

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogOptions& options,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, QString(), options.folder, options.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        // Saving does not ask about overwriting, so choosing an existing file returns it without a
        // question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // Opening accepts exactly one file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(options.defaultSuffix);
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

} // namespace

Dialogs::Answer QtDialogs::Ask(QWidget* owner, std::string_view question) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8("提醒！"), FromCp936(question),
                    QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDialogs::ShowError(QWidget* owner, std::string_view message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationName(), FromCp936(message),
                    QMessageBox::Ok, owner);
    box.exec();
}

std::optional<QString> QtDialogs::ChooseFileToOpen(QWidget* owner,
                                                   const FileDialogOptions& options) {
    return RunFileDialog(owner, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::ChooseFileToSave(QWidget* owner,
                                                   const FileDialogOptions& options) {
    return RunFileDialog(owner, options, QFileDialog::AcceptSave);
}

} // namespace vellumo
