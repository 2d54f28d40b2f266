#include "scene.h"

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/scene_link.h"
#include "mouse_events.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::screenshots {

namespace {

void Unchanged(Form1&) {}

void PlaceObject(Form1& window, double objectX)
{
    window.bench().ObjectX = objectX;
}

// As `optica LINK` opens it: the bench, the check marks and the exercise.
void OpenLink(Form1& window, std::string_view link)
{
    const SceneLinkReading reading = ReadSceneLink(link);
    if (!reading.setup) {
        throw std::runtime_error("the link " + std::string(link) + ' ' + reading.problem);
    }
    window.Open(*reading.setup);
    // The window grows by the strip from the event loop, as after a menu's toggle.
    QCoreApplication::processEvents();
}

// The lesson's scenes, as links: each opens as the desktop opens its link.
constexpr std::string_view kMesures =
    "v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1&eines=mesures";
constexpr std::string_view kTercerRaig =
    "v=2&objecte=60&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1&eines=raig3";
constexpr std::string_view kTercerRaigVirtual =
    "v=2&objecte=238&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1&eines=raig3";
constexpr std::string_view kPunts2F =
    "v=2&objecte=60&alcada=50&lent=300&focal=100&eix=175&trama=0&feixos=1&eines=2f";
// An exercise of the guide's, before the student's marker.
constexpr std::string_view kPrediccio =
    "v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1&eines=mesures"
    "&prediccio=1&fixat=lent,focal";

template <const std::string_view& Link>
void Opens(Form1& window)
{
    OpenLink(window, Link);
}

// A prediction with its marker a little off the image's tip, then "Comprova".
void CheckedPrediction(Form1& window)
{
    OpenLink(window,
             "v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=1&feixos=1"
             "&eines=mesures&prediccio=1&marca=490,232&fixat=lent,focal");
    window.mnuComprova().trigger();
    if (!window.exercise().prediction.checked) {
        throw std::runtime_error("Comprova left the prediction unchecked");
    }
}

// Through the widget's own handler, as a real pointer would: the handler
// decides whether the hint shows and where.
void HoverAt(Form1& window, QPoint where)
{
    test::SendMouse(window.benchView(), QEvent::MouseMove, where, Qt::NoButton, Qt::NoButton);
    if (window.bench().HintVisible == 0) {
        throw std::runtime_error("the pointer at " + std::to_string(where.x()) + ',' +
                                 std::to_string(where.y()) + " shows no hint");
    }
}

// A press, one move and a release through the widget's own handlers.
void Drag(Form1& window, QPoint from, QPoint to)
{
    BenchView& view = window.benchView();
    test::SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    test::SendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    test::SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Each handle dragged once, in an order that leaves every one grabbable: the
// image then stands at x 487.65, between pixels, as after almost any drag.
void DragEveryHandle(Form1& window)
{
    Drag(window, {300, 250}, {350, 250});  // the lens
    Drag(window, {450, 175}, {440, 175});  // the focal point: focal length 90
    Drag(window, {100, 160}, {90, 160});   // the object
    Drag(window, {90, 125}, {90, 138});    // its tip: 37 high
    Drag(window, {200, 175}, {200, 190});  // the axis
    const BenchState& s = window.bench();
    if (s.LensX != 350 || s.FocalLength != 90 || s.ObjectX != 90 || s.ObjectHeight != 37 ||
        s.AxisY != 190) {
        throw std::runtime_error("a drag of the scene 'dragged' missed its handle");
    }
}

// The ratio of the page's bench in a 1920 x 1080 window at a device pixel
// ratio: the menu bar and the bench, 565 x 343 CSS pixels together, fill the
// window's height, and the ratio is held in 65536ths, as Qt holds a window's.
constexpr double Page1080pRatio(double devicePixelRatio)
{
    return static_cast<double>(static_cast<long long>(1080.0 / 343 * devicePixelRatio * 65536)) /
           65536;
}

// The default lens: LensX 300, focal length 100, so F is at x 200 and 2F at 100.
// The object positions keep the image and its label inside the 563-pixel
// window and the labels on the top line apart.
constexpr std::array kScenes{
    Scene{"default", "the window at start-up (the object stands at 2F)", 1, Unchanged},
    Scene{"default-2x", "the start-up window at device pixel ratio 2", 2, Unchanged},
    Scene{"grid-hint", "grid on, the pointer resting on the lens shows the hint", 1,
          [](Form1& w) {
              w.mnuTrama().setChecked(true);
              HoverAt(w, {300, 240});
          }},
    Scene{"grid-no-rays", "grid on and rays off: the object, the lens and its image alone", 1,
          [](Form1& w) {
              w.mnuTrama().setChecked(true);
              w.mnuFeixos().setChecked(false);
          }},
    Scene{"beyond-2f", "object beyond 2F: real, inverted, smaller image", 1,
          [](Form1& w) { PlaceObject(w, 60); }},
    Scene{"between-f-and-2f", "object between F and 2F: real, inverted, larger image", 1,
          [](Form1& w) { PlaceObject(w, 115); }},
    Scene{"at-f", "object at F: no image, the rays leave parallel", 1,
          [](Form1& w) { PlaceObject(w, 200); }},
    Scene{"virtual", "object inside F: virtual, upright, larger image with its dotted construction",
          1, [](Form1& w) { PlaceObject(w, 238); }},
    Scene{"mesures", "Mesures and the grid on at start-up: the strip of numbers below the bench", 1,
          Opens<kMesures>},
    Scene{"tercer-raig", "Tercer raig on, object beyond 2F: the ray through the left focal point",
          1, Opens<kTercerRaig>},
    Scene{"tercer-raig-virtual",
          "Tercer raig on, object inside F: the three dotted extensions meet at the image's tip", 1,
          Opens<kTercerRaigVirtual>},
    Scene{"punts-2f", "Punts 2F on, object beyond 2F: F, F', 2F and 2F' marked below the axis", 1,
          Opens<kPunts2F>},
    Scene{"prediccio", "a prediction before its marker: no image, no rays (a worksheet's bench)", 1,
          Opens<kPrediccio>},
    Scene{"prediccio-comprovada",
          "a prediction checked: the marker beside the image and its rays, the verdict below", 1,
          CheckedPrediction},
    Scene{"dragged", "every handle dragged, the image between pixels: the page's reference", 1,
          DragEveryHandle, Shot::ClientArea},
    Scene{"dragged-1.5x", "the same client area at device pixel ratio 1.5", 1.5, DragEveryHandle,
          Shot::ClientArea},
    Scene{"dragged-2x", "the same client area at device pixel ratio 2", 2, DragEveryHandle,
          Shot::ClientArea},
    Scene{"dragged-1080p", "the same client area at the ratio of the page in a 1920 x 1080 window",
          Page1080pRatio(1), DragEveryHandle, Shot::ClientArea},
    Scene{"dragged-1080p-1.5x", "the same, that page at device pixel ratio 1.5",
          Page1080pRatio(1.5), DragEveryHandle, Shot::ClientArea},
    Scene{"dragged-1080p-2x", "the same, that page at device pixel ratio 2", Page1080pRatio(2),
          DragEveryHandle, Shot::ClientArea},
    Scene{"dragged-4x", "the same client area at device pixel ratio 4, that of a copied picture", 4,
          DragEveryHandle, Shot::ClientArea},
};

}  // namespace

std::span<const Scene> Scenes()
{
    return kScenes;
}

const Scene* FindScene(std::string_view name)
{
    const auto* it = std::find_if(kScenes.begin(), kScenes.end(),
                                  [&](const Scene& s) { return s.name == name; });
    return it == kScenes.end() ? nullptr : &*it;
}

}  // namespace optica::screenshots
