// Moving to a value through a real window: what is stored, shown and written.

#include "controllers/bar_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using testsupport::makeWindow;

// A cursor request for 2.5 with item 11 focused returns the bar position 2507022. The model, the
// painted hairline, the scroll bar and the status line all agree on it.
TEST(MoveApply, RoadOfOneRequest)
{
    auto w = makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));  // the face paints where the cursor went
    w->model().setFocusedItem(11);
    EXPECT_EQ(w->rule().moveToValue(2.5, calc::MovePart::Cursor), 2507022);
    EXPECT_EQ(w->model().cursorPosition(), 2507022);
    // Paints at once, so paintState holds this move rather than an earlier paint.
    w->clientArea()->repaint();
    EXPECT_EQ(w->clientArea()->paintState().paintedCursorPos, 2507022);
    EXPECT_EQ(w->bars().bar(Part::Cursor)->sliderPosition(), 2507022);
    EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");
    EXPECT_TRUE(w->statusLine().hasMessage());
}

// For the slide, the returned value and the scroll bar hold 1253511 while the model stores
// 5046489. The two add up to 6300000, so the bar runs the other way from the stored position.
TEST(MoveApply, SlideTargetStoresTheInvertedBarPosition)
{
    Settings s;
    s.language = Language::Japanese;
    s.rule.focusedItem = 10;  // C under the hairline
    s.rule.cursorPosition = 1896489;
    auto w = makeWindow(s);
    EXPECT_EQ(w->rule().moveToValue(4, calc::MovePart::Slide), 1253511);
    EXPECT_EQ(w->model().slidePosition(), 5046489);
    EXPECT_EQ(w->bars().bar(Part::Slide)->sliderPosition(), 1253511);
    EXPECT_EQ(w->statusLine().text(), "滑尺 を移動しました。");
}

// Zero, NaN and both infinities are refused with -1 and the overflow message. The cursor and its
// bar stay at 3150000.
TEST(MoveApply, FailuresAndComputeOnlyMoveNothing)
{
    auto w = makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));
    w->model().setFocusedItem(11);
    const double refused[] = {0.0, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
    for (double x : refused) {
        EXPECT_EQ(w->rule().moveToValue(x, calc::MovePart::Cursor), -1) << x;
        EXPECT_EQ(w->model().cursorPosition(), 3150000);
        EXPECT_EQ(w->bars().bar(Part::Cursor)->sliderPosition(), 3150000);
        EXPECT_EQ(w->statusLine().text(), "Slide Rule overflow error.");
    }
    // Clears any pending paint first, so the zero from nextRepaint below shows that planMove
    // itself asked for none.
    w->clientArea()->repaint();  // nothing pending
    w->statusLine().showMessage("before");
    // With its last argument false, planMove only computes. It gives the bar position 1896489 but
    // moves nothing and keeps the earlier message.
    EXPECT_EQ(w->model().planMove(2, calc::MovePart::Cursor, false).barPosition, 1896489);
    EXPECT_EQ(w->model().cursorPosition(), 3150000);
    EXPECT_EQ(w->clientArea()->nextRepaint(), 0);
    EXPECT_EQ(w->statusLine().text(), "before");
}
