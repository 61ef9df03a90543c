#pragma once

#include <QString>

#include <string>
#include <string_view>

class QLayout;

namespace vellumo {

// The edge between the system's code page 936 bytes and the text Qt shows and returns.
QString FromCp936(std::string_view text);
std::string ToCp936(const QString& text);

// Lays children out edge to edge: no margins of the layout's own (a widget's contents
// margins, such as a panel's bevels, still count) and no spacing.
void RemoveLayoutPadding(QLayout& layout);

} // namespace vellumo
