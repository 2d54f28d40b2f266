#pragma once

#include <QWidget>

#include "bench/bench_state.h"
#include "bench/client_area.h"
#include "interaction/scene_teller.h"
#include "shell/qt_window_services.h"

class QAction;

namespace optica {

// The client area: every paint runs DrawBench, mouse events go to the pointer
// handling; its accessible description is the scene in words, and what
// changed in it comes out as one short sentence to announce.
class BenchView final : public QWidget {
    Q_OBJECT
public:
    BenchView(BenchState& state, QAction& trama, QAction& feixos, QWidget* parent = nullptr);

    // The client area's size, in client pixels.
    static QSize ClientSize() { return {ClientWidth, ClientHeight}; }
    QSize sizeHint() const override;
    QtWindowServices& services() { return services_; }

signals:
    // What changed in the scene when a drag ended or a menu option flipped,
    // in one short sentence for a screen reader to announce; never on a move,
    // and not when nothing a listener cares about changed.
    void SceneChanged(const QString& whatChanged);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Puts the scene in words into the accessible description, where screen
    // readers read it and are told when it changes, and sends SceneChanged:
    // when the window shows, when a drag ends and when a menu option flips,
    // never on a move.
    void TellScene();

    BenchState& state_;
    QtWindowServices services_;
    SceneTeller teller_;
};

}  // namespace optica
