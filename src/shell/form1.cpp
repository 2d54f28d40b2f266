#include "shell/form1.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>

#include "bench/scene_link.h"
#include "drawing/window_frame.h"
#include "shell/app_identity.h"
#include "shell/bench_view.h"
#include "shell/scene_clipboard.h"
#include "shell/scene_picture.h"

namespace optica {

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Caption());
    setWindowIcon(AppIcon());
    CreateMenu();
    view_ = new BenchView(state_, *mnuTrama_, *mnuFeixos_, this);
    setCentralWidget(view_);
    // A key of the window's own, not a menu item: the menu stays as it is.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &Form1::CopyScene);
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
    return QString::fromUtf8(optica::Caption.data(),
                             static_cast<qsizetype>(optica::Caption.size()));
}

void Form1::Open(const SceneSetup& setup)
{
    OpenScene(state_, setup);
    mnuTrama_->setChecked(setup.options.trama);
    mnuFeixos_->setChecked(setup.options.feixos);
    view_->SceneOpened();
}

void Form1::CopyScene()
{
    const SceneOptions options{mnuTrama_->isChecked(), mnuFeixos_->isChecked()};
    const QImage picture = ScenePicture(state_, view_->services(), *view_);
    QGuiApplication::clipboard()->setMimeData(
        SceneClipboardData(state_, options, picture).release());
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
}

void Form1::ToggleOption()
{
    view_->repaint();
}

}  // namespace optica
