#pragma once

#include <QWidget>

#include "bench/bench_state.h"
#include "shell/qt_window_services.h"

class QAction;

namespace optica {

// The client area: every paint runs DrawBench, mouse events go to the pointer
// handling.
class BenchView final : public QWidget {
    Q_OBJECT
public:
    BenchView(BenchState& state, QAction& trama, QAction& feixos, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    WindowServices& services() { return services_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BenchState& state_;
    QtWindowServices services_;
};

}  // namespace optica
