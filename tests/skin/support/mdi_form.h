#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace vellumo {

// A document of the MDI form: a small form of our own holding an edit.
class MdiDocument : public QWidget {
    Q_OBJECT

public:
    explicit MdiDocument(const QString& title, QWidget* parent = nullptr);

    QLineEdit* edit;
};

// A small MDI form: a main window with a menu bar (File, Window) and an MDI area holding two
// documents, the first at (10, 10) and the second overlapping it at (150, 90), both 260 x 180
// and normal. The form is 640 x 480.
class MdiForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MdiForm(QWidget* parent = nullptr);

    QMenuBar* bar;
    QMdiArea* area;
    QMdiSubWindow* first;
    QMdiSubWindow* second;
};

} // namespace vellumo
