#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "bench/bench_state.h"
#include "bench/scene_facts.h"
#include "drawing/window_services.h"

class QPainter;

namespace optica::test {

// The plainest drawing of the bench with Qt: a new pen for every segment,
// drawLine for every segment and drawText for every text, with the window's
// rules for pixel ratios above 1. The window's own services must paint exactly
// the same pixels, however they get there.
class ReferencePainter final : public WindowServices {
public:
    ReferencePainter(QPainter& painter, QRect area, QColor background, SceneOptions options);

    void Cls() override;
    void ClearBelow(float y) override;
    void SetForeColor(Rgb colour) override;
    void SetDrawStyle(DrawStyle style) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void SetCurrentX(float x) override;
    void SetCurrentY(float y) override;
    void Print(std::string_view utf8Text) override;
    void SetMousePointer(MousePointer shape) override { pointer_ = shape; }
    MousePointer GetMousePointer() const override { return pointer_; }
    bool IsChecked(MenuOption item) const override;
    void SetChecked(MenuOption item, bool checked) override;

private:
    void Stroke(QPointF from, QPointF to, const QColor& colour);

    QPainter& painter_;
    QRect area_;
    QColor background_;
    SceneOptions options_;
    bool scaled_;
    QColor fore_;
    DrawStyle style_ = DrawStyle::Solid;
    QPointF textPos_;
    MousePointer pointer_ = MousePointer::Default;
};

// A widget like the bench's, painted by the reference painter from a copy of a
// bench state and the menu options; as tall as the bench's with the strip
// while Mesures is on.
class ReferenceView final : public QWidget {
public:
    ReferenceView();
    void Show(const BenchState& state, bool trama, bool feixos);
    void Show(const BenchState& state, const SceneOptions& options);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BenchState state_{};
    SceneOptions options_;
};

}  // namespace optica::test
