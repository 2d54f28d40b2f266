#include "shell/app_identity.h"

#include <QGuiApplication>
#include <QIcon>

#include "shell/form1.h"

namespace optica {

QIcon AppIcon()
{
    // The sizes compiled in: those a window frame or a task switcher shows.
    QIcon icon;
    for (const int size : {OPTICA_WINDOW_ICON_SIZES}) {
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
