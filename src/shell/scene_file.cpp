/*
 * Saves through a QSaveFile, which replaces the target only on commit, so a failed save leaves an
 * earlier file as it was; an empty string means success.
 */
#include "shell/scene_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <functional>

namespace optica {

namespace {

QString Write(const QString& path, const std::function<bool(QSaveFile&)>& fill)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo info(path);
        return info.exists() && !info.isWritable()
                   ? QStringLiteral("el fitxer no es pot modificar.")
                   : QStringLiteral("no es pot escriure en aquesta carpeta.");
    }
    // When fill fails, commit is skipped and the destructor discards the temporary file.
    if (!fill(file) || !file.commit()) {
        return QStringLiteral("no s'ha pogut escriure el fitxer sencer (potser el disc és ple).");
    }
    return {};
}

}  // namespace

QString WritePng(const QString& path, const QImage& picture)
{
    return Write(path, [&picture](QSaveFile& file) { return picture.save(&file, "PNG"); });
}

QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    // A short count, or -1 on error, differs from the size and fails the save.
    return Write(path, [&bytes](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

}  // namespace optica
