// The baseline of the start-up memory benchmark: the least a Qt Widgets program of ours
// maps, set up as the program is (shared OpenGL contexts) and showing one plain window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
