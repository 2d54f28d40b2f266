#include "shell/form1.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>

#include "bench/client_area.h"
#include "bench/scene_link.h"
#include "drawing/menu_captions.h"
#include "drawing/menu_options.h"
#include "drawing/scene_svg.h"
#include "drawing/window_frame.h"
#include "interaction/exercise_handles.h"
#include "shell/app_identity.h"
#include "shell/bench_view.h"
#include "shell/menu_alt_guard.h"
#include "shell/scene_clipboard.h"
#include "shell/scene_file.h"
#include "shell/scene_picture.h"

namespace optica {

namespace {

QString Words(std::string_view caption)
{
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// An item that opens a dialog says so.
QString DialogWords(std::string_view caption)
{
    return Words(caption) + QStringLiteral("…");
}

// The caption without its access key's '&': a dialog's title.
QString Title(std::string_view caption)
{
    return Words(caption).remove('&');
}

// Lines of the verdict's room under the bench: the longest verdict wraps to
// two at the window's width.
constexpr int kVerdictLines = 2;
constexpr int kVerdictMargin = 4;

// The verdict's line: plain text that never takes the focus (screen readers
// hear the verdict once, as the bench announces it), its room fixed so that
// a new verdict changes no layout and no window size.
QLabel* NewVerdictLine(QWidget& parent)
{
    auto* line = new QLabel(&parent);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setFont(QtWindowServices::WindowFont());
    line->setMargin(kVerdictMargin);
    line->setIndent(kVerdictMargin);  // the text where the strip's starts
    line->setFixedHeight(line->fontMetrics().lineSpacing() * kVerdictLines + 2 * kVerdictMargin);
    line->hide();
    return line;
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Caption());
    setWindowIcon(AppIcon());
    CreateMenu();
    view_ = new BenchView(state_, exercise_, items_, this);
    setCentralWidget(view_);
    // The line and its room come with Predicció, so that Comprova only writes
    // in it: a window that grows under an open menu can close that menu.
    connect(mnuPrediccio_, &QAction::toggled, this, &Form1::FitVerdictLine);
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
    OpenScene(state_, exercise_, setup);
    for (const MenuOption option : AllMenuOptions) {
        Item(option).setChecked(MarkOf(setup.options, option));
    }
    view_->SceneOpened();
}

SceneOptions Form1::Options() const
{
    SceneOptions options;
    for (const MenuOption option : AllMenuOptions) {
        MarkOf(options, option) = Item(option).isChecked();
    }
    return options;
}

void Form1::CopyScene()
{
    const QImage picture = ScenePicture(state_, exercise_, view_->services(), *view_);
    QGuiApplication::clipboard()->setMimeData(
        SceneClipboardData(state_, Options(), exercise_, picture).release());
}

void Form1::SavePicture()
{
    // The picture of the moment of the click, not of when the dialog closes.
    const QImage picture = ScenePicture(state_, exercise_, view_->services(), *view_);
    SaveFile({Title(DesaCaption), QStringLiteral("optica-escena.png"),
              QStringLiteral("Imatge PNG (*.png)"), QStringLiteral("png")},
             [&picture](const QString& path) { return WritePng(path, picture); });
}

void Form1::SaveVectorPicture()
{
    const QByteArray svg = QByteArray::fromStdString(SceneSvg(state_, Options(), exercise_));
    SaveFile({Title(DesaVectorialCaption), QStringLiteral("optica-escena.svg"),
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

QAction* Form1::AddOption(QMenu& menu, MenuOption option, bool checked)
{
    QAction* item = menu.addAction(Words(CaptionOf(option)));
    item->setCheckable(true);
    item->setChecked(checked);
    items_[static_cast<std::size_t>(option)] = item;
    // A checkable action flips its own mark before it reports the click.
    connect(item, &QAction::triggered, this, &Form1::ToggleOption);
    return item;
}

void Form1::CreateMenu()
{
    mnuOpcions_ = menuBar()->addMenu(Words(OpcionsCaption));
    mnuTrama_ = AddOption(*mnuOpcions_, MenuOption::Trama, false);
    mnuFeixos_ = AddOption(*mnuOpcions_, MenuOption::Feixos, true);
    mnuRes_ = mnuOpcions_->addSeparator();
    mnuSortir_ = mnuOpcions_->addAction(Words(SortirCaption));
    connect(mnuSortir_, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    mnuEines_ = menuBar()->addMenu(Words(EinesCaption));
    mnuMesures_ = AddOption(*mnuEines_, MenuOption::Mesures, false);
    connect(mnuMesures_, &QAction::toggled, this, &Form1::FitStrip);
    mnuTercer_ = AddOption(*mnuEines_, MenuOption::TercerRaig, false);
    mnuPunts_ = AddOption(*mnuEines_, MenuOption::Punts2F, false);
    mnuPrediccio_ = AddOption(*mnuEines_, MenuOption::Prediccio, false);
    mnuComprova_ = mnuEines_->addAction(Words(ComprovaCaption));
    // An item for a prediction under way only.
    mnuComprova_->setVisible(false);
    connect(mnuPrediccio_, &QAction::toggled, mnuComprova_, &QAction::setVisible);
    connect(mnuPrediccio_, &QAction::toggled, this,
            [this](bool on) { OptionToggled(exercise_, MenuOption::Prediccio, on); });
    connect(mnuComprova_, &QAction::triggered, this, [this] { view_->CheckPrediction(); });

    mnuEscena_ = menuBar()->addMenu(Words(EscenaCaption));
    mnuCopia_ = mnuEscena_->addAction(Words(CopiaCaption));
    // Ctrl+C from anywhere in the window, as before the menu had the item.
    mnuCopia_->setShortcut(QKeySequence::Copy);
    addAction(mnuCopia_);
    mnuDesa_ = mnuEscena_->addAction(DialogWords(DesaCaption));
    mnuDesaVectorial_ = mnuEscena_->addAction(DialogWords(DesaVectorialCaption));
    connect(mnuCopia_, &QAction::triggered, this, &Form1::CopyScene);
    connect(mnuDesa_, &QAction::triggered, this, &Form1::SavePicture);
    connect(mnuDesaVectorial_, &QAction::triggered, this, &Form1::SaveVectorPicture);

    mnuPantalla_ = mnuEscena_->addAction(Words(PantallaCaption));
    mnuPantalla_->setCheckable(true);
    connect(mnuPantalla_, &QAction::triggered, this, &Form1::ShowFullScreen);

    // A screen reader may hand a menu the Alt of its access key after it opened.
    for (QMenu* menu : {mnuOpcions_, mnuEines_, mnuEscena_}) {
        MenuAltGuard::Guard(*menu);
    }
}

void Form1::FitStrip(bool shown)
{
    view_->FitStrip();
    // The window grows by the strip and shrinks back, whatever size the user
    // gave it; a full or maximized window keeps its size, and before the first show the
    // window takes its size from the bench's.
    GrowBy(shown ? StripHeight : -StripHeight);
}

void Form1::FitVerdictLine(bool shown)
{
    if (verdict_ == nullptr) {
        // Made when first needed: without Predicció the window is as it
        // always was, to screen readers too.
        verdict_ = NewVerdictLine(*this);
        connect(view_, &BenchView::VerdictChanged, verdict_, &QLabel::setText);
    }
    verdict_->clear();
    const int room = verdict_->height();
    // The bench stays the central widget, with its size: the room is a margin
    // of the window's below it, in which the line lies.
    GrowBy(shown ? room : -room, [this, shown, room] {
        setContentsMargins(0, 0, 0, shown ? room : 0);
        verdict_->setVisible(shown);
        PlaceVerdictLine();
    });
}

void Form1::PlaceVerdictLine()
{
    if (verdict_ != nullptr) {
        const int room = contentsMargins().bottom();
        verdict_->setGeometry(0, height() - room, width(), room);
    }
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PlaceVerdictLine();
}

void Form1::GrowBy(int by, const std::function<void()>& first)
{
    if (sized_ && !isFullScreen() && !isMaximized()) {
        QMetaObject::invokeMethod(
            this,
            [this, by, first] {
                if (first) {
                    first();
                }
                resize(width(), height() + by);
            },
            Qt::QueuedConnection);
    } else if (first) {
        first();
    }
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
