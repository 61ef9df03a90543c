/*
 * Plays back queued answers and file names in order, consuming one per dialog, and records each
 * question and error; an exhausted queue is logged as unexpected.
 */
#include "scripted_dialogs.h"

#include "platform/qt_text.h"

namespace vellumo::testing {

Dialogs::Answer ScriptedDialogs::Ask(QWidget*, std::string_view question) {
    // Every question is recorded, answered or not.
    questions.append(FromCp936(question));
    if (answers.empty()) {
        unexpected.append(FromCp936(question));
        return Answer::No;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowError(QWidget*, std::string_view message) {
    errors.append(FromCp936(message));
}

std::optional<QString> ScriptedDialogs::ChooseFileToOpen(QWidget*,
                                                         const FileDialogOptions& options) {
    return NextFile(options);
}

std::optional<QString> ScriptedDialogs::ChooseFileToSave(QWidget*,
                                                         const FileDialogOptions& options) {
    return NextFile(options);
}

std::optional<QString> ScriptedDialogs::NextFile(const FileDialogOptions& options) {
    // The options are kept even when no file is left to give.
    lastFileDialog = options;
    if (files.empty()) {
        unexpected.append("file dialog");
        return std::nullopt;
    }
    const QString file = files.front();
    files.pop_front();
    // A cancel ends as nullopt, like an exhausted queue, but adds no unexpected entry.
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file;
}

} // namespace vellumo::testing
