#include <gtest/gtest.h>

#include "bench/scene_description.h"
#include "bench/scene_link.h"
#include "pointer_driver.h"

namespace optica::test {
namespace {

// A link's scene must be what a pointer leaves after dragging each handle
// there: the same bench, the same picture, the same words.
TEST(OpenScene, GivesWhatDraggingThereGives)
{
    PointerDriver dragged;
    const auto drag = [&](float x0, float y0, float x1, float y1) {
        dragged.Down(x0, y0);
        ASSERT_TRUE(dragged.Move(x1, y1));
        dragged.Up();
    };
    drag(300, 250, 320, 250);  // the lens, and the focal point with it to 420
    drag(420, 175, 410, 175);  // the focal point: focal length 90
    drag(100, 160, 250, 160);  // the object, inside the focal length
    drag(250, 125, 250, 195);  // its tip, 20 below the axis
    drag(500, 175, 500, 150);  // the axis
    const SceneSetup setup{250, -20, 320, 90, 150, {false, true}, {}, {}};
    ASSERT_EQ(SetupOf(dragged.s, setup.options), setup);

    const auto link = WriteSceneLink(setup);
    ASSERT_TRUE(link);
    const SceneLinkReading read = ReadSceneLink(*link);
    ASSERT_TRUE(read.setup) << read.problem;
    PointerDriver opened;
    OpenScene(opened.s, *read.setup);

    dragged.Take();
    dragged.Paint();
    opened.Paint();
    EXPECT_EQ(opened.Take(), dragged.Take());
    EXPECT_EQ(DescribeScene(opened.s, setup.options), DescribeScene(dragged.s, setup.options));
    EXPECT_EQ(FlagsOf(opened.s), FlagsOf(dragged.s));
    EXPECT_EQ(opened.s.HintVisible, dragged.s.HintVisible);
    EXPECT_EQ(opened.s.ImageX, dragged.s.ImageX);
    EXPECT_EQ(opened.s.ImageTipY, dragged.s.ImageTipY);
}

}  // namespace
}  // namespace optica::test
