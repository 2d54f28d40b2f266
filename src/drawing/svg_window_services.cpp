/*
 * Turns drawing calls into SVG elements appended to one string, which Document wraps in a root
 * element with title and description. The setters only store the colour, style and text position
 * that a later Line or Print reads, so they must be called before it. Elements paint in the order
 * they were appended, so later ones cover earlier ones, and there is no white paper until Cls is
 * called.
 */
#include "drawing/svg_window_services.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "drawing/menu_options.h"
#include "drawing/pen_stroke.h"
#include "drawing/straight_segment.h"
#include "drawing/window_frame.h"

namespace optica {

namespace {

// Labels are placed by their top-left corner, and the baseline of the window
// font's 11-pixel bold text lies about 10 pixels below.
constexpr float kAscent = 10;

// Digits of a whole number, a '.' before the last `decimals` of them and
// none of their trailing zeros. Written by hand rather than with printf,
// whose floating-point formatting would be most of the page's program.
std::string Digits(long long v, int decimals)
{
    const bool negative = v < 0;
    // Negated as unsigned, because the most negative long long has no positive counterpart.
    unsigned long long n = negative ? 0ULL - static_cast<unsigned long long>(v) : v;
    std::string out;
    // Digits are collected last first and reversed at the end. With three decimals, 12500 drops
    // two zeros, collects "5.21" and returns "12.5", while 12000 drops all three and gets no '.'.
    // Running on to `decimals` pads -5 to "-0.005" and lets 0 give "0".
    for (int place = 0; n > 0 || place <= decimals; ++place) {
        const char digit = static_cast<char>('0' + n % 10);
        n /= 10;
        if (place < decimals && out.empty() && digit == '0') {
            continue;  // a trailing zero of the fraction
        }
        if (place == decimals && !out.empty()) {
            out += '.';
        }
        out += digit;
    }
    if (negative && out != "0") {
        out += '-';
    }
    return {out.rbegin(), out.rend()};
}

// A coordinate to a thousandth of a pixel, without trailing zeros. Beyond
// what any drawing reaches (a thousand million million pixels) it is written
// to six figures with an exponent, which SVG reads as well.
std::string Number(double v)
{
    // Times 1000, a value under this limit stays within 1e18, which a long long can hold.
    constexpr double kFixed = 1e15;
    if (std::isfinite(v) && std::fabs(v) < kFixed) {
        return Digits(std::llround(v * 1000), 3);
    }
    if (!std::isfinite(v)) {
        return "0";
    }
    // For 2.5e15 the exponent is 15 and the mantissa 2.5, which becomes 250000 and is written
    // "2.5e15". The sign travels in the mantissa, since a logarithm needs the absolute value.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const double mantissa = v / std::pow(10.0, exponent);
    return Digits(std::llround(mantissa * 1e5), 5) + "e" + std::to_string(exponent);
}

std::string Colour(Rgb c)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out = "#";
    // Two hex digits for each channel: 160 is 10 * 16 + 0, so Purple gives "#a000a0".
    for (const int part : {c.r, c.g, c.b}) {
        out += kHex[static_cast<std::size_t>(part / 16)];
        out += kHex[static_cast<std::size_t>(part % 16)];
    }
    return out;
}

std::string Escaped(std::string_view text)
{
    std::string out;
    // Going byte by byte keeps UTF-8 intact, as no byte of a multi-byte character equals an ASCII
    // one.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

SvgWindowServices::SvgWindowServices(int width, int height, SceneOptions options)
    : width_(width), height_(height), options_(options)
{
}

void SvgWindowServices::Cls()
{
    // Earlier elements are dropped, not painted over, so redrawing does not lengthen the document.
    // Colour, style and text position are kept.
    body_.clear();
    Rectangle(0, 0, static_cast<float>(width_), static_cast<float>(height_), {255, 255, 255});
}

void SvgWindowServices::ClearBelow(float y)
{
    Rectangle(0, y, static_cast<float>(width_), static_cast<float>(height_) - y, {255, 255, 255});
}

void SvgWindowServices::Rectangle(float x, float y, float width, float height, Rgb colour)
{
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\" fill=\"" + Colour(colour) + "\"/>\n";
}

void SvgWindowServices::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, fore_);
}

void SvgWindowServices::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    if (style_ == DrawStyle::Solid) {
        // Both ends count: from (10, 20) to (10, 30) is a rectangle 1 wide and 11 high.
        if (const auto pixels = StraightSegmentPixels(x1, y1, x2, y2, 1.0)) {
            Rectangle(static_cast<float>(pixels->x), static_cast<float>(pixels->y),
                      static_cast<float>(pixels->width), static_cast<float>(pixels->height),
                      colour);
            return;
        }
    }
    const PenStroke stroke = PenStrokeOf(x1, y1, x2, y2, style_);
    // Reached by a dotted point, or by a solid one between pixels, which StraightSegmentPixels
    // declines.
    if (stroke.point) {
        Rectangle(x1, y1, 1, 1, colour);
        return;
    }
    // A dot of 1 gives "1 2". Only solid lines get the square cap, because SVG caps every dash and
    // the dots would grow into their gaps.
    const std::string style = stroke.dot > 0 ? "stroke-dasharray=\"" + Number(stroke.dot) + " " +
                                                   Number(2 * stroke.dot) + "\""
                                             : std::string("stroke-linecap=\"square\"");
    body_ += "<line x1=\"" + Number(stroke.fromX) + "\" y1=\"" + Number(stroke.fromY) + "\" x2=\"" +
             Number(stroke.toX) + "\" y2=\"" + Number(stroke.toY) + "\" stroke=\"" +
             Colour(colour) + "\" " + style + "/>\n";
}

void SvgWindowServices::Print(std::string_view utf8Text)
{
    // The text position does not advance, so a second Print without a new position lands on the
    // first.
    body_ += "<text x=\"" + Number(textX_) + "\" y=\"" + Number(textY_ + kAscent) + "\" fill=\"" +
             Colour(fore_) + "\">" + Escaped(utf8Text) + "</text>\n";
}

bool SvgWindowServices::IsChecked(MenuOption item) const
{
    return MarkOf(options_, item);
}

void SvgWindowServices::SetChecked(MenuOption item, bool checked)
{
    MarkOf(options_, item) = checked;
}

std::string SvgWindowServices::Document(std::string_view title, std::string_view description) const
{
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    std::string doc = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      "\n";
    // Lines and labels inherit the stroke width and font from the root. The families take single
    // quotes because the attribute itself is in double quotes.
    doc += R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h +
           R"(" viewBox="0 0 )" + w + " " + h + R"(" stroke-width="1" font-family=")" +
           WindowFontFamilyList('\'') + R"(" font-size=")" + Number(WindowFontPixels) +
           R"(" font-weight="bold">)" + "\n";
    doc += "<title>" + Escaped(title) + "</title>\n<desc>" + Escaped(description) + "</desc>\n";
    // The body goes in unescaped: it is markup already, and Print has escaped the label text.
    return doc + body_ + "</svg>\n";
}

}  // namespace optica
