// The yardstick for optica's start-up time and memory: the smallest program
// with the same kind of window, a main window with one menu.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Finestra mínima"));
    window.menuBar()->addMenu(QStringLiteral("&Opcions"))->addAction(QStringLiteral("&Sortir"));
    window.resize(563, 340);
    window.show();
    return QApplication::exec();
}
