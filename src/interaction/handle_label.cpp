/*
 * Words each handle for a screen reader in Catalan: a fixed name, and the number from SliderValue
 * set in a phrase that suits the handle.
 */
#include "interaction/handle_label.h"

#include "bench/spoken_number.h"
#include "interaction/handle_slider.h"

namespace optica {

std::string_view HandleName(Handle h)
{
    switch (h) {
    case Handle::Object: return "Objecte";
    case Handle::Tip: return "Punta de l'objecte";
    case Handle::Lens: return "Lent";
    case Handle::Focus: return "Focus";
    case Handle::Axis: return "Eix òptic";
    case Handle::Marker: return MarkerName;
    }
    return {};
}

std::string HandleValue(const BenchState& s, Handle h)
{
    const std::string n = SayCoordinate(SliderValue(s, h));
    switch (h) {
    case Handle::Tip: return "alçada " + n;
    case Handle::Focus: return "x " + n + ", distància focal " + SayCoordinate(s.FocalLength);
    case Handle::Axis: return "alçada " + n + " sobre la vora inferior";
    // SliderValue gives 0 for the marker, which is no position, so the number above is dropped.
    case Handle::Marker: return std::string(MarkerUnplaced);
    case Handle::Object:
    case Handle::Lens: break;
    }
    return "x " + n;
}

}  // namespace optica
