// The exercise in the window: the prediction's marker by the mouse and the
// keys, Comprova by the menu and by Enter, the worksheet picture, and the
// handles a link fixes.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "bench/prediction_verdict.h"
#include "bench/scene_link.h"
#include "drawing/scene_svg.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/scene_clipboard.h"
#include "shell/scene_picture.h"

namespace optica {
namespace {

constexpr QRgb kImageRed = qRgb(128, 0, 0);
constexpr QRgb kMarkerPurple = qRgb(160, 0, 160);

// Pixels of the colour in a picture.
int CountOf(const QImage& picture, QRgb colour)
{
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            n += p.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

class ExerciseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    BenchView& view() { return form.benchView(); }
    // The verdict's line, made with the first Predicció.
    const QLabel& Line()
    {
        EXPECT_NE(form.verdictLine(), nullptr);
        return *form.verdictLine();
    }
    QImage Shown() { return view().grab().toImage(); }
    QImage Picture()
    {
        return ScenePicture(form.bench(), form.exercise(), view().services(), view());
    }
    void Click(QPoint at)
    {
        QTest::mousePress(&view(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, at);
    }
    QAccessibleInterface* Child(int index)
    {
        return QAccessible::queryAccessibleInterface(&view())->child(index);
    }

    Form1 form;
};

TEST_F(ExerciseWindow, AMarkerPlacedByTheMouseAndCheckedByComprova)
{
    // The start-up scene: a real image, its tip at (500, 225).
    ASSERT_GT(CountOf(Shown(), kImageRed), 0);
    EXPECT_EQ(form.verdictLine(), nullptr) << "the window as it always was";
    form.mnuPrediccio().trigger();
    QCoreApplication::processEvents();  // the window grows once the menu has closed
    EXPECT_EQ(CountOf(Shown(), kImageRed), 0) << "the image gives the answer away";

    // A press away from every handle puts the marker; a drag moves it.
    QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(470, 260));
    QTest::mouseMove(&view(), QPoint(490, 230));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(490, 230));
    ASSERT_TRUE(form.exercise().prediction.marker.has_value());
    EXPECT_EQ(*form.exercise().prediction.marker, (BenchPoint{490, 230}));
    EXPECT_EQ(form.bench().ObjectX, 100) << "no handle moved";
    const QImage before = Shown();
    EXPECT_GT(CountOf(before, kMarkerPurple), 0);
    EXPECT_EQ(CountOf(before, kImageRed), 0);

    // The worksheet: neither the image nor the marker.
    const QImage worksheet = Picture();
    EXPECT_EQ(CountOf(worksheet, kImageRed), 0);
    EXPECT_EQ(CountOf(worksheet, kMarkerPurple), 0);
    // Nor do the vector worksheet's words.
    EXPECT_EQ(SceneSvg(form.bench(), form.Options(), form.exercise()).find("Imatge real"),
              std::string::npos);

    QSignalSpy told(&view(), &BenchView::SceneChanged);
    ASSERT_TRUE(form.mnuComprova().isVisible());
    const QSize predicting = form.size();
    form.mnuComprova().trigger();
    ASSERT_FALSE(told.isEmpty());
    const QString verdict = told.last().at(0).toString();
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("La predicció és a "))) << verdict.toStdString();
    // Written under the bench too, for every student to read, in the room
    // Predicció made: neither the bench nor the window changes size.
    EXPECT_TRUE(Line().isVisible());
    EXPECT_EQ(Line().text(), verdict);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().size(), QSize(563, 316));
    EXPECT_EQ(form.size(), predicting);
    const QImage after = Shown();
    EXPECT_GT(CountOf(after, kImageRed), 0);
    EXPECT_GT(CountOf(after, kMarkerPurple), 0);
    EXPECT_NE(SceneSvg(form.bench(), form.Options(), form.exercise()).find("Imatge real"),
              std::string::npos);
    const QImage answer = Picture();
    EXPECT_GT(CountOf(answer, kImageRed), 0);
    EXPECT_GT(CountOf(answer, kMarkerPurple), 0);

    // The link carries the prediction and the marker.
    const std::string link = ClipboardLinkText(form.bench(), form.Options(), form.exercise());
    EXPECT_NE(link.find("prediccio=1"), std::string::npos) << link;
    EXPECT_NE(link.find("marca=490,230"), std::string::npos) << link;

    // Predicció off: today's bench and link again.
    form.mnuPrediccio().trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Line().isHidden());
    EXPECT_EQ(CountOf(Shown(), kMarkerPurple), 0);
    EXPECT_EQ(ClipboardLinkText(form.bench(), form.Options(), form.exercise()).rfind("#v=1&", 0),
              0U);

    // On again: a new prediction, the image hidden until the next Comprova.
    form.mnuPrediccio().trigger();
    EXPECT_EQ(CountOf(Shown(), kImageRed), 0);
    EXPECT_GT(CountOf(Shown(), kMarkerPurple), 0) << "the marker stays where it was";
}

TEST_F(ExerciseWindow, PredictionMakesRoomForTheVerdictUnderTheBenchAndTakesItBack)
{
    const QSize today = form.size();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        form.mnuPrediccio().trigger();
        const QSize window = today + QSize(0, on ? Line().height() : 0);
        // Grown once the menu that asked has closed, as for the strip.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == window; }));
        EXPECT_EQ(view().size(), QSize(563, 316));
        EXPECT_EQ(Line().isVisible(), on);
        if (on) {
            EXPECT_EQ(Line().geometry(),
                      QRect(0, view().geometry().bottom() + 1, form.width(), Line().height()));
        }
        EXPECT_TRUE(Line().text().isEmpty()) << "nothing to read before Comprova";
        EXPECT_EQ(Line().focusPolicy(), Qt::NoFocus);
    }
    // The longest verdict fits its room at the window's width.
    BenchState virtualImage;
    InitBench(virtualImage);
    virtualImage.ObjectX = 238;
    const QString longest =
        QString::fromStdString(PredictionVerdict(virtualImage, BenchPoint{2e9, 300}, false));
    const QLabel& line = Line();
    const QRect room = line.contentsRect().adjusted(line.margin() + line.indent(), line.margin(),
                                                    -line.margin(), -line.margin());
    EXPECT_LE(line.fontMetrics()
                  .boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)), Qt::TextWordWrap,
                                longest)
                  .height(),
              room.height())
        << longest.toStdString();
}

TEST_F(ExerciseWindow, TheVerdictStaysUntilAChangeOfTheBenchStartsANewPrediction)
{
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"the object dragged",
         [&] {
             QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(100, 160));
             QTest::mouseMove(&view(), QPoint(90, 160));
             // Gone while the drag goes on, with the image.
             EXPECT_TRUE(Line().text().isEmpty());
             QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(90, 160));
         }},
        {"the marker dragged", [&] { Click(QPoint(480, 240)); }},
        {"an arrow on the lens",
         [&] {
             view().FocusHandle(Handle::Lens);
             QTest::keyClick(&view(), Qt::Key_Left);
         }},
        {"a screen reader's value",
         [&] {
             Child(static_cast<int>(OrderOf(Handle::Focus)))
                 ->valueInterface()
                 ->setCurrentValue(410.0);
         }},
        {"Predicció off and on",
         [&] {
             form.mnuPrediccio().trigger();
             form.mnuPrediccio().trigger();
         }},
    };
    form.mnuPrediccio().trigger();
    Click(QPoint(490, 230));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        view().setFocus();
        form.mnuComprova().trigger();
        const QString verdict = Line().text();
        ASSERT_FALSE(verdict.isEmpty());
        // A move that changes nothing keeps it: the pointer over the bench.
        QTest::mouseMove(&view(), QPoint(20, 20));
        QTest::keyClick(&view(), Qt::Key_Tab);
        EXPECT_EQ(Line().text(), verdict);
        change.make();
        EXPECT_FALSE(form.exercise().prediction.checked);
        EXPECT_TRUE(Line().text().isEmpty());
        EXPECT_TRUE(Line().isVisible()) << "its room stays";
    }
}

TEST_F(ExerciseWindow, TabReachesTheMarkerAsASixthHandleAndEnterChecks)
{
    const auto tabsToMarker = [&] {
        view().setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(&view(), Qt::Key_Tab);
        }
    };
    tabsToMarker();
    EXPECT_EQ(view().FocusedHandle(), std::nullopt) << "five handles, then the bench again";

    form.mnuPrediccio().trigger();
    tabsToMarker();
    ASSERT_EQ(view().FocusedHandle(), Handle::Marker);
    EXPECT_EQ(Child(5)->text(QAccessible::Name), QStringLiteral("Marca de la predicció"));
    // The first arrow puts it at the lens' centre, then it moves by a pixel,
    // or ten with Shift.
    QTest::keyClick(&view(), Qt::Key_Right);
    ASSERT_TRUE(form.exercise().prediction.marker.has_value());
    const BenchPoint placed = *form.exercise().prediction.marker;
    QTest::keyClick(&view(), Qt::Key_Right);
    QTest::keyClick(&view(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(*form.exercise().prediction.marker, (BenchPoint{placed.x + 1, placed.y + 10}));

    QSignalSpy told(&view(), &BenchView::SceneChanged);
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_TRUE(form.exercise().prediction.checked);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().at(0).toString().startsWith(QStringLiteral("La predicció")));

    // Predicció off while the marker has the focus: the focus goes to the bench.
    form.mnuPrediccio().trigger();
    EXPECT_EQ(view().FocusedHandle(), std::nullopt);
}

TEST_F(ExerciseWindow, AHandleALinkFixesMovesByNoInputAndSaysSo)
{
    SceneSetup setup = ReadSceneLink(
                           "v=2&objecte=100&alcada=50&lent=300&focal=100&eix=175&"
                           "trama=0&feixos=1&fixat=lent")
                           .setup.value_or(SceneSetup{});
    ASSERT_TRUE(setup.fixed.lens);
    form.Open(setup);
    view().repaint();

    // Mouse.
    QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(300, 100));
    QTest::mouseMove(&view(), QPoint(340, 100));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(340, 100));
    EXPECT_EQ(form.bench().LensX, 300);
    // Keys.
    view().FocusHandle(Handle::Lens);
    QTest::keyClick(&view(), Qt::Key_Right);
    EXPECT_EQ(form.bench().LensX, 300);
    // A screen reader.
    QAccessibleInterface* lens = Child(static_cast<int>(OrderOf(Handle::Lens)));
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(lens->state().readOnly);
    EXPECT_TRUE(lens->text(QAccessible::Value).endsWith(QStringLiteral(", fixat")))
        << lens->text(QAccessible::Value).toStdString();
    lens->valueInterface()->setCurrentValue(360.0);
    EXPECT_EQ(form.bench().LensX, 300);

    // The others as always, and the copied link keeps the lock.
    QAccessibleInterface* object = Child(static_cast<int>(OrderOf(Handle::Object)));
    EXPECT_FALSE(object->state().readOnly);
    object->valueInterface()->setCurrentValue(120.0);
    EXPECT_EQ(form.bench().ObjectX, 120);
    const std::string link = ClipboardLinkText(form.bench(), form.Options(), form.exercise());
    EXPECT_NE(link.find("fixat=lent"), std::string::npos) << link;
}

}  // namespace
}  // namespace optica
