#pragma once

#include <QObject>

class QMenu;

namespace optica {

// Keeps a menu opened by Alt and its access key open when that Alt press
// reaches it late. With a screen reader running, Qt's accessibility bridge
// holds each key press back until the screen reader has seen it and then
// sends it again, while the menu bar's access key fires at once: on a slow
// machine the menu opens first, the Alt press that opened it arrives after,
// and a menu closes on Alt. A new Alt press needs a release of the one held
// first, so the first Alt press the menu gets before any Alt release is the
// late one, and only a resent (not spontaneous) one is dropped: without a
// screen reader nothing changes.
class MenuAltGuard final : public QObject {
public:
    // Guards the menu for as long as it lives.
    static void Guard(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuAltGuard(QMenu& menu);

    // The menu opened with Alt down and has had no Alt release since.
    bool lateAltDue_ = false;
};

}  // namespace optica
