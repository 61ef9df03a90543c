/*
 * Converts text between code page 936 bytes and QString by way of UTF-8, and strips a layout's own
 * margins and spacing.
 */
#include "platform/qt_text.h"

#include "platform/code_page.h"

#include <QLayout>

namespace vellumo {

QString FromCp936(std::string_view text) {
    return QString::fromStdString(Cp936ToUtf8(text));
}

std::string ToCp936(const QString& text) {
    return Utf8ToCp936(text.toStdString());
}

void RemoveLayoutPadding(QLayout& layout) {
    layout.setContentsMargins(0, 0, 0, 0);
    layout.setSpacing(0);
}

} // namespace vellumo
