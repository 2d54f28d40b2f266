#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>

#include "bench/bench_state.h"
#include "bench/client_area.h"
#include "bench/exercise.h"
#include "interaction/handle_slider.h"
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
    BenchView(BenchState& state, Exercise& exercise, const OptionItems& items,
              QWidget* parent = nullptr);

    // The client area's size, in client pixels: taller by the strip of
    // numbers while "Mesures" shows it.
    static QSize ClientSize(bool strip = false) { return {ClientWidth, ClientHeightWith(strip)}; }
    QSize ShownClientSize() const { return ClientSize(services_.IsChecked(MenuOption::Mesures)); }
    // Sets the widget's size to the client area's, now that "Mesures" shows
    // or hides the strip, and fits it again in a full screen.
    void FitStrip();
    QSize sizeHint() const override;
    QtWindowServices& services() { return services_; }
    const QtWindowServices& services() const { return services_; }
    const BenchState& state() const { return state_; }
    const Exercise& exercise() const { return exercise_; }
    // The handles that Tab visits, in order: the five, and the prediction's
    // marker after them while "Predicció" is on.
    std::span<const Handle> Handles() const;
    // The handle's place in Handles(); none for the marker while it is no handle.
    std::optional<int> PlaceOf(Handle h) const;
    // The whole scene in words, the bench's description for screen readers.
    const QString& Description() const { return description_; }
    // The strip's lines as it draws them, one sentence each; empty while
    // "Mesures" is off.
    QString StripText() const;

    // The handle that has the keyboard focus; none while the bench as a whole
    // has it (or the bench has no focus).
    std::optional<Handle> FocusedHandle() const;
    bool HasFocusOn(Handle h) const;
    // Whether the focus mark is drawn: after Tab or an arrow key, until a
    // pointer event, a menu or the focus leaving takes it away.
    bool FocusMarkShown() const { return markShown_; }
    // The box around the handle, in the widget's pixels.
    QRect HandleRect(Handle h) const;
    // A screen reader's new value for the handle (SetHandleValue), or an
    // increase or a decrease (a key's step): the redraw, and the change told.
    void SetHandleValue(Handle h, double value);
    void StepHandle(Handle h, SliderKey key);
    // "Comprova": the prediction checked, the image drawn with the marker, and
    // the verdict announced and returned.
    QString CheckPrediction();
    // Gives the keyboard focus to the handle, without a mark.
    void FocusHandle(Handle h);
    // Fitted, the client area is scaled to the largest size the widget holds
    // and centred in it, for a full screen; otherwise drawn at its own size
    // from the top-left corner, as in the window.
    void SetFitted(bool fitted);
    bool Fitted() const { return fitted_; }
    // A widget position as a client position, and back.
    QPointF ToClient(QPointF widget) const { return (widget - offset_) / scale_; }
    QPointF FromClient(QPointF client) const { return client * scale_ + offset_; }
    // A scene opened whole, bench and check marks (a link's): redrawn, and
    // its words taken as at start, with nothing announced.
    void SceneOpened();

signals:
    // What changed in the scene when a drag, a key step or a toggle ended, in
    // one short sentence, which the bench also announces; never on a move,
    // and not when nothing a listener cares about changed.
    void SceneChanged(const QString& whatChanged);
    // Comprova's verdict, to be read under the bench; empty once a change of
    // the bench starts a new prediction.
    void VerdictChanged(const QString& verdict);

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
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static constexpr int kWholeBench = -1;  // a place_ for no handle

    // Puts the scene in words into the accessible description, where screen
    // readers read when they ask for it, and announces what changed in it in
    // one short sentence: when the window shows, when a drag, a key step or a
    // toggle ends, never on a move. The description changes with no event of
    // its own: a screen reader would read the whole of it again each time.
    // `more` follows the change in the same announcement.
    void TellScene(const QString& more = {});
    // Speaks the text to whoever listens, at once, without moving the focus.
    void Announce(const QString& text);
    // Moves the keyboard focus within the bench, to a handle's index in
    // HandleOrder or to kWholeBench, with the mark drawn or not.
    void Place(int place, bool mark);
    void ShowMark(bool shown);
    // Tells screen readers which part of the bench has the focus.
    void TellFocus();
    // A change of the handles with the redraw; tells screen readers of the
    // values it changed. False when nothing changed.
    bool Change(const std::function<bool()>& change);
    // Drops the focus from the marker once it is no more a handle.
    void KeepPlace();
    // Takes the verdict back once the prediction it judged is checked no more.
    void FollowPrediction();
    // Ends a drag whose release will never come here (the focus or the grab
    // gone to another window or a popup, a touch sequence cancelled), as a
    // release ends it, so that the handle stops following the bare pointer.
    void EndDrag();
    void PaintMark(QPainter& painter) const;
    // The scale and offset of a fitted client area for the widget's size.
    void Fit();

    BenchState& state_;
    Exercise& exercise_;
    QtWindowServices services_;
    SceneTeller teller_;
    QString description_;
    int place_ = kWholeBench;
    bool markShown_ = false;
    bool stepping_ = false;  // a key step made, its key not yet let go
    bool verdictShown_ = false;
    bool fitted_ = false;
    double scale_ = 1;  // widget pixels per client pixel
    QPointF offset_;    // the client area's top-left corner in the widget
};

}  // namespace optica
