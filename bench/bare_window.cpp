// The floor Quorble is measured against: a plain Qt Widgets program that shows an 800 x 600 main
// window with one label and quits when that window closes. It does nothing else on purpose.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
