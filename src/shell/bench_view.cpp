#include "shell/bench_view.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "bench/client_area.h"
#include "drawing/draw_bench.h"
#include "interaction/pointer_input.h"
#include "shell/pointer_kind_of.h"

namespace optica {

namespace {

// The handlers work in whole pixels: the one under the pointer, as on the page.
QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

BenchView::BenchView(BenchState& state, QAction& trama, QAction& feixos, QWidget* parent)
    : QWidget(parent), state_(state), services_(*this, trama, feixos)
{
    setMouseTracking(true);
    // The right button drags like the others; no context menu may take it over.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every paint covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QtWindowServices::WindowFont());
    // What a screen reader says of the bench, which is drawn and has no text of
    // its own: its name, and the scene in words as its description.
    setAccessibleName(QStringLiteral("Banc òptic"));
    // A checkable action flips its mark before it reports the toggle.
    connect(&trama, &QAction::toggled, this, &BenchView::TellScene);
    connect(&feixos, &QAction::toggled, this, &BenchView::TellScene);
}

bool BenchView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::MouseButtonRelease) {
        TellScene();
    }
    return handled;
}

void BenchView::TellScene()
{
    const SceneNews news = teller_.Tell(state_, services_);
    if (news.wholeChanged) {
        // Qt tells the screen readers of the change (DescriptionChanged).
        setAccessibleDescription(QString::fromStdString(news.whole));
    }
    if (!news.change.empty()) {
        emit SceneChanged(QString::fromStdString(news.change));
    }
}

QSize BenchView::sizeHint() const
{
    return ClientSize();
}

void BenchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    services_.BeginPaint(painter);
    DrawBench(state_, services_);
    services_.EndPaint();
}

void BenchView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    PointerDown(state_, services_, PointerKindOf(*event), static_cast<float>(p.x()),
                static_cast<float>(p.y()));
}

void BenchView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    if (PointerMove(state_, services_, PointerKindOf(*event), static_cast<float>(p.x()),
                    static_cast<float>(p.y()))) {
        // Synchronous, so the new scene is on screen before the next event.
        repaint();
    }
}

void BenchView::mouseReleaseEvent(QMouseEvent*)
{
    PointerUp(state_, services_);
}

}  // namespace optica
