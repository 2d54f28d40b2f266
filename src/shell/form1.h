#pragma once

#include <QMainWindow>

#include "bench/bench_state.h"

class QAction;
class QMenu;

namespace optica {

class BenchView;
struct SceneSetup;

// The program's only window: the bench, its menu and the bench state.
class Form1 final : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    static QString Caption();

    void setVisible(bool visible) override;

    // The bench as the setup holds it, the grid and the rays checked as it
    // says: the scene of a link given on the command line, before the window
    // is first shown.
    void Open(const SceneSetup& setup);
    // Ctrl+C: the picture of the scene and its link to the clipboard. Neither
    // the bench nor the window changes.
    void CopyScene();

    BenchState& bench() { return state_; }
    BenchView& benchView() { return *view_; }
    QMenu& mnuOpcions() { return *mnuOpcions_; }
    QAction& mnuTrama() { return *mnuTrama_; }
    QAction& mnuFeixos() { return *mnuFeixos_; }
    QAction& mnuSortir() { return *mnuSortir_; }

private:
    void Load();
    void CreateMenu();
    void ToggleOption();

    BenchState state_;
    QMenu* mnuOpcions_ = nullptr;
    QAction* mnuTrama_ = nullptr;
    QAction* mnuFeixos_ = nullptr;
    QAction* mnuRes_ = nullptr;
    QAction* mnuSortir_ = nullptr;
    BenchView* view_ = nullptr;
    bool sized_ = false;
};

}  // namespace optica
