/*
 * Shows skin reports in a modal message box and gives out one shared default report.
 */
#include "skin/engine/message_box_report.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QMessageBox>

namespace vellumo::skin {

void MessageBoxReport::ShowMessage(const std::string& text) {
    // The text is converted from CP936 first, and the box's title is the application name.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), FromCp936(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

SkinReport& DefaultSkinReport() {
    // A function-local static, built on first use and shared by every caller.
    static MessageBoxReport report;
    return report;
}

} // namespace vellumo::skin
