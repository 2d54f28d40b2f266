#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "bench/client_area.h"
#include "interaction/handle_box.h"
#include "interaction/handle_label.h"
#include "interaction/handle_slider.h"
#include "pointer_driver.h"

namespace optica::test {
namespace {

TEST(HandleSlider, ValueRisesRightAndUpAndTheRangeIsTheDragRules)
{
    BenchState s;
    InitBench(s);
    // Values are places, not lengths, where the handle moves sideways: the focal point is at 300 +
    // 100 = 400, and its least place, 301, leaves a focal length of 1. The object must stay more
    // than one pixel left of the lens, hence 298. An empty limit means the drag rules set none.
    const struct {
        Handle handle;
        double value;
        std::optional<double> min, max;
    } cases[] = {
        {Handle::Object, 100, std::nullopt, 298},
        {Handle::Tip, 50, std::nullopt, std::nullopt},
        {Handle::Lens, 300, 102, std::nullopt},
        {Handle::Focus, 400, 301, std::nullopt},
        {Handle::Axis, 141, std::nullopt, std::nullopt},  // 316 - 175: above the lower edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HandleName(c.handle)));
        EXPECT_EQ(SliderValue(s, c.handle), c.value);
        EXPECT_EQ(RangeOf(s, c.handle).min, c.min);
        EXPECT_EQ(RangeOf(s, c.handle).max, c.max);
        // As a slider shows it: a number on each side.
        EXPECT_EQ(BoundsOf(s, c.handle).min, c.min.value_or(-UnboundedValue));
        // An open side is shown as plus or minus UnboundedValue, while RangeOf keeps it empty.
        EXPECT_EQ(BoundsOf(s, c.handle).max, c.max.value_or(UnboundedValue));
    }
}

TEST(HandleSlider, KeysGiveKeyStepsStepsAlongTheHandle)
{
    BenchState s;
    InitBench(s);
    using K = SliderKey;
    const struct {
        Handle handle;
        SliderKey key;
        bool shift;
        std::optional<double> step;
    } cases[] = {
        {Handle::Object, K::Right, false, 1},
        {Handle::Object, K::Left, true, -10},
        {Handle::Object, K::Up, false, std::nullopt},  // across the handle
        {Handle::Object, K::PageUp, false, 50},
        {Handle::Object, K::PageDown, true, -50},
        {Handle::Object, K::End, false, 198},  // to 298
        {Handle::Object, K::Home, false, std::nullopt},
        {Handle::Tip, K::Up, false, -1},  // up the screen: y falls, the height rises
        {Handle::Tip, K::Down, true, 10},
        {Handle::Tip, K::Right, false, std::nullopt},
        {Handle::Tip, K::End, false, std::nullopt},
        {Handle::Lens, K::Home, false, -198},  // to 102
        {Handle::Lens, K::End, false, std::nullopt},
        {Handle::Focus, K::Home, false, -99},  // to 301
        {Handle::Axis, K::Up, true, -10},
        {Handle::Axis, K::PageUp, false, -50},
        {Handle::Axis, K::PageDown, false, 50},
        {Handle::Axis, K::Left, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HandleName(c.handle)) + " key " +
                     std::to_string(static_cast<int>(c.key)) + (c.shift ? " with Shift" : ""));
        EXPECT_EQ(StepForKey(s, c.handle, c.key, c.shift), c.step);
    }
}

// Home and End go to the last place the drag rules accept, at whole pixels,
// also where the other handle stands between pixels: one pixel further is
// refused.
TEST(HandleSlider, HomeAndEndReachTheDragLimitsExactly)
{
    const struct {
        const char* what;
        double objectX, lensX;
        Handle handle;
        SliderKey key;
        double limit;  // the value it reaches
        double further;
    } cases[] = {
        {"object to the lens", 100, 300, Handle::Object, SliderKey::End, 298, 1},
        {"object to a lens between pixels", 100, 300.5, Handle::Object, SliderKey::End, 299, 1},
        {"lens to the object", 100, 300, Handle::Lens, SliderKey::Home, 102, -1},
        {"lens to an object between pixels", 100.5, 300, Handle::Lens, SliderKey::Home, 102, -1},
        {"focal point to the lens", 100, 300, Handle::Focus, SliderKey::Home, 301, -1},
        {"focal point to a lens between pixels", 100, 300.5, Handle::Focus, SliderKey::Home, 301,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PointerDriver d;
        d.s.ObjectX = c.objectX;
        d.s.LensX = c.lensX;
        const std::optional<double> step = StepForKey(d.s, c.handle, c.key, false);
        ASSERT_TRUE(step.has_value());
        EXPECT_TRUE(KeyStep(d.s, d.w, c.handle, *step));
        EXPECT_EQ(SliderValue(d.s, c.handle), c.limit);
        EXPECT_FALSE(KeyStep(d.s, d.w, c.handle, c.further));
        // At the limit, the key keeps it there.
        EXPECT_EQ(StepForKey(d.s, c.handle, c.key, false), 0.0);
    }
}

TEST(HandleSlider, StepToAValueGoesThroughTheDrag)
{
    PointerDriver d;
    // The axis up to 200 above the lower edge: y 116.
    EXPECT_TRUE(KeyStep(d.s, d.w, Handle::Axis, StepToValue(d.s, Handle::Axis, 200)));
    EXPECT_EQ(d.s.AxisY, 116);
    EXPECT_EQ(SliderValue(d.s, Handle::Axis), 200);
    // The focal point onto the lens, beyond its bound: at the bound, 1 pixel right.
    EXPECT_TRUE(KeyStep(d.s, d.w, Handle::Focus, StepToValue(d.s, Handle::Focus, 300)));
    EXPECT_EQ(d.s.FocalLength, 1);
}

// Whatever a screen reader sets, the handle lands within the bounds its slider
// advertises, at a whole pixel, where Home, End and the other keys take it
// again to the exact place they name, and where the value it had can be set
// back: no value leaves a handle out of reach.
TEST(HandleSlider, EverySetValueLeavesTheHandleWithinReach)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // AtZero: at 0, or at the bound nearest to it.
    enum class Lands { AtMax, AtMin, AtZero, Stays };
    const struct {
        const char* what;
        double value;  // NaN with a bound: the start-up bench's bound
        Lands lands;
        bool min = false;  // the value is the advertised minimum
        bool max = false;  // or maximum
    } values[] = {
        {"huge", 1e300, Lands::AtMax},
        {"huge below", -1e300, Lands::AtMin},
        {"beyond the maximum", UnboundedValue * 4, Lands::AtMax},
        {"infinite", inf, Lands::AtMax},
        {"infinite below", -inf, Lands::AtMin},
        {"tiny", 1e-300, Lands::AtZero},
        {"tiny below", -1e-300, Lands::AtZero},
        {"not a number", nan, Lands::Stays},
        {"the advertised minimum", nan, Lands::AtMin, true},
        {"the advertised maximum", nan, Lands::AtMax, false, true},
    };
    for (const Handle h : HandleOrder) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(HandleName(h)) + ", " + v.what);
            PointerDriver d;
            const BenchState start = d.s;
            const double was = SliderValue(start, h);
            const SliderBounds bounds = BoundsOf(start, h);
            const double value = v.min ? bounds.min : v.max ? bounds.max : v.value;
            const double want = v.lands == Lands::AtMax    ? bounds.max
                                : v.lands == Lands::AtMin  ? bounds.min
                                : v.lands == Lands::AtZero ? std::clamp(0.0, bounds.min, bounds.max)
                                                           : was;
            EXPECT_EQ(KeyStep(d.s, d.w, h, StepToValue(d.s, h, value)), want != was);
            EXPECT_EQ(SliderValue(d.s, h), want);
            // Its own bounds hold it, and so do the other handles'.
            for (const Handle other : HandleOrder) {
                const SliderBounds b = BoundsOf(d.s, other);
                EXPECT_LE(b.min, SliderValue(d.s, other)) << HandleName(other);
                EXPECT_GE(b.max, SliderValue(d.s, other)) << HandleName(other);
            }
            // A page's step moves it by exactly that, either way, unless it
            // would leave the bounds.
            const BenchState there = d.s;
            for (const SliderKey key : {SliderKey::PageDown, SliderKey::PageUp}) {
                BenchState t = there;
                const double to = want + (key == SliderKey::PageUp ? PageStep : -PageStep);
                const SliderBounds b = BoundsOf(there, h);
                const bool within = b.min <= to && to <= b.max;
                EXPECT_EQ(KeyStep(t, d.w, h, *StepForKey(t, h, key, false)), within) << to;
                EXPECT_EQ(SliderValue(t, h), within ? to : want);
            }
            // Home and End reach the range's ends exactly, wherever it was.
            const SliderRange range = RangeOf(d.s, h);
            for (const SliderKey key : {SliderKey::Home, SliderKey::End}) {
                BenchState t = there;
                const std::optional<double> end = key == SliderKey::Home ? range.min : range.max;
                const std::optional<double> step = StepForKey(t, h, key, false);
                ASSERT_EQ(step.has_value(), end.has_value());
                if (step) {
                    EXPECT_TRUE(KeyStep(t, d.w, h, *step));
                    EXPECT_EQ(SliderValue(t, h), *end);
                }
            }
            // The value it had, set again, gives back the start-up bench.
            (void)KeyStep(d.s, d.w, h, StepToValue(d.s, h, was));
            EXPECT_EQ(d.s.ObjectX, start.ObjectX);
            EXPECT_EQ(d.s.ObjectHeight, start.ObjectHeight);
            EXPECT_EQ(d.s.LensX, start.LensX);
            EXPECT_EQ(d.s.FocalLength, start.FocalLength);
            EXPECT_EQ(d.s.AxisY, start.AxisY);
        }
    }
}

// A value between pixels lands at the nearest whole one, as a pointer's
// places are; a half at the even neighbour.
TEST(HandleSlider, ASetValueLandsAtAWholePixel)
{
    const struct {
        Handle handle;
        double value, lands;
    } cases[] = {
        {Handle::Object, 150.4, 150}, {Handle::Object, 150.5, 150}, {Handle::Object, 151.5, 152},
        {Handle::Tip, -30.6, -31},    {Handle::Axis, 200.5, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HandleName(c.handle)) + " to " + std::to_string(c.value));
        PointerDriver d;
        EXPECT_TRUE(KeyStep(d.s, d.w, c.handle, StepToValue(d.s, c.handle, c.value)));
        EXPECT_EQ(SliderValue(d.s, c.handle), c.lands);
    }
}

TEST(HandleBox, AroundTheHandleAndInsideTheView)
{
    BenchState s;
    InitBench(s);
    const double w = ClientWidth;
    const double h = ClientHeight;
    // Boxes reach 12 to each side of a point or line, and 4 past the ends of the object and the
    // lens: with the tip at 125 and the axis at 175 the object's box runs from 121 to 179. A side
    // shorter than 24 is widened to 24. A box that would stick out is pushed back in at full size,
    // as the lens on a high axis is; only one taller than the view is cut to its height.
    const struct {
        const char* what;
        double BenchState::* field;  // changed first (null: the start-up bench)
        double value;
        Handle handle;
        Box box;
    } cases[] = {
        {"object, axis to tip", nullptr, 0, Handle::Object, {88, 121, 24, 58}},
        {"tip", nullptr, 0, Handle::Tip, {88, 113, 24, 24}},
        {"lens", nullptr, 0, Handle::Lens, {288, 41, 24, 268}},
        {"focal point", nullptr, 0, Handle::Focus, {388, 163, 24, 24}},
        {"axis, across the view", nullptr, 0, Handle::Axis, {0, 163, w, 24}},
        {"object below the axis",
         &BenchState::ObjectHeight,
         -30,
         Handle::Object,
         {88, 171, 24, 38}},
        {"flat object: a finger's target",
         &BenchState::ObjectHeight,
         0,
         Handle::Object,
         {88, 171, 24, 24}},
        {"object left of the view", &BenchState::ObjectX, -100, Handle::Object, {0, 121, 24, 58}},
        {"focal point right of the view",
         &BenchState::FocalLength,
         900,
         Handle::Focus,
         {w - 24, 163, 24, 24}},
        {"lens on a high axis", &BenchState::AxisY, 60, Handle::Lens, {288, 0, 24, 268}},
        {"tip far above", &BenchState::ObjectHeight, 5000, Handle::Tip, {88, 0, 24, 24}},
        {"object taller than the view",
         &BenchState::ObjectHeight,
         5000,
         Handle::Object,
         {88, 0, 24, h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed on a copy, so one case's value does not reach the next.
        BenchState t = s;
        // A null member pointer must not be applied to an object, so those cases keep the start-up
        // values.
        if (c.field != nullptr) {
            t.*c.field = c.value;
        }
        const Box b = BoxOf(t, c.handle, w, h);
        EXPECT_EQ(b, c.box) << b.x << ',' << b.y << ' ' << b.width << 'x' << b.height;
    }
    // A larger view shows more: the axis' band spans it.
    EXPECT_EQ(BoxOf(s, Handle::Axis, 800, 600), (Box{0, 163, 800, 24}));
}

}  // namespace
}  // namespace optica::test
