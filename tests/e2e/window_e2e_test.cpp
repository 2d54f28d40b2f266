// The optica program in a real X11 window: pointer and keys from xdotool,
// colours read back from screenshots at the places the construction predicts.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "x_session.h"

namespace optica::e2e {
namespace {

// The default scene: axis at y 175, lens at x 300, object at x 100 with its tip
// at y 125, focal length 100, so a real image at x 500 with its tip at y 225.
std::vector<Expect> DefaultScene()
{
    return {
        PixelNear("axis left of the object", 50, 175, kBlack),
        PixelNear("axis right of the image", 550, 175, kBlack),
        PixelNear("right focal tick", 400, 171, kBlack),
        PixelNear("left focal tick", 200, 179, kBlack),
        PixelNear("lens above the axis", 300, 100, kBrown),
        PixelNear("lens below the axis", 300, 250, kBrown),
        PixelNear("object stem", 100, 150, kBlue),
        PixelNear("image stem near the axis", 500, 180, kRed),
        PixelNear("image stem near its tip", 500, 220, kRed),
        NothingNear("no image above the axis", 500, 165, kRed),
        NothingNear("no image below its tip", 500, 240, kRed),
        PixelNear("parallel ray before the lens", 200, 125, kGreen),
        PixelNear("refracted ray past the focus", 450, 200, kGreen),
        PixelNear("central ray", 200, 150, kGreen),
        {"label Objecte", QRect(100, 20, 60, 16), kBlue, 10},
        {"label Lent", QRect(300, 20, 40, 16), kBrown, 10},
        {"label Focus", QRect(400, 20, 50, 16), kBlack, 10},
        {"label Imatge", QRect(500, 20, 60, 16), kRed, 10},
        // Below the labels, whose smoothed edges may hold a grey pixel.
        {"no grid", QRect(0, 40, kClientWidth, kClientHeight - 40), kGrey, 0, 0},
    };
}

std::vector<QPoint> Path(QPoint from, QPoint to, int steps)
{
    std::vector<QPoint> path;
    for (int i = 0; i <= steps; ++i) {
        path.push_back(from + (to - from) * i / steps);
    }
    return path;
}

// Runs of consecutive indices where `dark` holds, gaps shorter than `gap` joined:
// the words of a menu bar's row or the lines of a menu's column.
std::vector<std::pair<int, int>> Runs(int from, int to, int gap,
                                      const std::function<bool(int)>& dark)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = from; i < to; ++i) {
        if (!dark(i)) {
            continue;
        }
        if (!runs.empty() && i - runs.back().second < gap) {
            runs.back().second = i;
        } else {
            runs.emplace_back(i, i);
        }
    }
    return runs;
}

bool IsText(const std::optional<Colour>& c)
{
    return c && c->r < 100 && c->g < 100 && c->b < 100;
}

// The menu bar's titles, left to right, as client x ranges: the dark columns of
// the bar's middle rows.
std::vector<std::pair<int, int>> MenuTitles(const Screen& s)
{
    return Runs(0, kClientWidth, 8, [&](int x) {
        for (int y = -14; y <= -5; ++y) {
            if (IsText(s.At(x, y))) {
                return true;
            }
        }
        return false;
    });
}

// The lines of text of an open menu below the bar, as client y ranges, read
// in the columns from `left` on.
std::vector<std::pair<int, int>> MenuLines(const Screen& s, int left)
{
    return Runs(0, 150, 4, [&](int y) {
        for (int x = left + 10; x < left + 120; ++x) {
            if (IsText(s.At(x, y))) {
                return true;
            }
        }
        return false;
    });
}

// How well a saved picture at four pixels a pixel holds what the window
// shows: every coloured pixel of the client area below the labels has its
// colour in its 4 x 4 block, and the window's background is white paper.
std::string PictureMatchesScreen(const QImage& picture, const Screen& s)
{
    if (picture.size() != QSize(kClientWidth * 4, kClientHeight * 4)) {
        return "a picture of " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height());
    }
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    const auto at = [&](int x, int y) {
        const QRgb c = p.pixel(x, y);
        return Colour{qRed(c), qGreen(c), qBlue(c)};
    };
    const std::optional<Colour> background = s.At(2, 100);
    int coloured = 0, held = 0, paper = 0, white = 0;
    for (int y = 40; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            const std::optional<Colour> c = s.At(x, y);
            if (!c) {
                return "the window is not all on the screen";
            }
            if (c == background) {
                ++paper;
                white += at(4 * x + 2, 4 * y + 2) == Colour{255, 255, 255} ? 1 : 0;
                continue;
            }
            ++coloured;
            bool found = false;
            for (int dy = 0; dy < 4 && !found; ++dy) {
                for (int dx = 0; dx < 4 && !found; ++dx) {
                    found = at(4 * x + dx, 4 * y + dy) == *c;
                }
            }
            held += found ? 1 : 0;
        }
    }
    // A pixel's worth of rounding at a line's end may fall on either side.
    if (coloured < 1000 || held < coloured * 98 / 100 || white < paper * 99 / 100) {
        return std::to_string(held) + " of " + std::to_string(coloured) + " coloured pixels and " +
               std::to_string(white) + " of " + std::to_string(paper) +
               " background ones as the window shows them";
    }
    return {};
}

// Answers the save dialog of the title as a user does: the path typed in its
// name field, then Return until the file is there (a first Return may only
// take the completion that the typed folder offers). The program writes the
// file whole under a temporary name, so once it is there it is complete.
std::string SaveAs(OpticaSession& optica, const QString& title, const QString& typed,
                   const QString& saved)
{
    if (std::string error = optica.WaitForWindow(title); !error.empty()) {
        return error;
    }
    if (std::string error = optica.Type(typed); !error.empty()) {
        return error;
    }
    std::string answer;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::string error = optica.Keys({QStringLiteral("Return")}); !error.empty()) {
            return error;
        }
        answer = optica.WaitFor(
            [&](const Screen&) -> std::string {
                return QFileInfo::exists(saved) ? "" : "no " + saved.toStdString() + " saved";
            },
            10'000);
        if (answer.empty()) {
            return {};
        }
    }
    return answer;
}

class OpticaWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display_ = std::make_unique<VirtualDisplay>();
        displayError_ = display_->Start();
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override { Launch(1); }

    void Launch(int scale)
    {
        ASSERT_EQ(displayError_, "");
        optica_ = std::make_unique<OpticaSession>(*display_, QStringLiteral(OPTICA_BINARY), scale);
        ASSERT_EQ(optica_->Launch(), "");
    }

    void TearDown() override
    {
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString path = QStringLiteral(OPTICA_E2E_ARTIFACTS "/failed-%1.png")
                                     .arg(QString::fromLatin1(info->name()));
            optica_->SaveLastShot(path);
            ADD_FAILURE() << "last screenshot: " << path.toStdString()
                          << "\noptica's error output:\n"
                          << optica_->ErrorOutput().toStdString();
        }
        optica_.reset();
    }

    // The program must still be there at the end of a scenario that does not
    // end it: a crash under the sanitizers shows here with its report.
    void ExpectStillRunning()
    {
        EXPECT_TRUE(optica_->Running()) << "optica ended:\n"
                                        << optica_->ErrorOutput().toStdString();
    }

    void ExitThroughTheMenu()
    {
        ASSERT_EQ(optica_->Focus(), "");
        ASSERT_EQ(optica_->Keys({QStringLiteral("alt+o"), QStringLiteral("s")}), "");
        const auto code = optica_->WaitForExit(20'000);
        ASSERT_TRUE(code.has_value()) << "optica still runs after Sortir";
        EXPECT_EQ(*code, 0) << optica_->ErrorOutput().toStdString();
    }

    static std::unique_ptr<VirtualDisplay> display_;
    static std::string displayError_;
    std::unique_ptr<OpticaSession> optica_;
};

std::unique_ptr<VirtualDisplay> OpticaWindow::display_;
std::string OpticaWindow::displayError_;

TEST_F(OpticaWindow, ShowsTheDefaultDiagram)
{
    EXPECT_EQ(optica_->WaitFor(DefaultScene()), "");
    ExpectStillRunning();
}

TEST_F(OpticaWindow, ObjectDraggedInsideTheFocalLengthGivesAVirtualImageWithDottedConstruction)
{
    ASSERT_EQ(optica_->Drag(1, Path({100, 150}, {250, 150}, 15)), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("object moved", 250, 150, kBlue),
                  NothingNear("object gone from x 100", 100, 150, kBlue),
                  PixelNear("virtual image stem", 200, 150, kRed),
                  PixelNear("virtual image near its tip", 200, 80, kRed),
                  NothingNear("virtual image ends at its tip", 200, 65, kRed),
                  NothingNear("no real image left", 500, 200, kRed),
                  {"label Imatge virtual", QRect(200, 20, 100, 16), kRed, 20},
              }),
              "");
    // D1 from the image's tip to the object's tip and D2 to where the parallel
    // ray meets the lens: green, with gaps.
    const std::string dotted = optica_->WaitFor([](const Screen& s) -> std::string {
        for (const QPoint end : {QPoint(250, 125), QPoint(300, 125)}) {
            const double c = s.Coverage({200, 75}, end, kGreen);
            if (c < 0.15 || c > 0.85) {
                return "construction line to " + std::to_string(end.x()) + ',' +
                       std::to_string(end.y()) + " covers " + std::to_string(c) + " of its columns";
            }
        }
        return {};
    });
    EXPECT_EQ(dotted, "");
    ExpectStillRunning();
}

TEST_F(OpticaWindow, LensFocusAndAxisFollowADragWithAnyButton)
{
    // Lens to x 350 with the right button: d 250, f 100, image at x 516.7 with
    // its tip at y 208.
    ASSERT_EQ(optica_->Drag(3, Path({300, 250}, {350, 250}, 10)), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("lens moved", 350, 100, kBrown),
                  NothingNear("lens gone from x 300", 300, 100, kBrown),
                  PixelNear("right focal tick moved", 450, 171, kBlack),
                  PixelNear("image moved", 517, 195, kRed),
                  NothingNear("image gone from x 500", 500, 200, kRed),
              }),
              "");

    // Focal point from x 450 to 430: f 80, d 250, image at x 467.6, tip y 190.
    ASSERT_EQ(optica_->Drag(1, Path({450, 250}, {430, 250}, 5)), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("right focal tick moved", 430, 171, kBlack),
                  PixelNear("left focal tick moved", 270, 179, kBlack),
                  PixelNear("image moved", 468, 185, kRed),
              }),
              "");

    // Axis down to y 200 with the middle button; the object keeps its height.
    ASSERT_EQ(optica_->Drag(2, Path({150, 175}, {150, 200}, 5)), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("axis moved", 50, 200, kBlack),
                  NothingNear("axis gone from y 175", 50, 175, kBlack),
                  PixelNear("object stem follows", 100, 180, kBlue),
                  NothingNear("object tip moved down", 100, 130, kBlue),
              }),
              "");
    ExpectStillRunning();
}

TEST_F(OpticaWindow, HoverShowsTheHintAndLeavingTheHandleRemovesIt)
{
    const QRect hintArea(305, 255, 180, 30);
    ASSERT_EQ(optica_->MoveTo(300, 250), "");
    EXPECT_EQ(optica_->WaitFor({{"hint beside the pointer on the lens", hintArea, kRed, 30}}), "");
    ASSERT_EQ(optica_->MoveTo(450, 290), "");
    EXPECT_EQ(optica_->WaitFor({{"hint gone", hintArea, kRed, 0, 0},
                                NothingNear("no hint at the new place", 470, 305, kRed)}),
              "");
    ExpectStillRunning();
}

TEST_F(OpticaWindow, MenuAccessKeysToggleTheGridAndTheRays)
{
    ASSERT_EQ(optica_->Focus(), "");
    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+o"), QStringLiteral("t")}), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("vertical grid line", 25, 110, kGrey),
                  PixelNear("horizontal grid line", 40, 250, kGrey),
                  NothingNear("between grid lines", 37, 110, kGrey),
                  PixelNear("axis over the grid", 50, 175, kBlack),
              }),
              "");

    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+o"), QStringLiteral("f")}), "");
    EXPECT_EQ(optica_->WaitFor({
                  NothingNear("no central ray", 200, 150, kGreen),
                  NothingNear("no parallel ray", 200, 125, kGreen),
                  PixelNear("image still drawn", 500, 200, kRed),
                  PixelNear("grid still on", 25, 110, kGrey),
              }),
              "");

    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+o"), QStringLiteral("t"), QStringLiteral("alt+o"),
                             QStringLiteral("f")}),
              "");
    EXPECT_EQ(optica_->WaitFor(DefaultScene()), "");
    ExpectStillRunning();
}

// "Escena" by keys and by mouse: the save dialog answered as a user does, by
// typing a path, and the saved picture is what the window shows.
TEST_F(OpticaWindow, EscenaSavesThePictureAndTheVectorPictureWhereTheDialogSays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(optica_->WaitFor(DefaultScene()), "");
    const Screen window = optica_->Shot();

    ASSERT_EQ(optica_->Focus(), "");
    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+e"), QStringLiteral("d")}), "");
    // The proposed name is selected: typing replaces it, and the suffix comes by itself.
    const QString png = folder.filePath(QStringLiteral("by-keys.png"));
    ASSERT_EQ(SaveAs(*optica_, QStringLiteral("Desa la imatge"),
                     folder.filePath(QStringLiteral("by-keys")), png),
              "");
    EXPECT_EQ(PictureMatchesScreen(QImage(png), window), "");

    // By mouse: the menu's third title, then its third line.
    ASSERT_EQ(optica_->WaitFor(DefaultScene()), "");
    const std::vector<std::pair<int, int>> titles = MenuTitles(optica_->Shot());
    ASSERT_EQ(titles.size(), 3U) << "the titles Opcions, Eines and Escena";
    const int left = titles[2].first;
    ASSERT_EQ(optica_->Click({(titles[2].first + titles[2].second) / 2, -10}), "");
    std::vector<std::pair<int, int>> lines;
    ASSERT_EQ(optica_->WaitFor([&](const Screen& s) -> std::string {
        lines = MenuLines(s, left);
        return lines.size() == 4 ? "" : std::to_string(lines.size()) + " lines in the menu";
    }),
              "");
    ASSERT_EQ(optica_->Click({left + 40, (lines[2].first + lines[2].second) / 2}), "");
    QFile svg(folder.filePath(QStringLiteral("by-mouse.svg")));
    ASSERT_EQ(SaveAs(*optica_, QStringLiteral("Desa la imatge vectorial"),
                     folder.filePath(QStringLiteral("by-mouse")), svg.fileName()),
              "");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<?xml")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();

    // Back to the bench as it was, the dialogs gone.
    EXPECT_EQ(optica_->WaitFor(DefaultScene()), "");
    ExpectStillRunning();
}

// An exercise opened from a link: the image hidden, the marker put by the
// mouse, a worksheet saved without either, a fixed lens that a drag leaves
// where it is, then Comprova from the menu by its keys.
TEST_F(OpticaWindow, AnExerciseLinkHidesTheImageUntilComprova)
{
    constexpr Colour kPurple{160, 0, 160};
    optica_.reset();
    optica_ = std::make_unique<OpticaSession>(
        *display_, QStringLiteral(OPTICA_BINARY), 1,
        QStringList{QStringLiteral("v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&trama=0&"
                                   "feixos=1&prediccio=1&fixat=lent,focal")});
    optica_->RoomBelowTheBench();
    ASSERT_EQ(optica_->Launch(), "");
    // Under the bench, the verdict's line: empty until Comprova.
    const QRect verdictLine(0, 318, 563, 26);
    ASSERT_EQ(optica_->WaitFor({
                  PixelNear("lens", 300, 250, kBrown),
                  PixelNear("object stem", 100, 150, kBlue),
                  {"no image", QRect(480, 170, 40, 70), kRed, 0, 0},
                  {"no rays", QRect(150, 100, 300, 140), kGreen, 0, 0},
                  {"no verdict yet", verdictLine, kBlack, 0, 0},
              }),
              "");

    // The fixed lens stays where it is (the press grabs no handle: it puts
    // the marker down and the drag takes it along).
    ASSERT_EQ(optica_->Drag(1, Path({300, 100}, {340, 100}, 8)), "");
    ASSERT_EQ(optica_->WaitFor({NothingNear("no lens moved", 340, 250, kBrown),
                                PixelNear("lens", 300, 250, kBrown)}),
              "");

    ASSERT_EQ(optica_->Click({495, 232}), "");
    ASSERT_EQ(optica_->WaitFor({PixelNear("the marker's centre", 495, 232, kPurple),
                                {"no image", QRect(480, 170, 40, 70), kRed, 0, 0}}),
              "");

    // The worksheet: the bench without the image and without the marker.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(optica_->Focus(), "");
    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+e"), QStringLiteral("d")}), "");
    const QString png = folder.filePath(QStringLiteral("worksheet.png"));
    ASSERT_EQ(SaveAs(*optica_, QStringLiteral("Desa la imatge"),
                     folder.filePath(QStringLiteral("worksheet")), png),
              "");
    const QImage worksheet = QImage(png).convertToFormat(QImage::Format_RGB32);
    int red = 0, purple = 0, blue = 0;
    for (int y = 0; y < worksheet.height(); ++y) {
        for (int x = 0; x < worksheet.width(); ++x) {
            const QRgb c = worksheet.pixel(x, y);
            red += c == qRgb(128, 0, 0) ? 1 : 0;
            purple += c == qRgb(160, 0, 160) ? 1 : 0;
            blue += c == qRgb(0, 0, 128) ? 1 : 0;
        }
    }
    EXPECT_EQ(red, 0) << "the image in the worksheet";
    EXPECT_EQ(purple, 0) << "the marker in the worksheet";
    EXPECT_GT(blue, 0) << "no object in the worksheet";

    // Comprova: the image and the rays, the marker still there.
    ASSERT_EQ(optica_->WaitFor({PixelNear("the marker's centre", 495, 232, kPurple)}), "");
    ASSERT_EQ(optica_->Focus(), "");
    ASSERT_EQ(optica_->Keys({QStringLiteral("alt+i"), QStringLiteral("c")}), "");
    EXPECT_EQ(optica_->WaitFor({
                  PixelNear("image stem", 500, 200, kRed),
                  PixelNear("central ray", 200, 150, kGreen),
                  PixelNear("the marker's centre", 495, 232, kPurple),
                  {"the verdict written under the bench", verdictLine, kBlack, 100},
              }),
              "");
    ExpectStillRunning();
}

TEST_F(OpticaWindow, SortirEndsTheProgram)
{
    ASSERT_EQ(optica_->WaitFor(DefaultScene()), "");
    ExitThroughTheMenu();
}

// Thousands of drag moves, many far outside the window, then the same scene
// again, a program that still answers, a resident size that did not grow and,
// in a sanitized build, no leak at exit.
TEST_F(OpticaWindow, StaysResponsiveAndBoundedUnderThousandsOfDragMoves)
{
    std::mt19937 random(20240611);
    int moves = 0;
    // Far right of and below the window, and at the screen's top and left edges.
    std::uniform_int_distribution<int> farX(-50, 1000);
    std::uniform_int_distribution<int> farY(-50, 740);
    const auto round = [&](QPoint handle, int count) {
        std::vector<QPoint> path{handle};
        for (int i = 0; i < count; ++i) {
            path.emplace_back(farX(random), farY(random));
        }
        path.push_back(handle);  // back where it started: the scene is the default again
        moves += static_cast<int>(path.size()) - 1;
        ASSERT_EQ(optica_->Drag(1, path), "");
    };
    const auto cycle = [&] {
        round({100, 150}, 500);  // object
        round({150, 175}, 300);  // axis
        round({300, 250}, 200);  // lens
    };

    cycle();  // warm-up: fonts, caches and the backing store settle
    ASSERT_EQ(optica_->WaitFor(DefaultScene(), 60'000), "");
    const long before = optica_->ResidentKiB();
    for (int i = 0; i < 3; ++i) {
        cycle();
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_EQ(optica_->WaitFor(DefaultScene(), 60'000), "");
    const long after = optica_->ResidentKiB();
    std::printf("%d drag moves; resident KiB %ld after the warm-up, %ld at the end\n", moves,
                before, after);
    ASSERT_GT(before, 0);
#ifdef OPTICA_E2E_SANITIZED
    // The sanitizer's allocator keeps growing slowly on its own; leaks are left
    // to the leak check at exit.
    constexpr long kMarginKiB = 16 * 1024;
#else
    constexpr long kMarginKiB = 4 * 1024;
#endif
    EXPECT_LT(after - before, kMarginKiB)
        << "resident KiB before " << before << ", after " << after;
    ExitThroughTheMenu();
}

// With no display in the environment, Qt decides from its own options: where
// no platform opens, the program ends at once and says why in its own words
// and Qt's; its help and a bad link are told as anywhere.
TEST(OpticaWithoutADisplay, EndsAtOnceAndSaysWhyUnlessQtsOptionsNameAPlatform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    const struct {
        const char* what;
        QStringList args;
        int status;
        std::vector<const char*> says;  // on standard output for status 0, else on standard error
    } cases[] = {
        {"nothing", {}, 1, {"no s'ha pogut obrir cap finestra", "xvfb-run -a optica", "xcb"}},
        {"a platform that is none",
         {"-platform", "capdaquestes"},
         1,
         {"no s'ha pogut obrir cap finestra", "capdaquestes"}},
        {"help", {"--help"}, 0, {"Ús: optica [ENLLAÇ]"}},
        {"a bad link", {"v=1&objecte=300"}, 2, {"No s'ha pogut obrir l'escena de l'enllaç"}},
        // Qt opens its offscreen platform, takes its options out, and leaves
        // the program's own: an unknown one.
        {"the offscreen platform",
         {"-platform", "offscreen", "-style", "fusion", "--trama"},
         2,
         {"no es coneix l'opció «--trama»"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = e2e::Run(env, QStringLiteral(OPTICA_BINARY), c.args);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, c.status);
        const QString said = QString::fromUtf8(c.status == 0 ? r.out : r.err);
        for (const char* words : c.says) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << said.toStdString();
        }
    }
}

// The display named by Qt's options alone, as on a machine whose session sets
// none: the window opens there.
TEST_F(OpticaWindow, OpensOnTheDisplayThatQtsOptionsName)
{
    optica_.reset();
    optica_ = std::make_unique<OpticaSession>(*display_, QStringLiteral(OPTICA_BINARY));
    optica_->DisplayByOptions();
    ASSERT_EQ(optica_->Launch(), "");
    ExpectStillRunning();
}

class OpticaWindowAtScaleTwo : public OpticaWindow {
protected:
    void SetUp() override { Launch(2); }
};

TEST_F(OpticaWindowAtScaleTwo, DrawsEveryClientPixelAsTwoByTwoDevicePixels)
{
    // The start-up launch found the axis at device row 350 and a menu bar of
    // the height that the window's geometry leaves over.
    EXPECT_EQ(optica_->WindowSize().width(), 2 * kClientWidth);
    EXPECT_GT(optica_->WindowSize().height(), 2 * kClientHeight);
    EXPECT_EQ(optica_->WaitFor([](const Screen& s) -> std::string {
        // Within the 1024 device pixels of the screen's width.
        for (const int x : {40, 180, 700, 900}) {
            if (s.At(x, 349) == kBlack || s.At(x, 350) != kBlack || s.At(x, 351) != kBlack ||
                s.At(x, 352) == kBlack) {
                return "the axis is not device rows 350 and 351 at x " + std::to_string(x);
            }
        }
        // The lens, client column 300.
        if (s.At(599, 200) == kBrown || s.At(600, 200) != kBrown || s.At(601, 200) != kBrown ||
            s.At(602, 200) == kBrown) {
            return "the lens is not device columns 600 and 601";
        }
        return {};
    }),
              "");
    ExpectStillRunning();
}

}  // namespace
}  // namespace optica::e2e

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
