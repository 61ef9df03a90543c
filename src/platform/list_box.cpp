/*
 * A Qt list widget whose items show code page 936 text decoded for display, while each item keeps
 * the original bytes under a user data role. All reads go through that role, so Line and Lines
 * return exactly the bytes that were given, not a re-encoding of the shown text. A left-button
 * double click is re-emitted as DoubleClicked.
 */
#include "platform/list_box.h"

#include "platform/qt_text.h"

#include <QMouseEvent>

#include <stdexcept>

namespace vellumo {

namespace {

constexpr int kBytesRole = Qt::UserRole;

QListWidgetItem* MakeItem(const std::string& line) {
    // The new item is handed to the list by addItem, which then owns it.
    auto* item = new QListWidgetItem(FromCp936(line));
    item->setData(kBytesRole, QByteArray::fromStdString(line));
    return item;
}

} // namespace

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setUniformItemSizes(true);
}

void ListBox::SetLines(const std::vector<std::string>& lines) {
    // clear() deletes the old items, so earlier item pointers must not be kept.
    clear();
    for (const std::string& line : lines) {
        addItem(MakeItem(line));
    }
}

std::vector<std::string> ListBox::Lines() const {
    std::vector<std::string> result;
    result.reserve(static_cast<size_t>(count()));
    for (int row = 0; row < count(); ++row) {
        result.push_back(Line(row));
    }
    return result;
}

std::string ListBox::Line(int row) const {
    if (row < 0 || row >= count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(row) + ")");
    }
    // The bytes are read from the data role rather than from text(), because decoding and
    // re-encoding could change bytes that no character stands for.
    return item(row)->data(kBytesRole).toByteArray().toStdString();
}

int ListBox::SelectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first, so Qt's own item signals and selection changes happen before
    // DoubleClicked.
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit DoubleClicked();
    }
}

} // namespace vellumo
