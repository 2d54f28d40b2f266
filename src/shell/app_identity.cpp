#include "shell/app_identity.h"

#include <QGuiApplication>
#include <QIcon>

#include "shell/form1.h"

namespace optica {

QIcon AppIcon()
{
    // Only the sizes a window frame or a task switcher shows: X11 is handed every
    // size the icon holds when the window opens, and decoding the large ones would
    // slow the start. Docks and menus take the large ones from the installed theme.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/optica-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("optica"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OPTICA_VERSION));
    // The platform appends the display name to every window title unless the
    // title already ends with it; the caption is the one name the window has.
    QGuiApplication::setApplicationDisplayName(Form1::Caption());
    QGuiApplication::setDesktopFileName(QStringLiteral(OPTICA_APP_ID));
    QGuiApplication::setWindowIcon(AppIcon());
}

}  // namespace optica
