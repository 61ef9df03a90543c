/*
 * Builds the MDI test windows. Each MdiDocument is a widget holding one edit named "Edit1" that
 * shows its title. MdiForm puts two of them into a QMdiArea below a menu bar with File and Window
 * menus.
 */
#include "mdi_form.h"

#include <QMenu>
#include <QVBoxLayout>

namespace vellumo {

MdiDocument::MdiDocument(const QString& title, QWidget* parent) : QWidget(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(title, this);
    edit->setObjectName("Edit1");
    layout->addWidget(edit);
    // The stretch keeps the edit at the top instead of letting it spread over the document's
    // height.
    layout->addStretch();
}

MdiForm::MdiForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("MDI form");
    // menuBar() creates the main window's bar on its first call.
    bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    file->addAction("New");
    file->addAction("Close");
    QMenu* window = bar->addMenu("&Window");
    window->addAction("Cascade");
    window->addAction("Tile");
    area = new QMdiArea(this);
    setCentralWidget(area);
    // addSubWindow wraps each document in a QMdiSubWindow. The geometry is set on that wrapper, so
    // positions are in area coordinates, and the second window overlaps the first.
    first = area->addSubWindow(new MdiDocument("Document 1"));
    first->setGeometry(10, 10, 260, 180);
    second = area->addSubWindow(new MdiDocument("Document 2"));
    second->setGeometry(150, 90, 260, 180);
    resize(640, 480);
}

} // namespace vellumo
