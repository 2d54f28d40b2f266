#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace optica {

// The saved picture's file written whole or not at all: an interrupted or
// failed save leaves an earlier file of the same name as it was. Empty on
// success, otherwise why it failed, in Catalan, to follow "No s'ha pogut desar
// NAME: ".
QString WritePng(const QString& path, const QImage& picture);
QString WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace optica
