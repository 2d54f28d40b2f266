#pragma once

#include <cstdint>
#include <optional>

#include "bench/bench_state.h"

namespace optica::test {

// The construction's classic scenes, with what the optics gives for each: the
// construction, the recorded drawing and the window's pixels each run this one
// table, so that a scene is stated once for all three.
struct ThinLensScene {
    const char* name;
    // On the start-up bench (axis 175, lens 300).
    double objectX;
    double objectHeight;
    double focalLength;
    // The rays' ends at the bench's end, when they exist.
    std::optional<double> parallelEndY;
    std::optional<double> centralEndY;
    struct Image {
        double x;
        std::int16_t tipY;
        std::int16_t sign;  // +1: barbs above the tip, so the arrow points down
        bool isVirtual;
        bool labelled;
    };
    std::optional<Image> image;

    BenchState Bench() const
    {
        BenchState s;
        InitBench(s);
        s.ObjectX = objectX;
        s.ObjectHeight = objectHeight;
        s.FocalLength = focalLength;
        return s;
    }
};

inline const ThinLensScene kThinLensScenes[] = {
    {"start-up: real, inverted, labelled", 100, 50, 100, 625, 425, {{500, 225, 1, false, true}}},
    {"inside the focal length: virtual and upright",
     250,
     50,
     100,
     625,
     1175,
     {{200, 75, -1, true, true}}},
    {"at the focal distance: no image, parallel rays", 200, 50, 100, 625, 675, std::nullopt},
    {"one pixel outside the focal distance: far right, unlabelled",
     199,
     50,
     100,
     625,
     125 + 1101.0 / 101 * 50,
     {{10400, 5175, 1, false, false}}},
    {"one pixel inside the focal distance: far left, unlabelled",
     201,
     50,
     100,
     625,
     125 + 1099.0 / 99 * 50,
     {{-9600, -4825, -1, true, false}}},
    {"below the axis: the image points up",
     100,
     -50,
     100,
     -275,
     -75,
     {{500, 125, -1, false, true}}},
    {"virtual, below the axis: points down like the object",
     250,
     -50,
     100,
     -275,
     -825,
     {{200, 275, 1, true, true}}},
    {"no height: the tip on the axis", 100, 0, 100, 175, 175, {{500, 175, 1, false, true}}},
    {"focal length 1: no parallel ray, a real image by the lens",
     100,
     50,
     1,
     std::nullopt,
     425,
     {{300 + 200.0 / 199, 175, 1, false, true}}},
    {"image on column 0: unlabelled",
     250,
     50,
     60,
     125 + 1000.0 / 60 * 50,
     1175,
     {{0, -125, -1, true, false}}},
    {"image at the bench's end: unlabelled",
     50,
     50,
     200,
     375,
     125 + 1250.0 / 250 * 50,
     {{1300, 375, 1, false, false}}},
};

}  // namespace optica::test
