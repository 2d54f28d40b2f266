#include <gtest/gtest.h>

#include <ostream>

#include "interaction/hit_test.h"

namespace optica {

void PrintTo(HitZone z, std::ostream* os)
{
    static constexpr const char* kNames[] = {"TipZone",   "ObjectZone", "LensZone",
                                             "FocusZone", "AxisZone",   "NoZone"};
    *os << kNames[static_cast<int>(z)];
}

namespace {

// The five values the hit test reads; the defaults unless a case says otherwise.
struct Layout {
    double objectX = 100;
    double lensX = 300;
    double objectHeight = 50;
    double focalLength = 100;
    double axisY = 175;
};

struct HitCase {
    const char* what;
    Layout layout;
    float x, y;
    HitZone want;
};

BenchState StateOf(const Layout& layout)
{
    BenchState s;
    s.ObjectX = layout.objectX;
    s.LensX = layout.lensX;
    s.ObjectHeight = layout.objectHeight;
    s.FocalLength = layout.focalLength;
    s.AxisY = layout.axisY;
    return s;
}

constexpr Layout kDefaults{};
constexpr Layout kObjectNextToLens{.objectX = 298};
constexpr Layout kFocalOne{.focalLength = 1};
constexpr Layout kFlatObject{.objectHeight = 0};
constexpr Layout kHangingObject{.objectHeight = -50};

constexpr HitCase kCases[] = {
    // Tip square around (100, 125); the bounds are open.
    {"tip centre", kDefaults, 100, 125, HitZone::TipZone},
    {"tip inner corner", kDefaults, 104, 129, HitZone::TipZone},
    {"tip opposite inner corner", kDefaults, 96, 121, HitZone::TipZone},
    {"just inside the tip, fractional", kDefaults, 104.9f, 120.1f, HitZone::TipZone},
    {"5 below the tip", kDefaults, 100, 130, HitZone::ObjectZone},
    {"5 above the tip", kDefaults, 100, 120, HitZone::ObjectZone},
    {"5 right of the tip", kDefaults, 105, 125, HitZone::NoZone},
    {"5 left of the tip", kDefaults, 95, 125, HitZone::NoZone},
    // The object's strip runs the full height and beats the axis.
    {"object foot on the axis", kDefaults, 100, 175, HitZone::ObjectZone},
    {"object strip above the tip", kDefaults, 100, 60, HitZone::ObjectZone},
    {"object strip below the axis", kDefaults, 100, 200, HitZone::ObjectZone},
    {"object strip far below", kDefaults, 96, 5000, HitZone::ObjectZone},
    // Lens strip, also beyond the drawn lens (45..305).
    {"lens centre", kDefaults, 300, 175, HitZone::LensZone},
    {"lens strip above the drawn lens", kDefaults, 300, 30, HitZone::LensZone},
    {"lens strip edge", kDefaults, 304, -100, HitZone::LensZone},
    {"5 right of the lens", kDefaults, 305, 100, HitZone::NoZone},
    // Only the right focal point is a handle.
    {"right focal point", kDefaults, 400, 175, HitZone::FocusZone},
    {"right focal strip off the axis", kDefaults, 396, 20, HitZone::FocusZone},
    {"5 right of the focal point", kDefaults, 405, 100, HitZone::NoZone},
    {"left focal tick", kDefaults, 200, 175, HitZone::AxisZone},
    {"above the left focal tick", kDefaults, 200, 100, HitZone::NoZone},
    // Axis band: 171..179 at whole pixels, across any x.
    {"axis band top", kDefaults, 250, 171, HitZone::AxisZone},
    {"axis band bottom", kDefaults, 250, 179, HitZone::AxisZone},
    {"5 above the axis", kDefaults, 250, 170, HitZone::NoZone},
    {"5 below the axis", kDefaults, 250, 180, HitZone::NoZone},
    {"axis far left", kDefaults, -3000, 175, HitZone::AxisZone},
    {"axis far right", kDefaults, 5000, 175, HitZone::AxisZone},
    // Object 2 px left of the lens: its strip covers 294..302, so the lens is
    // left with 303 and 304.
    {"next to lens, 294", kObjectNextToLens, 294, 100, HitZone::ObjectZone},
    {"next to lens, 300", kObjectNextToLens, 300, 100, HitZone::ObjectZone},
    {"next to lens, 302", kObjectNextToLens, 302, 175, HitZone::ObjectZone},
    {"next to lens, tip", kObjectNextToLens, 302, 125, HitZone::TipZone},
    {"next to lens, 303", kObjectNextToLens, 303, 100, HitZone::LensZone},
    {"next to lens, 304", kObjectNextToLens, 304, 100, HitZone::LensZone},
    {"next to lens, 305", kObjectNextToLens, 305, 100, HitZone::NoZone},
    // Focal length 1: the lens wins up to 304, the focal point has only 305.
    {"focal 1, lens+1", kFocalOne, 301, 100, HitZone::LensZone},
    {"focal 1, lens+4", kFocalOne, 304, 100, HitZone::LensZone},
    {"focal 1, lens+5", kFocalOne, 305, 100, HitZone::FocusZone},
    {"focal 1, lens+6", kFocalOne, 306, 100, HitZone::NoZone},
    {"focal 1, lens-5", kFocalOne, 295, 100, HitZone::NoZone},
    // Height 0: the tip sits on the axis and takes the axis band in the strip.
    {"flat object, on the axis", kFlatObject, 100, 175, HitZone::TipZone},
    {"flat object, axis band top", kFlatObject, 100, 171, HitZone::TipZone},
    {"flat object, below the band", kFlatObject, 100, 180, HitZone::ObjectZone},
    {"flat object, axis elsewhere", kFlatObject, 110, 175, HitZone::AxisZone},
    // Negative height: the tip square hangs below the axis at y 225.
    {"hanging object, tip", kHangingObject, 100, 225, HitZone::TipZone},
    {"hanging object, tip corner", kHangingObject, 103, 229, HitZone::TipZone},
    {"hanging object, where an upright tip would be", kHangingObject, 100, 125,
     HitZone::ObjectZone},
};

TEST(HitTest, FindsTheHandleUnderThePointer)
{
    for (const HitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const BenchState s = StateOf(c.layout);
        EXPECT_EQ(HitTest(s, c.x, c.y), c.want) << "at (" << c.x << ", " << c.y << ")";
    }
}

// A finger's reach of 20 (the page's TouchReach): the same bands, wider, the
// same order where they overlap, the bounds still open.
constexpr HitCase kFingerCases[] = {
    {"19 right of the tip", kDefaults, 119, 125, HitZone::TipZone},
    {"19 below the tip", kDefaults, 100, 144, HitZone::TipZone},
    {"20 below the tip", kDefaults, 100, 145, HitZone::ObjectZone},
    {"20 right of the tip", kDefaults, 120, 125, HitZone::NoZone},
    {"19 right of the lens", kDefaults, 319, 100, HitZone::LensZone},
    {"20 right of the lens", kDefaults, 320, 100, HitZone::NoZone},
    {"19 left of the focal point", kDefaults, 381, 100, HitZone::FocusZone},
    {"19 above the axis", kDefaults, 250, 156, HitZone::AxisZone},
    {"20 above the axis", kDefaults, 250, 155, HitZone::NoZone},
    {"object strip beats the axis", kDefaults, 115, 175, HitZone::ObjectZone},
    {"object beats the lens next to it", kObjectNextToLens, 310, 100, HitZone::ObjectZone},
    {"lens beyond the object's strip", kObjectNextToLens, 318, 100, HitZone::LensZone},
    {"lens beats the focal point", kFocalOne, 315, 100, HitZone::LensZone},
};

TEST(HitTest, AWiderReachKeepsTheOrderOfTheBands)
{
    for (const HitCase& c : kFingerCases) {
        SCOPED_TRACE(c.what);
        const BenchState s = StateOf(c.layout);
        EXPECT_EQ(HitTest(s, c.x, c.y, 20), c.want) << "at (" << c.x << ", " << c.y << ")";
    }
}

}  // namespace
}  // namespace optica
