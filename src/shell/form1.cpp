#include "shell/form1.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>

#include "bench/scene_link.h"
#include "shell/app_identity.h"
#include "shell/bench_view.h"
#include "shell/scene_clipboard.h"
#include "shell/scene_file.h"
#include "shell/scene_picture.h"
#include "shell/scene_svg.h"

namespace optica {

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Caption());
    setWindowIcon(AppIcon());
    CreateMenu();
    view_ = new BenchView(state_, *mnuTrama_, *mnuFeixos_, this);
    setCentralWidget(view_);
    Load();
}

void Form1::setVisible(bool visible)
{
    if (visible && !sized_) {
        // Client area of 563 x 316 under the menu bar. The style polishes the
        // bar only now, and may make it taller than its hint was before (the
        // Windows style adds a pixel), so the size is taken from the polished
        // layout. Set once: a later show keeps the size the user left.
        ensurePolished();
        resize(sizeHint());
        sized_ = true;
    }
    QMainWindow::setVisible(visible);
}

QString Form1::Caption()
{
    return QStringLiteral("Òptica geomètrica - Lent convergent");
}

void Form1::Open(const SceneSetup& setup)
{
    OpenScene(state_, setup);
    mnuTrama_->setChecked(setup.options.trama);
    mnuFeixos_->setChecked(setup.options.feixos);
    view_->update();
}

SceneOptions Form1::Options() const
{
    return {mnuTrama_->isChecked(), mnuFeixos_->isChecked()};
}

void Form1::CopyScene()
{
    const QImage picture = ScenePicture(state_, view_->services(), *view_);
    QGuiApplication::clipboard()->setMimeData(
        SceneClipboardData(state_, Options(), picture).release());
}

void Form1::SavePicture()
{
    // The picture of the moment of the click, not of when the dialog closes.
    const QImage picture = ScenePicture(state_, view_->services(), *view_);
    SaveFile({QStringLiteral("Desa la imatge"), QStringLiteral("optica-escena.png"),
              QStringLiteral("Imatge PNG (*.png)"), QStringLiteral("png")},
             [&picture](const QString& path) { return WritePng(path, picture); });
}

void Form1::SaveVectorPicture()
{
    const QByteArray svg = QByteArray::fromStdString(SceneSvg(state_, Options()));
    SaveFile({QStringLiteral("Desa la imatge vectorial"), QStringLiteral("optica-escena.svg"),
              QStringLiteral("Imatge SVG (*.svg)"), QStringLiteral("svg")},
             [&svg](const QString& path) { return WriteBytes(path, svg); });
}

void Form1::SaveFile(const SaveRequest& request,
                     const std::function<QString(const QString& path)>& write)
{
    const QString path = askSavePath_(*this, request);
    if (path.isEmpty()) {
        return;
    }
    const QString failure = write(path);
    if (failure.isEmpty()) {
        return;
    }
    // Not modal to the program's loop: the window goes on drawing behind it.
    auto* box = new QMessageBox(
        QMessageBox::Warning, request.title,
        QStringLiteral("No s'ha pogut desar %1: %2").arg(QFileInfo(path).fileName(), failure),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void Form1::Load()
{
    InitBench(state_);
}

void Form1::CreateMenu()
{
    mnuOpcions_ = menuBar()->addMenu(QStringLiteral("&Opcions"));

    mnuTrama_ = mnuOpcions_->addAction(QStringLiteral("&Trama"));
    mnuTrama_->setCheckable(true);
    mnuTrama_->setChecked(false);

    mnuFeixos_ = mnuOpcions_->addAction(QStringLiteral("&Feixos de llum"));
    mnuFeixos_->setCheckable(true);
    mnuFeixos_->setChecked(true);

    mnuRes_ = mnuOpcions_->addSeparator();

    mnuSortir_ = mnuOpcions_->addAction(QStringLiteral("&Sortir"));

    // A checkable action flips its own mark before it reports the click.
    connect(mnuTrama_, &QAction::triggered, this, &Form1::ToggleOption);
    connect(mnuFeixos_, &QAction::triggered, this, &Form1::ToggleOption);
    connect(mnuSortir_, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    mnuEscena_ = menuBar()->addMenu(QStringLiteral("&Escena"));
    mnuCopia_ = mnuEscena_->addAction(QStringLiteral("&Copia l'enllaç"));
    // Ctrl+C from anywhere in the window, as before the menu had the item.
    mnuCopia_->setShortcut(QKeySequence::Copy);
    addAction(mnuCopia_);
    mnuDesa_ = mnuEscena_->addAction(QStringLiteral("&Desa la imatge…"));
    mnuDesaVectorial_ = mnuEscena_->addAction(QStringLiteral("Desa la imatge &vectorial…"));
    connect(mnuCopia_, &QAction::triggered, this, &Form1::CopyScene);
    connect(mnuDesa_, &QAction::triggered, this, &Form1::SavePicture);
    connect(mnuDesaVectorial_, &QAction::triggered, this, &Form1::SaveVectorPicture);

    mnuPantalla_ = mnuEscena_->addAction(QStringLiteral("&Pantalla completa"));
    mnuPantalla_->setCheckable(true);
    connect(mnuPantalla_, &QAction::triggered, this, &Form1::ShowFullScreen);
}

void Form1::ShowFullScreen(bool full)
{
    if (full) {
        showFullScreen();
    } else {
        showNormal();
    }
    // What the window asked for, also where no window manager answers.
    mnuPantalla_->setChecked(isFullScreen());
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        ShowFullScreen(false);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && view_ != nullptr) {
        const bool full = isFullScreen();
        mnuPantalla_->setChecked(full);
        // In full screen the bench fills it, scaled, as a projector wants it.
        view_->SetFitted(full);
    }
    QMainWindow::changeEvent(event);
}

void Form1::ToggleOption()
{
    view_->repaint();
}

}  // namespace optica
