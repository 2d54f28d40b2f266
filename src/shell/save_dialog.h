#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace optica {

// What a "Desa…" item asks of the user: the dialog's title, the file name it
// proposes, and the one kind of file it saves (its filter and suffix).
struct SaveRequest {
    QString title;
    QString fileName;
    QString filter;  // e.g. "Imatge PNG (*.png)"
    QString suffix;  // added to a name typed without it
};

// Asks where to save; the chosen path, or an empty string when the user gave
// up. A function, so that a test answers in the dialog's place.
using SavePathAsker = std::function<QString(QWidget& parent, const SaveRequest& request)>;

// A save dialog in Catalan, in the user's pictures folder, with the proposed
// name filled in; it asks before it replaces a file.
QString AskSavePath(QWidget& parent, const SaveRequest& request);

}  // namespace optica
