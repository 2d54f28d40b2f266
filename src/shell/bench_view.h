#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "bench/bench_state.h"
#include "bench/client_area.h"
#include "interaction/key_step.h"
#include "interaction/scene_teller.h"
#include "shell/qt_window_services.h"

class QAction;

namespace optica {

// The client area: every paint runs DrawBench, mouse events go to the pointer
// handling, and keys move the handle that has the focus. To screen readers it
// is a picture with the scene in words and the five handles as sliders, and
// what changed in the scene is announced in one short sentence.
class BenchView final : public QWidget {
    Q_OBJECT
public:
    BenchView(BenchState& state, QAction& trama, QAction& feixos, QWidget* parent = nullptr);

    // The client area's size, in client pixels.
    static QSize ClientSize() { return {ClientWidth, ClientHeight}; }
    QSize sizeHint() const override;
    QtWindowServices& services() { return services_; }
    const BenchState& state() const { return state_; }
    // The whole scene in words, the bench's description for screen readers.
    const QString& Description() const { return description_; }

    // The handle that has the keyboard focus; none while the bench as a whole
    // has it (or the bench has no focus).
    std::optional<Handle> FocusedHandle() const;
    bool HasFocusOn(Handle h) const;
    // Whether the focus mark is drawn: after Tab or an arrow key, until a
    // pointer event, a menu or the focus leaving takes it away.
    bool FocusMarkShown() const { return markShown_; }
    // The box around the handle, in the widget's pixels.
    QRect HandleRect(Handle h) const;
    // A step of the handle asked for by a screen reader (a value set, an
    // increase or a decrease): KeyStep, the redraw, and the change told.
    void StepHandle(Handle h, double step);
    // Gives the keyboard focus to the handle, without a mark.
    void FocusHandle(Handle h);
    // A scene opened whole, bench and check marks (a link's): redrawn, and
    // its words taken as at start, with nothing announced.
    void SceneOpened();

signals:
    // What changed in the scene when a drag, a key step or a toggle ended, in
    // one short sentence, which the bench also announces; never on a move,
    // and not when nothing a listener cares about changed.
    void SceneChanged(const QString& whatChanged);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static constexpr int kWholeBench = -1;  // a place_ for no handle

    // Puts the scene in words into the accessible description, where screen
    // readers read when they ask for it, and announces what changed in it in
    // one short sentence: when the window shows, when a drag, a key step or a
    // toggle ends, never on a move. The description changes with no event of
    // its own: a screen reader would read the whole of it again each time.
    void TellScene();
    // Speaks the text to whoever listens, at once, without moving the focus.
    void Announce(const QString& text);
    // Moves the keyboard focus within the bench, to a handle's index in
    // HandleOrder or to kWholeBench, with the mark drawn or not.
    void Place(int place, bool mark);
    void ShowMark(bool shown);
    // Tells screen readers which part of the bench has the focus.
    void TellFocus();
    // Ends a drag whose release will never come here (the focus or the grab
    // gone to another window or a popup, a touch sequence cancelled), as a
    // release ends it, so that the handle stops following the bare pointer.
    void EndDrag();
    // KeyStep with the redraw; tells screen readers of the values it changed.
    bool Step(Handle h, double step);
    void PaintMark(QPainter& painter) const;

    BenchState& state_;
    QtWindowServices services_;
    SceneTeller teller_;
    QString description_;
    int place_ = kWholeBench;
    bool markShown_ = false;
    bool stepping_ = false;  // a key step made, its key not yet let go
};

}  // namespace optica
