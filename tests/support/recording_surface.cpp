/*
 * Appends every drawing or setting call to calls_ as a tagged record, and also keeps the latest
 * colour, style, pointer and menu marks for the getters. Log, Segments, Texts and Redraws work
 * from calls_ alone, walking it from the start and rebuilding the pen state as they go. After
 * ClearCalls they therefore start again from the default pen, while foreColor() and drawStyle()
 * still give the last values set.
 */
#include "recording_surface.h"

#include <sstream>

#include "drawing/menu_options.h"

namespace optica::test {

// A colour gets a name only on an exact match of all channels; any other is spelled out, such as
// rgb(1,2,3).
std::string ColourName(Rgb c)
{
    struct Named {
        Rgb rgb;
        const char* name;
    };
    static constexpr Named kNames[] = {{Grey, "grey"},    {Black, "black"}, {Blue, "blue"},
                                       {Green, "green"},  {Red, "red"},     {Brown, "brown"},
                                       {Purple, "purple"}};
    for (const auto& n : kNames) {
        if (n.rgb == c) {
            return n.name;
        }
    }
    std::ostringstream out;
    // int{} prints each channel as a number; a byte-sized one would be streamed as a character.
    out << "rgb(" << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ')';
    return out.str();
}

namespace {

const char* OptionName(MenuOption item)
{
    // There is no default case, so a compiler can warn when an option is added. Prediccio leaves
    // the switch for the last return, which gives every path a value.
    switch (item) {
    case MenuOption::Trama: return "trama";
    case MenuOption::Feixos: return "feixos";
    case MenuOption::Mesures: return "mesures";
    case MenuOption::TercerRaig: return "tercer";
    case MenuOption::Punts2F: return "punts2f";
    case MenuOption::Prediccio: break;
    }
    return "prediccio";
}

}  // namespace

// Options other than these two keep the defaults of SceneOptions.
RecordingSurface::RecordingSurface(bool trama, bool feixos)
    : options_{.trama = trama, .feixos = feixos}
{
}

void RecordingSurface::Cls()
{
    calls_.push_back({.op = Op::Cls});
}

void RecordingSurface::ClearBelow(float y)
{
    calls_.push_back({.op = Op::ClearBelow, .y1 = y});
}

void RecordingSurface::SetForeColor(Rgb colour)
{
    fore_ = colour;
    calls_.push_back({.op = Op::ForeColor, .colour = colour});
}

void RecordingSurface::SetDrawStyle(DrawStyle style)
{
    style_ = style;
    calls_.push_back({.op = Op::DrawStyle, .style = style});
}

// Stores no colour and leaves explicitColour false, which tells Segments to use the fore colour in
// force at this point.
void RecordingSurface::Line(float x1, float y1, float x2, float y2)
{
    calls_.push_back({.op = Op::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

// The colour belongs to this line alone: fore_ is untouched, so the next plain line has the
// earlier colour.
void RecordingSurface::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    calls_.push_back({.op = Op::Line,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .colour = colour,
                      .explicitColour = true});
}

void RecordingSurface::SetCurrentX(float x)
{
    calls_.push_back({.op = Op::CurrentX, .x1 = x});
}

void RecordingSurface::SetCurrentY(float y)
{
    // The y is kept in x1, where Describe and Texts read it; ClearBelow keeps its own in y1.
    calls_.push_back({.op = Op::CurrentY, .x1 = y});
}

void RecordingSurface::Print(std::string_view utf8Text)
{
    // The view is copied into a string because the record may outlive the caller's text.
    calls_.push_back({.op = Op::Print, .text = std::string(utf8Text)});
}

void RecordingSurface::SetMousePointer(MousePointer shape)
{
    pointer_ = shape;
    calls_.push_back({.op = Op::Pointer, .pointer = shape});
}

MousePointer RecordingSurface::GetMousePointer() const
{
    return pointer_;
}

// Queries are answered from the kept state and leave no record, so they never show up in Log.
bool RecordingSurface::IsChecked(MenuOption item) const
{
    return MarkOf(options_, item);
}

void RecordingSurface::SetChecked(MenuOption item, bool checked)
{
    // MarkOf gives access to the stored mark itself, so a later IsChecked sees the change.
    MarkOf(options_, item) = checked;
    calls_.push_back({.op = Op::Check, .item = item, .checked = checked});
}

std::string RecordingSurface::Describe(const Call& c)
{
    // Floats go through the stream's default format: 400 prints as "400", and 136.84211 as
    // "136.842". Logs that are compared thus agree to six significant digits.
    std::ostringstream out;
    switch (c.op) {
    case Op::Cls: out << "cls"; break;
    case Op::ClearBelow: out << "clear below " << c.y1; break;
    case Op::ForeColor: out << "fore " << ColourName(c.colour); break;
    case Op::DrawStyle:
        out << "style " << (c.style == DrawStyle::Dotted ? "dotted" : "solid");
        break;
    case Op::Line:
        out << "line " << c.x1 << ',' << c.y1 << ' ' << c.x2 << ',' << c.y2;
        if (c.explicitColour) {
            out << ' ' << ColourName(c.colour);
        }
        break;
    case Op::CurrentX: out << "x " << c.x1; break;
    case Op::CurrentY: out << "y " << c.x1; break;
    case Op::Print: out << "print " << c.text; break;
    case Op::Pointer: out << "cursor " << static_cast<int>(c.pointer); break;
    case Op::Check:
        out << "check " << OptionName(c.item) << ' ' << (c.checked ? "on" : "off");
        break;
    }
    return out.str();
}

std::vector<std::string> RecordingSurface::Log() const
{
    std::vector<std::string> log;
    log.reserve(calls_.size());
    for (const auto& c : calls_) {
        log.push_back(Describe(c));
    }
    return log;
}

std::vector<RecordingSurface::Segment> RecordingSurface::Segments() const
{
    std::vector<Segment> segments;
    // The replay starts with the same pen as a new surface.
    Rgb fore{};
    DrawStyle style = DrawStyle::Solid;
    for (const auto& c : calls_) {
        if (c.op == Op::ForeColor) {
            fore = c.colour;
        } else if (c.op == Op::DrawStyle) {
            style = c.style;
        } else if (c.op == Op::Line) {
            // With fore red, a plain line, a green explicit line and another plain line come out
            // red, green, red.
            segments.push_back({c.x1, c.y1, c.x2, c.y2, c.explicitColour ? c.colour : fore, style,
                                c.explicitColour});
        }
    }
    return segments;
}

// Only CurrentX and CurrentY move the position: two prints with neither in between land on the
// same spot. "x 400", "y 20", "print Focus" gives Focus at 400,20.
std::vector<RecordingSurface::Text> RecordingSurface::Texts() const
{
    std::vector<Text> texts;
    Rgb fore{};
    float x = 0;
    float y = 0;
    for (const auto& c : calls_) {
        if (c.op == Op::ForeColor) {
            fore = c.colour;
        } else if (c.op == Op::CurrentX) {
            x = c.x1;
        } else if (c.op == Op::CurrentY) {
            y = c.x1;
        } else if (c.op == Op::Print) {
            texts.push_back({x, y, fore, c.text});
        }
    }
    return texts;
}

int RecordingSurface::Redraws() const
{
    int n = 0;
    for (const auto& c : calls_) {
        // ClearBelow wipes only part of the area and is not counted.
        n += c.op == Op::Cls ? 1 : 0;
    }
    return n;
}

}  // namespace optica::test
