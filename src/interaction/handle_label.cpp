#include "interaction/handle_label.h"

#include "bench/spoken_number.h"

namespace optica {

std::string_view HandleName(Handle h)
{
    switch (h) {
    case Handle::Object: return "Objecte";
    case Handle::Tip: return "Punta de l'objecte";
    case Handle::Lens: return "Lent";
    case Handle::Focus: return "Focus";
    case Handle::Axis: return "Eix òptic";
    }
    return {};
}

double HandleNumber(const BenchState& s, Handle h)
{
    switch (h) {
    case Handle::Object: return s.ObjectX;
    case Handle::Tip: return s.ObjectHeight;
    case Handle::Lens: return s.LensX;
    case Handle::Focus: return s.LensX + s.FocalLength;
    case Handle::Axis: return s.AxisY;
    }
    return 0;
}

std::string HandleValue(const BenchState& s, Handle h)
{
    const std::string n = SayCoordinate(HandleNumber(s, h));
    switch (h) {
    case Handle::Tip: return "alçada " + n;
    case Handle::Focus: return "x " + n + ", distància focal " + SayCoordinate(s.FocalLength);
    case Handle::Axis: return "y " + n;
    case Handle::Object:
    case Handle::Lens: break;
    }
    return "x " + n;
}

}  // namespace optica
