/*
 * Drives the real main window and checks its size, menus, toggles, full screen, font and exit. The
 * fixture shows a new Form1 and waits until it is exposed, while the tests about the time before
 * showing build their own form. Items are worked through their QAction, whose slots run within the
 * call, and the tests then read the marks, the view's services, the options and the bench, which
 * have to agree. The window's growth for the strip comes later, so that test waits for it.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "bench/client_area.h"
#include "bench/scene_link.h"
#include "drawing/menu_options.h"
#include "paint_counter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"
#include "shell/scene_picture.h"

namespace optica {
namespace {

using test::PaintCounter;

// GoogleTest builds a new fixture for each test, so marks, sizes and bench changes do not leak
// from one to the next.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        // A failed ASSERT in SetUp skips the test body, so no test counts paints or reads sizes on
        // a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    Form1 form;
};

TEST_F(Form1Test, WindowHasItsCaptionAndClientArea)
{
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Òptica geomètrica - Lent convergent"));
    EXPECT_EQ(form.benchView().size(), QSize(563, 316));
    EXPECT_EQ(form.centralWidget(), &form.benchView());
}

TEST(Form1Sizing, ClientAreaKeepsItsSizeWhenTheMenuBarGrowsBeforeShow)
{
    // A style may make the menu bar taller when it polishes it at show (the
    // Windows style adds a pixel); the bench must not pay for it.
    Form1 form;
    // Taken before the font grows, to prove below that the bar really asks for more height;
    // without that the test could pass while trying nothing.
    const int constructedBarHeight = form.menuBar()->sizeHint().height();
    QFont larger = form.menuBar()->font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    form.menuBar()->setFont(larger);
    ASSERT_GT(form.menuBar()->sizeHint().height(), constructedBarHeight);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.benchView().size(), QSize(563, 316));
    // The window takes up the taller bar: its height is 316 plus whatever the bar ended up with,
    // and its width stays 563.
    EXPECT_EQ(form.size(), QSize(563, 316 + form.menuBar()->height()));
}

TEST(Form1Start, BenchHasItsDefaultsBeforeTheFirstPaint)
{
    Form1 fresh;  // never shown
    EXPECT_EQ(fresh.bench().LensX, 300);
    EXPECT_EQ(fresh.bench().FocalLength, 100);
    // ImageX is an optional and still empty here, so code that runs ahead of the first paint must
    // allow for no value.
    EXPECT_FALSE(fresh.bench().ImageX.has_value());
}

// A row of an expected menu. A separator is a row of its own with an empty caption, since
// QMenu::actions() lists it among the items.
struct Item {
    const char* caption;
    bool separator;
    bool checkable;
    bool checked;
};

void ExpectItems(const QMenu& menu, const std::vector<Item>& expected)
{
    const QList<QAction*> items = menu.actions();
    // A wrong count leaves this helper at once, so the loop cannot index past the end of expected.
    ASSERT_EQ(static_cast<std::size_t>(items.size()), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const Item& want = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(want.caption));
        EXPECT_EQ(items[i]->isSeparator(), want.separator);
        EXPECT_EQ(items[i]->isCheckable(), want.checkable);
        EXPECT_EQ(items[i]->isChecked(), want.checked);
    }
}

// The access key of a caption: the letter after its '&', lower case.
QChar AccessKey(const QString& caption)
{
    // "E&ines" gives 'i' and "Punts 2&F" gives 'f'. A caption with no '&', or with nothing after
    // it, gives a null QChar, which the caller takes as a missing key.
    const qsizetype at = caption.indexOf('&');
    return at < 0 || at + 1 >= caption.size() ? QChar() : caption[at + 1].toLower();
}

TEST_F(Form1Test, MenuBarHasItsMenusAndTheirItemsInOrder)
{
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "&Opcions");
    EXPECT_EQ(bar[0]->menu(), &form.mnuOpcions());
    EXPECT_EQ(bar[1]->text(), "E&ines");
    EXPECT_EQ(bar[1]->menu(), &form.mnuEines());
    EXPECT_EQ(bar[2]->text(), "&Escena");
    EXPECT_EQ(bar[2]->menu(), &form.mnuEscena());

    ExpectItems(form.mnuOpcions(), {
                                       {"&Trama", false, true, false},
                                       {"&Feixos de llum", false, true, true},
                                       {"", true, false, false},
                                       {"&Sortir", false, false, false},
                                   });
    // The separator holds index 2, which is why Sortir is at 3.
    const QList<QAction*> opcions = form.mnuOpcions().actions();
    EXPECT_EQ(opcions[0], &form.mnuTrama());
    EXPECT_EQ(opcions[1], &form.mnuFeixos());
    EXPECT_EQ(opcions[3], &form.mnuSortir());
    EXPECT_TRUE(opcions[3]->shortcut().isEmpty());

    // actions() lists hidden items too, so Comprova has its row although it does not show yet.
    ExpectItems(form.mnuEines(), {
                                     {"&Mesures", false, true, false},
                                     {"&Tercer raig", false, true, false},
                                     {"Punts 2&F", false, true, false},
                                     {"&Predicció", false, true, false},
                                     {"&Comprova", false, false, false},
                                 });
    const QList<QAction*> eines = form.mnuEines().actions();
    EXPECT_EQ(eines[0], &form.mnuMesures());
    EXPECT_EQ(eines[1], &form.mnuTercer());
    EXPECT_EQ(eines[2], &form.mnuPunts());
    EXPECT_EQ(eines[3], &form.mnuPrediccio());
    EXPECT_EQ(eines[4], &form.mnuComprova());
    // Comprova shows only while a prediction is under way.
    EXPECT_FALSE(form.mnuComprova().isVisible());
    // Triggered twice, so Comprova is seen to appear and to go again, and the prediction is off
    // for the rest of the test.
    form.mnuPrediccio().trigger();
    EXPECT_TRUE(form.mnuComprova().isVisible());
    form.mnuPrediccio().trigger();
    EXPECT_FALSE(form.mnuComprova().isVisible());

    ExpectItems(form.mnuEscena(), {
                                      {"&Copia l'enllaç", false, false, false},
                                      {"&Desa la imatge…", false, false, false},
                                      {"Desa la imatge &vectorial…", false, false, false},
                                      {"&Pantalla completa", false, true, false},
                                  });
    const QList<QAction*> escena = form.mnuEscena().actions();
    EXPECT_EQ(escena[0], &form.mnuCopia());
    EXPECT_EQ(escena[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(escena[1], &form.mnuDesa());
    EXPECT_EQ(escena[2], &form.mnuDesaVectorial());
    EXPECT_EQ(escena[3], &form.mnuPantalla());
}

TEST_F(Form1Test, NoTwoMenusAndNoTwoItemsOfAMenuShareAnAccessKey)
{
    // The bar's captions form one list and each menu another, because a key has to be unique only
    // among the items offered together: Predicció and Pantalla completa may both use 'p', being in
    // different menus.
    std::vector<QList<QAction*>> lists{form.menuBar()->actions()};
    for (QAction* menu : form.menuBar()->actions()) {
        lists.push_back(menu->menu()->actions());
    }
    for (const QList<QAction*>& actions : lists) {
        QString keys;
        for (const QAction* action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            // AccessKey lowers the letter, so 'F' and 'f' count as the same key.
            const QChar key = AccessKey(action->text());
            SCOPED_TRACE(action->text().toStdString());
            ASSERT_FALSE(key.isNull()) << "no access key";
            EXPECT_FALSE(keys.contains(key)) << "access key taken twice";
            keys += key;
        }
    }
}

TEST_F(Form1Test, EachToggleFlipsItsMarkAndRedrawsAtOnce)
{
    for (QAction* item : {&form.mnuTrama(), &form.mnuFeixos(), &form.mnuMesures(),
                          &form.mnuTercer(), &form.mnuPunts(), &form.mnuPrediccio()}) {
        SCOPED_TRACE(item->text().toStdString());
        const bool before = item->isChecked();
        // Made anew for each item and before the trigger, so its count starts from zero and takes
        // in this item's paints alone.
        PaintCounter paints(form.benchView());
        item->trigger();
        // The redraw is synchronous: no event loop turn in between.
        EXPECT_EQ(paints.count, 1);
        EXPECT_EQ(item->isChecked(), !before);
        // The second trigger also puts the mark back, so the next item starts from the start-up
        // state.
        item->trigger();
        EXPECT_EQ(paints.count, 2);
        EXPECT_EQ(item->isChecked(), before);
    }
}

TEST_F(Form1Test, EachItemIsItsOptionForTheDrawingAndTheScene)
{
    for (const MenuOption option : AllMenuOptions) {
        SCOPED_TRACE(static_cast<int>(option));
        QAction& item = form.Item(option);
        SceneOptions expected;  // as at start
        ASSERT_EQ(item.isChecked(), MarkOf(expected, option));
        // setChecked emits toggled but not triggered, so the option has to follow the mark itself
        // and not only a click on the item.
        item.setChecked(!item.isChecked());
        // MarkOf gives a reference, so this writes the new mark into expected. Comparing the whole
        // of Options() then shows that no other option moved with it.
        MarkOf(expected, option) = item.isChecked();
        EXPECT_EQ(form.benchView().services().IsChecked(option), item.isChecked());
        EXPECT_EQ(form.Options(), expected);
        // Undone because expected starts from the defaults in each round and differs from them in
        // one mark.
        item.setChecked(!item.isChecked());
    }
}

TEST_F(Form1Test, MesuresGrowsTheClientAreaByTheStripAndShrinksItBack)
{
    const QSize window = form.size();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        form.mnuMesures().trigger();
        const int height = shown ? 316 + StripHeight : 316;
        // The window is resized after the trigger has returned, so the new height is waited for
        // before the sizes are compared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.benchView().height() == height; }));
        EXPECT_EQ(form.benchView().size(), QSize(563, height));
        EXPECT_EQ(form.size(), window + QSize(0, shown ? StripHeight : 0));
        // The copied picture holds the strip too.
        const QImage picture = ScenePicture(form.bench(), form.exercise(),
                                            form.benchView().services(), form.benchView());
        // The picture has four times the view's size each way: 2252 by 1264 without the strip.
        EXPECT_EQ(picture.size(), QSize(563, height) * 4);
    }
}

// The bench's child of the role, if it has one.
QAccessibleInterface* ChildOfRole(QAccessibleInterface& bench, QAccessible::Role role)
{
    // Gives the first match in child order and passes over null children; nullptr means that no
    // child has the role.
    for (int i = 0; i < bench.childCount(); ++i) {
        if (QAccessibleInterface* c = bench.child(i); c != nullptr && c->role() == role) {
            return c;
        }
    }
    return nullptr;
}

TEST_F(Form1Test, TheStripIsATextOfTheBenchForScreenReadersWhileItShows)
{
    QAccessibleInterface* bench = QAccessible::queryAccessibleInterface(&form.benchView());
    EXPECT_EQ(ChildOfRole(*bench, QAccessible::StaticText), nullptr);
    form.mnuMesures().trigger();
    QAccessibleInterface* strip = ChildOfRole(*bench, QAccessible::StaticText);
    ASSERT_NE(strip, nullptr);
    // Indexes start at 0 and the handles take 0 to 4. The strip comes after them, so showing it
    // does not shift a handle's index.
    EXPECT_EQ(bench->indexOfChild(strip), 5) << "after the five handles";
    EXPECT_EQ(strip->parent(), bench);
    // The start-up scene's numbers, as the strip draws them and a voice reads them.
    const QString text = strip->text(QAccessible::Name);
    // These lengths work out at 25 pixels to the centimetre: the object is 200 pixels from the
    // lens, so s is -8,0, the focal length of 100 gives 4,0 and the height of 50 gives 2,0. At
    // twice the focal length the image is as far away, as large and upside down, hence beta -1,00.
    for (const char* number :
         {"s igual a menys 8,0 centímetres", "s prima igual a 8,0 centímetres",
          "f prima igual a 4,0 centímetres", "y igual a 2,0 centímetres",
          "y prima igual a menys 2,0 centímetres", "beta igual a menys 1,00"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(number)))
            << number << " in " << text.toStdString();
    }
    // Hidden with the image during a prediction.
    form.mnuPrediccio().trigger();
    // The strip fetched earlier is asked again, so its text has to be made from the current state
    // and not kept from when it appeared.
    EXPECT_FALSE(strip->text(QAccessible::Name).contains(QString::fromUtf8("s prima igual a 8,0")));
    form.mnuPrediccio().trigger();
    form.mnuMesures().trigger();
    EXPECT_EQ(ChildOfRole(*bench, QAccessible::StaticText), nullptr);
}

TEST_F(Form1Test, ToggleLeavesBenchAndCursorAlone)
{
    form.benchView().services().SetMousePointer(MousePointer::SizeWE);
    // A copy taken before the toggle, to hold against the bench afterwards. The pointer is set to
    // a shape other than the default first, so a reset by the toggle would show.
    const BenchState before = form.bench();
    form.mnuTrama().trigger();
    const BenchState& after = form.bench();
    EXPECT_EQ(after.LensX, before.LensX);
    EXPECT_EQ(after.HintVisible, before.HintVisible);
    EXPECT_EQ(form.benchView().cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(Form1Test, SortirEndsTheEventLoop)
{
    // Queued with a zero delay so that it runs once exec() has started its loop; quitting before
    // that would have no loop to end.
    QTimer::singleShot(0, &form, [this] { form.mnuSortir().trigger(); });
    // A hung exit would block here; a watchdog turns that into a failure, late
    // enough that a slow exit on a loaded machine is not taken for one.
    bool watchdogFired = false;
    QTimer::singleShot(120'000, [&] {
        watchdogFired = true;
        // Exit status 1 makes exec() return something other than 0, so both checks below fail when
        // the watchdog had to step in.
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(watchdogFired);
}

TEST_F(Form1Test, PantallaCompletaScalesTheBenchToTheScreenAndEscapeLeavesIt)
{
    BenchView& view = form.benchView();
    form.mnuPantalla().trigger();
    EXPECT_TRUE(form.isFullScreen());
    EXPECT_TRUE(form.mnuPantalla().isChecked());
    ASSERT_TRUE(view.Fitted());
    // The screen as a window manager would give it; the offscreen platform
    // has none, and a resize of the window would take its full screen away.
    view.resize(1280, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.width() == 1280; }));
    // The smaller of the two ratios sets the scale: 1280 / 563 is about 2.27 and 900 / 316 about
    // 2.85. The bench then fills the width, is about 718 high and leaves about 91 above and below.
    const QPointF corner = view.FromClient({0, 0});
    const QPointF far = view.FromClient({563, 316});
    // As large as the screen holds it, centred, its proportions kept.
    EXPECT_TRUE(qAbs(corner.x()) < 0.5 || qAbs(corner.y()) < 0.5);
    // Equal margins on both sides mean that the two corners add up to the view's size; here x
    // gives 0 + 1280 and y about 91 + 809.
    EXPECT_NEAR(corner.x() + far.x(), view.width(), 1);
    EXPECT_NEAR(corner.y() + far.y(), view.height(), 1);
    EXPECT_NEAR((far.x() - corner.x()) / (far.y() - corner.y()), 563.0 / 316, 1e-9);

    // Drawn scaled: the object's stem in blue where the client's x 100 falls.
    const QImage shown = view.grab().toImage();
    // With the axis at y 175 and a height of 50 the stem runs from 125 to 175, so y 150 falls in
    // its middle.
    const QPoint stem = view.FromClient({100, 150}).toPoint();
    EXPECT_EQ(shown.pixel(stem), qRgb(0, 0, 128));

    // The mouse reaches the handles where they are drawn.
    const QPoint lens = view.FromClient({300, 100}).toPoint();
    const QPoint moved = view.FromClient({320, 100}).toPoint();
    QTest::mousePress(&view, Qt::LeftButton, {}, lens);
    QTest::mouseMove(&view, moved);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, moved);
    // Both points were rounded to whole view pixels, each worth less than half a bench pixel at
    // this scale, so the lens may miss 320 by a fraction.
    EXPECT_NEAR(form.bench().LensX, 320, 1);

    // Sent to the view, not the window; leaving has to undo the window's state, the menu's mark
    // and the view's scaling together.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(form.isFullScreen());
    EXPECT_FALSE(form.mnuPantalla().isChecked());
    EXPECT_FALSE(view.Fitted());
    // Drawn and reached at its own size again, from the top-left corner.
    EXPECT_EQ(view.FromClient({300, 100}), QPointF(300, 100));
}

TEST_F(Form1Test, TextsUseABoldWindowFontOfEightAndAQuarterPoints)
{
    const QFont font = form.benchView().font();
    // pointSizeF is read because pointSize gives whole points and would lose the quarter.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
}

}  // namespace
}  // namespace optica
