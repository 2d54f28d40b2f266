#include "shell/pointer_kind_of.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>

namespace optica {

PointerKind PointerKindOf(const QMouseEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    switch (device != nullptr ? device->type() : QInputDevice::DeviceType::Unknown) {
    case QInputDevice::DeviceType::TouchScreen: return PointerKind::Touch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck: return PointerKind::Pen;
    default: break;
    }
    // Qt makes mouse events from the touches that no widget takes, naming the
    // touch screen, but the move it puts before such a press, at the finger's
    // new place, names the core pointer: only its source tells it apart. (A
    // pen's mouse events come from the platform or name the pen.) Anything
    // else points as a mouse, a touch pad's too.
    return event.source() == Qt::MouseEventSynthesizedByQt ? PointerKind::Touch
                                                           : PointerKind::Mouse;
}

}  // namespace optica
