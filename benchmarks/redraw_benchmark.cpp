// How much of a redraw is the scene logic and how much is painting. Every
// pointer move repaints the whole bench, so both must stay far below a frame.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "drawing/draw_bench.h"
#include "interaction/pointer_handling.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace {

using namespace optica;

// Window services that draw nothing: measures DrawBench alone.
class NullSurface final : public WindowServices {
public:
    explicit NullSurface(bool trama) : trama_(trama) {}
    void Cls() override {}
    void SetForeColor(Rgb) override {}
    void SetDrawStyle(DrawStyle) override {}
    void Line(float x1, float, float, float) override { benchmark::DoNotOptimize(x1); }
    void Line(float x1, float, float, float, Rgb) override { benchmark::DoNotOptimize(x1); }
    void SetCurrentX(float) override {}
    void SetCurrentY(float) override {}
    void Print(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void SetMousePointer(MousePointer p) override { pointer_ = p; }
    MousePointer GetMousePointer() const override { return pointer_; }
    bool IsChecked(MenuOption item) const override
    {
        return item == MenuOption::Trama ? trama_ : true;
    }
    void SetChecked(MenuOption, bool) override {}

private:
    bool trama_;
    MousePointer pointer_ = MousePointer::Default;
};

void SceneLogic(benchmark::State& state)
{
    BenchState s;
    InitBench(s);
    NullSurface surface(state.range(0) != 0);
    for (auto _ : state) {
        DrawBench(s, surface);
    }
}
BENCHMARK(SceneLogic)->ArgName("grid")->Arg(0)->Arg(1);

// A hover move over the lens: hit test, hint, full scene.
void HoverMove(benchmark::State& state)
{
    BenchState s;
    InitBench(s);
    NullSurface surface(false);
    for (auto _ : state) {
        if (MouseMove(s, surface, 300, 100)) {
            DrawBench(s, surface);
        }
    }
}
BENCHMARK(HoverMove);

// The real widget painted into an image of the client area's size.
void QtPaint(benchmark::State& state)
{
    Form1 form;
    if (state.range(0) != 0) {
        form.mnuTrama().setChecked(true);
    }
    BenchView& view = form.benchView();
    view.resize(563, 316);
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&image);
    }
}
BENCHMARK(QtPaint)->ArgName("grid")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
