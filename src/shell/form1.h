#pragma once

#include <QMainWindow>
#include <functional>

#include "bench/bench_state.h"
#include "bench/exercise.h"
#include "bench/scene_description.h"
#include "shell/qt_window_services.h"
#include "shell/save_dialog.h"

class QAction;
class QLabel;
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
    // "Copia l'enllaç" and Ctrl+C: the picture of the scene and its link to
    // the clipboard. Neither the bench nor the window changes.
    void CopyScene();
    // "Desa la imatge…": the copied picture, as a PNG file where the user says.
    void SavePicture();
    // "Desa la imatge vectorial…": the copied SVG, as a file where the user says.
    void SaveVectorPicture();
    // Who answers the save dialog's question: the dialog itself, or a test.
    void SetSavePathAsker(SavePathAsker asker) { askSavePath_ = std::move(asker); }
    // The display options as the menu's check marks have them.
    SceneOptions Options() const;

    BenchState& bench() { return state_; }
    const Exercise& exercise() const { return exercise_; }
    BenchView& benchView() { return *view_; }
    QMenu& mnuOpcions() { return *mnuOpcions_; }
    QAction& mnuTrama() { return *mnuTrama_; }
    QAction& mnuFeixos() { return *mnuFeixos_; }
    QAction& mnuSortir() { return *mnuSortir_; }
    QMenu& mnuEines() { return *mnuEines_; }
    QAction& mnuMesures() { return *mnuMesures_; }
    QAction& mnuTercer() { return *mnuTercer_; }
    QAction& mnuPunts() { return *mnuPunts_; }
    QAction& mnuPrediccio() { return *mnuPrediccio_; }
    QAction& mnuComprova() { return *mnuComprova_; }
    // The check item of an option.
    QAction& Item(MenuOption option) const { return *items_[static_cast<std::size_t>(option)]; }
    QMenu& mnuEscena() { return *mnuEscena_; }
    QAction& mnuCopia() { return *mnuCopia_; }
    QAction& mnuDesa() { return *mnuDesa_; }
    QAction& mnuDesaVectorial() { return *mnuDesaVectorial_; }
    QAction& mnuPantalla() { return *mnuPantalla_; }
    // Under the bench while "Predicció" is on: Comprova's verdict, for every
    // student to read, until a change of the bench starts a new prediction.
    // None before Predicció first goes on.
    const QLabel* verdictLine() const { return verdict_; }

protected:
    // Escape leaves the full screen.
    void keyPressEvent(QKeyEvent* event) override;
    // The full screen's check mark follows the window, whoever changed it.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load();
    void CreateMenu();
    // A check item of the option at the menu's end, marked or not.
    QAction* AddOption(QMenu& menu, MenuOption option, bool checked);
    void ToggleOption();
    void ShowFullScreen(bool full);
    void FitStrip(bool shown);
    // The verdict's line and its room under the bench, shown or taken away
    // with the window's growth.
    void FitVerdictLine(bool shown);
    void PlaceVerdictLine();
    // The window grows or shrinks by `by` pixels, once the menu that asked
    // has closed and given the keyboard back; `first` runs just before.
    void GrowBy(int by, const std::function<void()>& first = {});
    // Asks for a path and writes the file there; tells the user if it failed.
    void SaveFile(const SaveRequest& request,
                  const std::function<QString(const QString& path)>& write);

    BenchState state_;
    Exercise exercise_;  // the locks and the prediction, from a link or the menu
    QMenu* mnuOpcions_ = nullptr;
    QAction* mnuTrama_ = nullptr;
    QAction* mnuFeixos_ = nullptr;
    QAction* mnuRes_ = nullptr;
    QAction* mnuSortir_ = nullptr;
    QMenu* mnuEines_ = nullptr;
    QAction* mnuMesures_ = nullptr;
    QAction* mnuTercer_ = nullptr;
    QAction* mnuPunts_ = nullptr;
    QAction* mnuPrediccio_ = nullptr;
    QAction* mnuComprova_ = nullptr;
    OptionItems items_{};
    QMenu* mnuEscena_ = nullptr;
    QAction* mnuCopia_ = nullptr;
    QAction* mnuDesa_ = nullptr;
    QAction* mnuDesaVectorial_ = nullptr;
    QAction* mnuPantalla_ = nullptr;
    SavePathAsker askSavePath_ = AskSavePath;
    BenchView* view_ = nullptr;
    QLabel* verdict_ = nullptr;
    bool sized_ = false;
};

}  // namespace optica
