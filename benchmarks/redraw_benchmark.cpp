// What a redraw costs: the scene logic alone, the Qt paint of each kind of
// scene against a bare clear of the client area, and a pointer move through
// the shown window against a paint of the same scene. Every pointer move
// repaints the whole bench, so a paint must cost little more than a clear.
//
// After the table it prints the ratios, each from the medians of this run.

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "bench/bench_state.h"
#include "bench/client_area.h"
#include "drawing/draw_bench.h"
#include "interaction/pointer_handling.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/qt_window_services.h"

namespace {

using namespace optica;

// Window services that draw nothing: measures DrawBench alone.
class NullSurface final : public WindowServices {
public:
    explicit NullSurface(bool trama) : trama_(trama) {}
    void Cls() override {}
    void ClearBelow(float) override {}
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
        return item == MenuOption::Trama ? trama_ : item == MenuOption::Feixos;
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

// The floor of every redraw: a widget whose paint is only the client area's
// clear, through the same window services, the same render path and format.
class ClearView final : public QWidget {
public:
    ClearView() : services_(*this, ItemsOf(actions_))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFont(QtWindowServices::WindowFont());
    }
    QSize sizeHint() const override { return {563, 316}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        services_.BeginPaint(painter);
        services_.Cls();
        services_.EndPaint();
    }

private:
    static OptionItems ItemsOf(std::array<QAction, AllMenuOptions.size()>& actions)
    {
        OptionItems items{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = &actions[i];
        }
        return items;
    }

    std::array<QAction, AllMenuOptions.size()> actions_;
    QtWindowServices services_;
};

// ClearWithStrip: the clear of the client area grown by the strip of numbers,
// the yardstick of EveryTool.
enum class Scene { Clear, Default, Heaviest, Extreme, EveryTool, ClearWithStrip };

void SetUp(Form1& form, Scene scene)
{
    BenchState& s = form.bench();
    switch (scene) {
    case Scene::Clear:
    case Scene::ClearWithStrip:
    case Scene::Default: break;
    case Scene::Heaviest:
    case Scene::EveryTool:
        // Grid, rays, a virtual image with its dotted construction, the hint;
        // and the lesson's tools: the strip, the third ray, the 2F points.
        if (scene == Scene::EveryTool) {
            for (const MenuOption tool :
                 {MenuOption::Mesures, MenuOption::TercerRaig, MenuOption::Punts2F}) {
                form.benchView().services().SetChecked(tool, true);
            }
        }
        form.mnuTrama().setChecked(true);
        s.ObjectX = 250;
        s.HintVisible = 1;
        s.HintX = 310;
        s.HintY = 260;
        break;
    case Scene::Extreme:
        // The object a pixel outside a long focal length, the lens far right of
        // the window: the image lies millions of pixels away, its tip at the
        // 16-bit limit.
        s.LensX = 5000;
        s.FocalLength = 4800;
        s.ObjectX = s.LensX - s.FocalLength - 1;
        break;
    }
}

// Shows a window and lets its first paint reach the backing store.
void Show(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

// The format of the shown window's backing store, so that the image painted
// here is what the screen's paint writes to.
QImage::Format BackingStoreFormat(QWidget& shown)
{
    QBackingStore* store = shown.window()->backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device != nullptr && device->devType() == QInternal::Image) {
        return static_cast<QImage*>(device)->format();
    }
    return QImage::Format_RGB32;
}

// One paint of a scene through the widget's paint event, as QWidget::render
// drives it, into an image of the client area's size at `ratio`.
void Paint(benchmark::State& state, Scene scene, qreal ratio)
{
    Form1 form;
    QMainWindow clearWindow;
    auto* clear = new ClearView;
    clearWindow.setCentralWidget(clear);
    QWidget* view = &form.benchView();
    const bool strip = scene == Scene::EveryTool || scene == Scene::ClearWithStrip;
    if (scene == Scene::Clear || scene == Scene::ClearWithStrip) {
        view = clear;
        Show(clearWindow);
    } else {
        SetUp(form, scene);
        Show(form);
    }
    view->resize(ClientWidth, ClientHeightWith(strip));
    QImage image(view->size() * ratio, BackingStoreFormat(*view));
    image.setDevicePixelRatio(ratio);
    view->render(&image);
    if (scene == Scene::Extreme && form.bench().ImageTipY != INT16_MIN &&
        form.bench().ImageTipY != INT16_MAX) {
        state.SkipWithError("the extreme scene's image tip is not at the 16-bit limit");
    }
    for (auto _ : state) {
        view->render(&image);
    }
    state.SetLabel(image.format() == QImage::Format_RGB32 ? "RGB32" : "other format");
}
BENCHMARK_CAPTURE(Paint, clear, Scene::Clear, 1.0);
BENCHMARK_CAPTURE(Paint, default, Scene::Default, 1.0);
BENCHMARK_CAPTURE(Paint, heaviest, Scene::Heaviest, 1.0);
BENCHMARK_CAPTURE(Paint, extreme, Scene::Extreme, 1.0);
BENCHMARK_CAPTURE(Paint, every_tool, Scene::EveryTool, 1.0);
BENCHMARK_CAPTURE(Paint, clear_strip, Scene::ClearWithStrip, 1.0);
BENCHMARK_CAPTURE(Paint, clear_2x, Scene::Clear, 2.0);
BENCHMARK_CAPTURE(Paint, heaviest_2x, Scene::Heaviest, 2.0);

void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

// Pointer moves to the shown window, each one through the mouse handler, a
// synchronous repaint and the backing store: hovering over the lens, or
// dragging the object a pixel to and fro. The paint benchmark of the same name
// paints the scene that the moves leave, for comparison.
enum class Gesture { Hover, Drag };

struct GestureSetUp {
    QPoint at;
    Qt::MouseButtons buttons;
};

GestureSetUp Start(QWidget& view, Gesture gesture)
{
    if (gesture == Gesture::Hover) {
        return {{300, 250}, Qt::NoButton};
    }
    Send(view, QEvent::MouseButtonPress, {100, 150}, Qt::LeftButton);
    return {{100, 150}, Qt::LeftButton};
}

void Move(benchmark::State& state, Gesture gesture)
{
    Form1 form;
    Show(form);
    BenchView& view = form.benchView();
    const GestureSetUp g = Start(view, gesture);
    int step = 0;
    for (auto _ : state) {
        step ^= 1;
        Send(view, QEvent::MouseMove, g.at + QPoint(step, 0), g.buttons);
    }
    Send(view, QEvent::MouseButtonRelease, g.at, Qt::NoButton);
}
BENCHMARK_CAPTURE(Move, hover, Gesture::Hover);
BENCHMARK_CAPTURE(Move, drag, Gesture::Drag);

void PaintAfter(benchmark::State& state, Gesture gesture)
{
    Form1 form;
    Show(form);
    BenchView& view = form.benchView();
    const GestureSetUp g = Start(view, gesture);
    Send(view, QEvent::MouseMove, g.at, g.buttons);
    QImage image(view.size(), BackingStoreFormat(view));
    for (auto _ : state) {
        view.render(&image);
    }
    Send(view, QEvent::MouseButtonRelease, g.at, Qt::NoButton);
}
BENCHMARK_CAPTURE(PaintAfter, hover, Gesture::Hover);
BENCHMARK_CAPTURE(PaintAfter, drag, Gesture::Drag);

// The console table, and the median CPU time of each benchmark kept for the
// ratios (the only time when the benchmarks run once). A run skipped with an
// error reports no time, which also leaves it out: its flag is spelled
// differently across Google Benchmark releases, its zero time is not.
class Collector final : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const double cpu = run.GetAdjustedCPUTime();
            if ((median || single) && cpu > 0) {
                times[run.run_name.str()] = cpu;
            }
        }
    }
    std::map<std::string, double> times;
};

// a / b from this run's medians, 0 when either is missing.
double Ratio(const Collector& c, const std::string& a, const std::string& b)
{
    const auto x = c.times.find(a);
    const auto y = c.times.find(b);
    return x != c.times.end() && y != c.times.end() && y->second > 0 ? x->second / y->second : 0;
}

void PrintRatio(const char* label, double ratio)
{
    if (ratio > 0) {
        std::printf("%s ratio: %.2f\n", label, ratio);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const Collector& c = collector;
    const double hover = Ratio(c, "Move/hover", "PaintAfter/hover");
    const double drag = Ratio(c, "Move/drag", "PaintAfter/drag");
    PrintRatio("hover / paint", hover);
    PrintRatio("drag / paint", drag);
    PrintRatio("heaviest@2x / clear@2x", Ratio(c, "Paint/heaviest_2x", "Paint/clear_2x"));
    PrintRatio("heaviest / clear", Ratio(c, "Paint/heaviest", "Paint/clear"));
    // The same scene with every tool on, against a clear of the same taller
    // area.
    PrintRatio("every tool / clear", Ratio(c, "Paint/every_tool", "Paint/clear_strip"));
    PrintRatio("default / clear", Ratio(c, "Paint/default", "Paint/clear"));
    PrintRatio("extreme / default", Ratio(c, "Paint/extreme", "Paint/default"));
    // The slower of the two gestures.
    PrintRatio("move / paint", hover > 0 && drag > 0 ? std::max(hover, drag) : 0);
    return 0;
}
