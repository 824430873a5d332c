// Window width, place, always on top and the caption tooltip, through a real window.

#include "model/settings.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/rule_controller.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {
using testsupport::makeWindow;
using testsupport::showWindow;
using testsupport::shownWindow;
}  // namespace

TEST(Geometry, WideningMovesWhatFollowsTheWidth)
{
    auto w = shownWindow();
    const QRect editBox = w->editBox().editBox()->geometry();
    const QRect reverse = w->bars().reverseButton()->geometry();
    // The client area's base width is 625 (StoredNarrowWidthIsKept opens at that width with
    // extraWidth 0), so resizing to 1080 gives an extra width of 1080 - 625 = 455. The bars grow
    // from 370 by exactly that amount, and the home buttons move right from x 545 by it. The edit
    // box and reverse button are captured beforehand and must not move.
    w->resize(1080, w->height());
    QApplication::processEvents();
    EXPECT_EQ(w->clientArea()->width(), 1080);
    EXPECT_EQ(w->settings().extraWidth, 455);
    EXPECT_EQ(w->bars().bar(Part::Slide)->geometry(), QRect(160, 186, 370 + 455, 29));
    EXPECT_EQ(w->bars().bar(Part::Cursor)->geometry(), QRect(160, 223, 370 + 455, 29));
    EXPECT_EQ(w->bars().homeButton(Part::Slide)->geometry(), QRect(545 + 455, 186, 60, 29));
    EXPECT_EQ(w->bars().homeButton(Part::Cursor)->geometry(), QRect(545 + 455, 223, 60, 29));
    // The face now spans every column, 0 through 1079. Its rows stay at 39 through 174, since
    // widening changes only the width.
    EXPECT_EQ(w->clientArea()->faceRect(), QRect(QPoint(0, 39), QPoint(1079, 174)));
    EXPECT_EQ(w->editBox().editBox()->geometry(), editBox);
    EXPECT_EQ(w->bars().reverseButton()->geometry(), reverse);
    EXPECT_EQ(w->clientArea()->height(), 290) << "the height never changes";
}

TEST(Geometry, WideningKeepsTheKeyboardFocus)
{
    auto w = shownWindow();
    // Focus is put on the slide bar before the resize, so the check can tell whether the resize
    // and the paint that follows move it elsewhere.
    w->bars().bar(Part::Slide)->setFocus();
    w->resize(1080, w->height());
    QApplication::processEvents();
    // The repaint forces a paint after the resize, because the check concerns whether any paint
    // takes the focus away.
    w->clientArea()->repaint();
    EXPECT_TRUE(w->bars().bar(Part::Slide)->hasFocus()) << "the focus goes to the cursor bar only when first shown";
}

TEST(Geometry, WidthStaysBetweenTheLimits)
{
    auto w = shownWindow();
    // Requests outside the limits are clamped: 500 is raised to 880 and 2600 is lowered to 2000.
    // The stored extra width then follows the clamped width, giving 2000 - 625 = 1375.
    w->resize(500, w->height());
    QApplication::processEvents();
    EXPECT_EQ(w->width(), 880);
    w->resize(2600, w->height());
    QApplication::processEvents();
    EXPECT_EQ(w->width(), 2000);
    EXPECT_EQ(w->settings().extraWidth, 2000 - 625);
}

TEST(Geometry, StoredNarrowWidthIsKept)
{
    Settings s;
    // A stored extra width of 0 opens the client area at 625 and is left as it is, even though a
    // resize request of 500 was raised to 880.
    s.extraWidth = 0;
    auto w = makeWindow(s);
    ASSERT_TRUE(showWindow(*w));
    EXPECT_EQ(w->clientArea()->width(), 625);
    EXPECT_EQ(w->settings().extraWidth, 0);
}

TEST(Geometry, PlaceIsKeptCurrent)
{
    auto w = shownWindow();
    // The settings pick up the new place only once the move event has been handled, so events are
    // processed before the check.
    w->move(37, 77);
    QApplication::processEvents();
    EXPECT_EQ(w->settings().windowPosition.x(), 37);
    EXPECT_EQ(w->settings().windowPosition.y(), 77);
}

TEST(Geometry, AlwaysOnTopToggles)
{
    auto w = shownWindow();
    // Each trigger must flip the stored setting and the window's stay-on-top flag together, and
    // the second trigger must clear both.
    w->actions().alwaysOnTop->trigger();
    EXPECT_TRUE(w->settings().alwaysOnTop);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    w->actions().alwaysOnTop->trigger();
    EXPECT_FALSE(w->settings().alwaysOnTop);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(Geometry, CaptionTooltipTextsPerFace)
{
    using enum AngleNumbering;
    // Each face has eight tips, one per row. Rows 0, 1, 6 and 7 (K, DF, D, A) are the same on
    // every face. Red numbering swaps asin with acos and atan with acot in rows 2 to 5.
    struct Case {
        Face face;
        AngleNumbering numbering;
        const char* rows[8];
    } cases[] = {
        {Face::Front, Black, {"K=D^3", "DF=D*sqrt(10)", "CF=nD*sqrt(10)", "CIF=10/(nD*sqrt(10))", "CI=10/nD", "C=nD", "D=D", "A=D^2"}},
        {Face::Back, Black, {"K=D^3", "DF=D*sqrt(10)", "TI2=atan(10/nD)", "TI1=atan(1/nD)", "L=1-log(nD)", "SI=asin(1/nD)", "D=D", "A=D^2"}},
        {Face::Back, Red, {"K=D^3", "DF=D*sqrt(10)", "TI2=acot(10/nD)", "TI1=acot(1/nD)", "L=1-log(nD)", "SI=acos(1/nD)", "D=D", "A=D^2"}},
        {Face::EndForEnd, Black, {"K=D^3", "DF=D*sqrt(10)", "S=asin(nD/10)", "LI=log(nD)", "T1=acot(10/nD)", "T2=acot(1/nD)", "D=D", "A=D^2"}},
        {Face::EndForEnd, Red, {"K=D^3", "DF=D*sqrt(10)", "S=acos(nD/10)", "LI=log(nD)", "T1=atan(10/nD)", "T2=atan(1/nD)", "D=D", "A=D^2"}},
    };
    auto w = makeWindow();
    for (const Case& c : cases) {
        w->model().setFace(c.face);
        w->model().setNumbering(c.numbering);
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(w->clientArea()->captionTipText(row), c.rows[row])
                << int(c.face) << "/" << int(c.numbering) << " row " << row;
    }
    // reversing the slide turns the tips over with it
    w->model().setFace(Face::Front);
    w->model().setNumbering(Black);
    // On the Front face with Black numbering, reversing the slide makes row 5 read the Back face's
    // SI tip.
    w->rule().reverseSlide();
    EXPECT_EQ(w->clientArea()->captionTipText(5), "SI=asin(1/nD)");
    // the tips follow the face the model shows
    w->model().setFace(Face::EndForEnd);
    // Switching to EndForEnd with Red numbering after the reversal still yields that face's own
    // tips, so the tips follow the face the model shows.
    w->model().setNumbering(Red);
    EXPECT_EQ(w->clientArea()->captionTipText(0), "K=D^3");
    EXPECT_EQ(w->clientArea()->captionTipText(2), "S=acos(nD/10)");
}

// A place left from a screen that is gone opens on the primary screen; one on a screen stays.
TEST(Geometry, StoredPlaceOffEveryScreenOpensOnThePrimaryOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int16_t x, y;
        bool kept;
    } cases[] = {{20, 20, true}, {5000, 20, false}, {-32768, 20, false}, {20, 32767, false},
                 {-200, 30, true},  // partly off to the left, title bar still reachable
                 {static_cast<int16_t>(screen.right() - 10), 20, false}};
    // The int16_t extremes, a place beyond the screen, and a left edge only 10 pixels from the
    // screen's right all count as unusable. A place 200 pixels off to the left is kept.
    for (const Case& c : cases) {
        Settings s;
        s.windowPosition = QPoint(c.x, c.y);
        auto w = makeWindow(s);
        if (c.kept) {
            EXPECT_EQ(w->pos(), QPoint(c.x, c.y)) << c.x << "," << c.y;
        } else {
            // Only the window's top-left corner is checked against the available area. The
            // corrected place must also be written back to the settings.
            EXPECT_TRUE(screen.contains(w->pos())) << c.x << "," << c.y;
            EXPECT_EQ(w->settings().windowPosition, w->pos()) << "the corrected place is stored";
        }
    }
}
