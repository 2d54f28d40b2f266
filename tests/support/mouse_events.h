#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace optica::test {

// Sends one mouse event straight to the widget, at `pos` in its own
// coordinates, as the window system would: the button that changed (none for
// a move), the buttons held after it, and the device it came from, a mouse
// unless told otherwise (Qt names a touch screen's device for the mouse
// events it makes of touches).
inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier,
                      const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
{
    QMouseEvent event(type, pos, pos, widget.mapToGlobal(pos), button, held, mods, device);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace optica::test
