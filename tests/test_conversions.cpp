// Conversion commands through a real window: slide setting, face, mode and readings.

#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "model/settings.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using testsupport::makeWindow;
using testsupport::readingsOf;

// Each command starts from the same state (back face, slide at 1234, focus on item 3), so every
// expectation below can only hold if the command itself set it.
TEST(Conversions, EveryCommandSetsItsSlideAndMode)
{
    auto w = makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));  // the face paints where the slide went
    for (size_t i = 0; i < calc::kConversions.size(); ++i) {
        const calc::Conversion& c = calc::kConversions[i];
        // The last command's conversion would refuse a focus outside its cells.
        w->model().setConversion(0);
        w->model().setFace(Face::Back);
        // Setting 1234 before the trigger lets the undo check at the end show that each command
        // keeps the slide's earlier place as its undo point.
        w->model().setPosition(Part::Slide, 1234);
        w->model().setFocusedItem(3);
        ASSERT_EQ(w->model().focusedItem(), 3);
        w->actions().conversions[i]->trigger();
        w->clientArea()->repaint();
        const int32_t expected = calc::conversionSlidePosition(c.f, c.shift);
        EXPECT_EQ(w->model().slidePosition(), expected) << c.code;
        // The slide's scroll bar runs the other way from the model: for the inch-to-mm setting of
        // 2550452, the bar sits at 6300000 − 2550452 = 3749548.
        EXPECT_EQ(w->bars().bar(Part::Slide)->sliderPosition(), 6300000 - expected);
        EXPECT_EQ(w->clientArea()->paintState().paintedSlidePos, expected);
        EXPECT_EQ(w->model().face(), Face::Front);
        EXPECT_EQ(w->model().conversionCode(), c.code);
        EXPECT_EQ(w->model().focusedItem(), 10);
        EXPECT_EQ(testsupport::undoItem(*w), 0);
        EXPECT_EQ(w->model().undoPosition(Part::Slide), 1234);
    }
}

TEST(Conversions, DocumentedSettingsAndReadings)
{
    auto w = makeWindow();
    w->model().setPosition(Part::Cursor, 0);  // hairline on D's 1

    w->actions().conversions[3]->trigger();  // inch to mm
    EXPECT_EQ(w->model().slidePosition(), 2550452);
    calc::ReadoutValues r = readingsOf(*w);
    EXPECT_NEAR(r[11], 1.0, 1e-9);
    // The tolerances are half a unit in each value's sixth significant figure: 25.4000 gives 5e-5,
    // and 3.16228 gives 5e-6.
    EXPECT_NEAR(r[7], 25.4, 5e-5);
    EXPECT_NEAR(r[6], 3.16228, 5e-6);
    EXPECT_NEAR(r[10], 8.03218, 5e-6);

    // The commands follow one another without a reset; each slide setting depends on its
    // conversion alone, so the previous one does not carry over.
    w->actions().conversions[13]->trigger();  // kgf to N
    EXPECT_EQ(w->model().slidePosition(), 3096580);
    EXPECT_NEAR(readingsOf(*w)[10], 9.80665, 5e-6);

    w->actions().conversions[5]->trigger();  // yard to m
    EXPECT_EQ(w->model().slidePosition(), 2905159);
    EXPECT_NEAR(readingsOf(*w)[10], 0.9144, 5e-6);
}

// Unlike a command, setting a mode code directly leaves the focus where it was, and code 0 leaves
// a conversion whose factor is 1.
TEST(Conversions, ModeCodesAndCancel)
{
    auto w = makeWindow();
    w->model().setConversion(42);
    EXPECT_EQ(w->model().conversion().factor, 1000);
    w->model().setConversion(102);
    EXPECT_EQ(w->model().conversion().kind, 2);
    w->model().setConversion(77);  // unknown code: no conversion
    EXPECT_EQ(w->model().conversionCode(), 0);
    w->model().setFocusedItem(5);
    ASSERT_EQ(w->model().focusedItem(), 5);
    w->model().setConversion(0);
    EXPECT_EQ(w->model().conversionCode(), 0);
    EXPECT_EQ(w->model().focusedItem(), 5);
    EXPECT_EQ(w->model().conversion().factor, 1);
}

