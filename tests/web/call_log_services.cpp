/*
 * Turns each drawing call into text on the caller's stream, which is neither flushed nor closed
 * here. Only the pointer shape and the check marks are kept, because the queries answer from what
 * was last set. Queries are logged with a question mark, so reading and setting stay distinct in
 * the log.
 */
#include "call_log_services.h"

#include <cstdint>
#include <cstring>

#include "web/page_numbers.h"

namespace optica::test {

namespace {

unsigned Bits(float v)
{
    // std::bit_cast is missing from older libc++ (emscripten 3.1.6).
    std::uint32_t bits = 0;
    // Copying the bytes avoids the undefined behaviour of a pointer cast; 1.0f gives 3f800000, and
    // 0 and -0 differ.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

unsigned Packed(Rgb c)
{
    // Red ends up highest: r 255, g 128, b 0 prints as ff8000.
    return (unsigned{c.r} << 16) | (unsigned{c.g} << 8) | c.b;
}

}  // namespace

void CallLogServices::Cls()
{
    std::fputs("cls\n", out_);
}

void CallLogServices::ClearBelow(float y)
{
    std::fprintf(out_, "clear below %08x\n", Bits(y));
}

void CallLogServices::SetForeColor(Rgb colour)
{
    std::fprintf(out_, "fore %06x\n", Packed(colour));
}

void CallLogServices::SetDrawStyle(DrawStyle style)
{
    std::fprintf(out_, "style %d\n", static_cast<int>(style));
}

void CallLogServices::Line(float x1, float y1, float x2, float y2)
{
    std::fprintf(out_, "line %08x %08x %08x %08x\n", Bits(x1), Bits(y1), Bits(x2), Bits(y2));
}

void CallLogServices::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    // The sixth field tells this overload from the one that uses the current colour.
    std::fprintf(out_, "line %08x %08x %08x %08x %06x\n", Bits(x1), Bits(y1), Bits(x2), Bits(y2),
                 Packed(colour));
}

void CallLogServices::SetCurrentX(float x)
{
    std::fprintf(out_, "x %08x\n", Bits(x));
}

void CallLogServices::SetCurrentY(float y)
{
    std::fprintf(out_, "y %08x\n", Bits(y));
}

void CallLogServices::Print(std::string_view utf8Text)
{
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(out_, "print %.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
}

void CallLogServices::SetMousePointer(MousePointer shape)
{
    pointer_ = shape;
    std::fprintf(out_, "pointer %d\n", CursorNumber(shape));
}

MousePointer CallLogServices::GetMousePointer() const
{
    std::fprintf(out_, "pointer? %d\n", CursorNumber(pointer_));
    return pointer_;
}

bool CallLogServices::IsChecked(MenuOption item) const
{
    // The item's number is the index, so it must stay below the array's six entries.
    const bool on = checked_[MenuItemNumber(item)];
    std::fprintf(out_, "checked? %d %d\n", MenuItemNumber(item), on ? 1 : 0);
    return on;
}

void CallLogServices::SetChecked(MenuOption item, bool checked)
{
    checked_[MenuItemNumber(item)] = checked;
    std::fprintf(out_, "check %d %d\n", MenuItemNumber(item), checked ? 1 : 0);
}

}  // namespace optica::test
