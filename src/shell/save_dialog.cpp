#include "shell/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace optica {

namespace {

QString PicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

QString AskSavePath(QWidget& parent, const SaveRequest& request)
{
    QFileDialog dialog(&parent, request.title, PicturesFolder(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    dialog.selectFile(request.fileName);
    // Qt's own dialog speaks English unless its translations are installed;
    // these are the words a user reads first. A native dialog has its own.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Carpeta:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nom del fitxer:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipus:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Desa"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancel·la"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace optica
