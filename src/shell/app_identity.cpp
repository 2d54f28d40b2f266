#include "shell/app_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <algorithm>
#include <utility>
#include <vector>

#include "shell/form1.h"

namespace optica {

QIcon AppIcon()
{
    // Smallest first: X11 gets as many of them as one window property holds.
    std::vector<std::pair<QSize, QString>> renderings;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QString path = folder.filePath(name);
        renderings.emplace_back(QImageReader(path).size(), path);
    }
    std::ranges::sort(renderings, {}, [](const auto& r) { return r.first.width(); });
    QIcon drawn;
    for (const auto& [size, path] : renderings) {
        drawn.addFile(path, size);
    }
    return QIcon::fromTheme(QStringLiteral(OPTICA_APP_ID), drawn);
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
