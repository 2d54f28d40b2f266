#include "shell/menu_alt_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace optica {

MenuAltGuard::MenuAltGuard(QMenu& menu) : QObject(&menu) {}

void MenuAltGuard::Guard(QMenu& menu)
{
    menu.installEventFilter(new MenuAltGuard(menu));
}

bool MenuAltGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Alt as the key that opened the menu had it, not the keyboard's now:
        // on a loaded machine Alt may be up again by the time the menu shows,
        // and its press still on its way.
        lateAltDue_ = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
        break;
    case QEvent::Hide: lateAltDue_ = false; break;
    case QEvent::KeyRelease:
        if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt) {
            lateAltDue_ = false;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt && lateAltDue_) {
            lateAltDue_ = false;
            if (!event->spontaneous()) {
                return true;
            }
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace optica
