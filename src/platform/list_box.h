#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace vellumo {

// A list box of code page 936 lines. Each entry keeps its bytes exactly as given (a line read
// from a file may hold bytes that no character stands for); the entry shows them decoded.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);

    // Replaces every entry; the selection is cleared.
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    // The bytes of entry `row`; throws std::out_of_range ("List index out of bounds (row)")
    // for a row that does not exist, such as -1 when nothing is selected.
    std::string Line(int row) const;
    // The selected entry's row; -1 when nothing is selected (the current row, which keyboard
    // focus alone sets, does not count).
    int SelectedRow() const;

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace vellumo
