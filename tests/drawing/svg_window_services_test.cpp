#include "drawing/svg_window_services.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/draw_picture.h"
#include "scene.h"

namespace optica::test {
namespace {

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

std::string Picture(BenchState& s, SceneOptions options)
{
    SvgWindowServices svg(563, 316, options);
    DrawPicture(s, svg);
    return svg.Document("Òptica", "Objecte a 200 píxels");
}

TEST(SvgPicture, TheStartUpSceneOnWhitePaperWithoutTheHint)
{
    BenchState s = DefaultBench();
    s.HintVisible = 1;
    s.HintX = 310;
    s.HintY = 250;
    const std::string svg = Picture(s, {});

    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.find("width=\"563\" height=\"316\" viewBox=\"0 0 563 316\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Òptica</title>\n<desc>Objecte a 200 píxels</desc>\n"
                       "<rect x=\"0\" y=\"0\" width=\"563\" height=\"316\" fill=\"#ffffff\"/>"),
              std::string::npos);
    // Lines along rows and columns are the pixels the screen sets: the axis,
    // the lens, the object's stem and the image's.
    for (const char* line :
         {"<rect x=\"0\" y=\"175\" width=\"1301\" height=\"1\" fill=\"#000000\"/>",
          "<rect x=\"300\" y=\"45\" width=\"1\" height=\"261\" fill=\"#808000\"/>",
          "<rect x=\"100\" y=\"125\" width=\"1\" height=\"51\" fill=\"#000080\"/>",
          "<rect x=\"500\" y=\"175\" width=\"1\" height=\"51\" fill=\"#800000\"/>"}) {
        EXPECT_NE(svg.find(line), std::string::npos) << line;
    }
    // Others run along the middle of their pixels; the rays are green.
    EXPECT_NE(svg.find("<line x1=\"100.5\" y1=\"125.5\" x2=\"1300.5\" y2=\"425.5\" "
                       "stroke=\"#008000\" stroke-linecap=\"square\"/>"),
              std::string::npos);
    EXPECT_EQ(Count(svg, "stroke=\"#008000\""), 2);  // R1 lies along a row
    // Labels as text, placed by their top-left corner.
    EXPECT_NE(svg.find("<text x=\"300\" y=\"30\" fill=\"#808000\">Lent</text>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<text "), 4);
    EXPECT_EQ(svg.find("Prem botó"), std::string::npos);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));

    // The bench is left as it was: the hint still on, no image stored.
    EXPECT_EQ(s.HintVisible, 1);
    EXPECT_FALSE(s.ImageX);
}

TEST(SvgPicture, TheOptionsAndTheDottedConstruction)
{
    BenchState s = DefaultBench();
    s.ObjectX = 250;  // a virtual image at x 200
    const std::string withRays = Picture(s, {.trama = true, .feixos = true});
    EXPECT_EQ(Count(withRays, "fill=\"#808080\""), 44);  // the grid
    // D1 from the image's tip (200, 75) to the object's (250, 125): a dot
    // every third pixel, from the outer edge of the first pixel.
    EXPECT_NE(withRays.find("<line x1=\"200\" y1=\"75\" x2=\"251\" y2=\"126\" stroke=\"#008000\" "
                            "stroke-dasharray=\"1.414 2.828\"/>"),
              std::string::npos);
    EXPECT_EQ(Count(withRays, "stroke-dasharray"), 2);

    const std::string noRays = Picture(s, {.trama = false, .feixos = false});
    EXPECT_EQ(Count(noRays, "#808080"), 0);
    EXPECT_EQ(Count(noRays, "stroke-dasharray"), 0);
    EXPECT_NE(noRays.find(">Imatge virtual</text>"), std::string::npos);
}

TEST(SvgPicture, TextIsEscaped)
{
    SvgWindowServices svg(10, 10, {});
    svg.Cls();
    svg.SetCurrentX(1.25F);
    svg.SetCurrentY(-0.0001F);
    svg.Print("a<b & \"c\">");
    const std::string doc = svg.Document("x & y", "<z>");
    EXPECT_NE(doc.find("<title>x &amp; y</title>\n<desc>&lt;z&gt;</desc>"), std::string::npos);
    EXPECT_NE(doc.find("<text x=\"1.25\" y=\"10\" fill=\"#000000\">a&lt;b &amp; &quot;c&quot;&gt;"
                       "</text>"),
              std::string::npos);
}

// Coordinates to a thousandth, rounded, any sign; one far beyond any bench
// (which no drawing reaches) with an exponent, as SVG reads it.
TEST(SvgPicture, CoordinatesAsWritten)
{
    SvgWindowServices svg(10, 10, {});
    svg.Cls();
    svg.SetForeColor({128, 0, 0});
    svg.Line(-10.25F, 3, 20, -7.0006F);
    svg.Line(0, 0, 3e16F, 1);
    const std::string doc = svg.Document("", "");
    EXPECT_NE(doc.find("<line x1=\"-9.75\" y1=\"3.5\" x2=\"20.5\" y2=\"-6.501\" "
                       "stroke=\"#800000\""),
              std::string::npos);
    EXPECT_NE(doc.find("<line x1=\"0.5\" y1=\"0.5\" x2=\"3e16\" y2=\"1.5\" "), std::string::npos);
}

}  // namespace
}  // namespace optica::test
