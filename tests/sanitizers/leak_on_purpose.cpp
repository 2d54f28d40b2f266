// A small Qt program of the sanitized build: it shows a window on the platform
// that the environment names and quits from its event loop. Given "leak", it
// first drops a block of its own there, with Qt's libraries on the stack of
// the allocation, as a leak in a paint or a mouse handler would have them.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

// Written through a volatile pointer so that the compiler keeps the allocation.
char* volatile sink = nullptr;

[[gnu::noinline]] void LeakOnPurpose()
{
    sink = new char[48];
    sink = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool leak = argc > 1 && std::strcmp(argv[1], "leak") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    QTimer::singleShot(300, &app, [leak] {
        if (leak) {
            LeakOnPurpose();
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
