#pragma once

#include "interaction/pointer_kind.h"

class QMouseEvent;

namespace optica {

// The hand behind a mouse event: Qt names the device that a mouse event was
// made from, a touch screen's or a pen's included.
PointerKind PointerKindOf(const QMouseEvent& event);

}  // namespace optica
