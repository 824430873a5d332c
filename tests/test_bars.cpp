// The slide and cursor bars, their keys and the wheel, through a real window.

#include "model/settings.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/status_line.h"
#include "drawing/painting.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
using testsupport::HeldKeys;
using testsupport::makeWindow;
using testsupport::showAndActivate;
using testsupport::showWindow;
using calc::ScrollCode;

constexpr Part kSlide = Part::Slide;
constexpr Part kCursor = Part::Cursor;

// Number lock off: the bars take their plain steps unless a case is about the lock.
Settings unlocked()
{
    Settings s;
    s.numberLock = false;
    return s;
}

struct BarsTest : testing::Test {
    void open(const Settings& settings = unlocked()) { window = makeWindow(settings); }
    void setPositions(int32_t slide, int32_t cursor)
    {
        window->model().setPosition(Part::Slide, slide);
        window->model().setPosition(Part::Cursor, cursor);
    }
    int32_t slidePos() const { return window->model().slidePosition(); }
    int32_t cursorPos() const { return window->model().cursorPosition(); }
    void scroll(Part bar, ScrollCode code) { window->bars().scroll(bar, code); }
    QScrollBar* bar(Part part) const { return window->bars().bar(part); }
    painting::PaintState& painted() { return window->clientArea()->paintState(); }
    int16_t nextRepaint() const { return window->clientArea()->nextRepaint(); }

    std::unique_ptr<MainWindow> window;
    HeldKeys keys;  // released before the window goes
};
}  // namespace

TEST_F(BarsTest, PlainStepsBySubMode)
{
    open();
    struct Case {
        ScrollCode code;
        int delta[3];  // bar position change: none, Shift, Ctrl
    } cases[] = {
        {ScrollCode::LineLeft, {-1, -20, +1}},
        {ScrollCode::LineRight, {+1, +20, -1}},
        {ScrollCode::PageLeft, {-500, -10000, +500}},
        {ScrollCode::PageRight, {+500, +10000, -500}},
        {ScrollCode::EndScroll, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            keys.hold(mode == 2, mode == 1, false);
            for (Part part : {kSlide, kCursor}) {
                setPositions(3150000, 3150000);
                scroll(part, c.code);
                const int32_t barPos = part == kSlide ? 6300000 - slidePos() : cursorPos();
                EXPECT_EQ(barPos, 3150000 + c.delta[mode])
                    << "code " << int(c.code) << " mode " << mode << " bar " << int(part);
                EXPECT_EQ(bar(part)->sliderPosition(), barPos);
                // the other part stays
                EXPECT_EQ(part == kSlide ? cursorPos() : slidePos(), 3150000);
            }
        }
    }
}

TEST_F(BarsTest, RightButtonModes)
{
    open();
    struct Case {
        RightClickMode mode;
        bool ctrl;
        int32_t cursorDelta;
        int32_t slideDelta;  // the other part, Double only
    } cases[] = {
        {RightClickMode::Fast, false, +20, 0},     // Fast: the Shift steps
        {RightClickMode::Reverse, false, -1, 0},   // Reverse: the Ctrl steps
        {RightClickMode::Double, false, +1, -1},   // Double: plain step, the slide follows on the face
        {RightClickMode::Double, true, -1, 0},     // Ctrl wins over the right button
    };
    for (const Case& c : cases) {
        window->bars().setRightClick(c.mode);
        setPositions(3150000, 3150000);
        painted().paintedSlidePos = painted().paintedCursorPos = 3150000;
        keys.hold(c.ctrl, false, true);
        scroll(kCursor, ScrollCode::LineRight);
        EXPECT_EQ(cursorPos(), 3150000 + c.cursorDelta) << int(c.mode);
        // slide bar position moves the same way as the cursor bar
        EXPECT_EQ(6300000 - slidePos(), 3150000 - c.slideDelta) << int(c.mode);
        if (c.slideDelta) {
            EXPECT_EQ(bar(kSlide)->sliderPosition(), 6300000 - slidePos());
        }
    }
}

// Double moves the other part by this step alone, also when a jump came since the last paint
// (steps and jumps faster than the screen draws).
TEST_F(BarsTest, DoubleStepAfterAnUnpaintedJump)
{
    open();
    window->bars().setRightClick(RightClickMode::Double);
    setPositions(3150000, 2000000);
    painted().paintedSlidePos = painted().paintedCursorPos = 2000000;
    window->rule().cursorHome();  // a jump to 3 150 000, not painted yet
    keys.hold(false, false, true);
    for (ScrollCode code : {ScrollCode::LineRight, ScrollCode::PageLeft}) {
        const int32_t slide = slidePos(), cursor = cursorPos();
        scroll(kCursor, code);
        EXPECT_EQ(slidePos() - slide, cursor - cursorPos()) << int(code);
    }
}

TEST_F(BarsTest, HomeEndAndLimits)
{
    open(Settings());
    window->model().setPosition(Part::Slide, 100);
    scroll(kSlide, ScrollCode::LeftEnd);
    EXPECT_EQ(slidePos(), 3150000);
    scroll(kSlide, ScrollCode::RightEnd);
    EXPECT_EQ(slidePos(), 0);
    scroll(kSlide, ScrollCode::RightEnd);
    EXPECT_EQ(slidePos(), 6300000);

    window->actions().numberLock->trigger();
    ASSERT_FALSE(window->settings().numberLock);
    window->model().setPosition(Part::Cursor, 6390000);
    scroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), 6390000);
    window->model().setPosition(Part::Cursor, -89990);
    keys.hold(false, true, false);
    scroll(kCursor, ScrollCode::PageLeft);
    EXPECT_EQ(cursorPos(), -90000);
    EXPECT_EQ(bar(kCursor)->sliderPosition(), -90000);
    // thumb drag to the bar's own end is held by the position limits
    bar(kSlide)->setSliderPosition(6600000);
    scroll(kSlide, ScrollCode::ThumbTrack);
    EXPECT_EQ(slidePos(), -90000);
}

// What the next paint redraws after a step: the view whose pixel column changed since the last
// paint, or everything once the face may have been covered.
TEST_F(BarsTest, RepaintMaskByPixelColumn)
{
    open();
    ASSERT_TRUE(showWindow(*window));
    QApplication::processEvents();
    window->clientArea()->repaint();  // nothing left pending from the start
    window->model().setPosition(Part::Cursor, 3150000);
    painted().paintedCursorPos = 3150000;
    scroll(kCursor, ScrollCode::LineRight);  // 1 unit: same pixel column
    EXPECT_EQ(nextRepaint(), 0);
    keys.hold(false, true, false);  // 10 000 units are more than 3 pixels
    scroll(kCursor, ScrollCode::PageRight);
    EXPECT_EQ(nextRepaint(), painting::kCursorMoved);
    // as if that step had been painted: the slide's step alone is left
    painted().paintedSlidePos = slidePos();
    painted().paintedCursorPos = cursorPos();
    scroll(kSlide, ScrollCode::PageRight);
    EXPECT_EQ(nextRepaint(), painting::kSlideMoved);
    window->clientArea()->faceMayBeCovered();
    scroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(nextRepaint(), painting::kRepaintAll);

    // below position 0 the painter rounds away from zero: -1500 is a new column
    painted().mask = 0;
    for (Part part : {kSlide, kCursor}) {
        setPositions(0, 0);
        painted().paintedSlidePos = painted().paintedCursorPos = 0;
        bar(part)->setSliderPosition(part == kSlide ? 6300000 + 1500 : -1500);
        scroll(part, ScrollCode::ThumbTrack);
        EXPECT_EQ(nextRepaint(), part == kSlide ? painting::kSlideMoved : painting::kCursorMoved) << int(part);
    }
}

TEST_F(BarsTest, NumberLockOnD)
{
    open(Settings());
    ASSERT_TRUE(window->settings().numberLock);
    window->model().setFocusedItem(11);
    window->model().setPosition(Part::Cursor, 1896489);  // D reads 2
    ASSERT_NEAR(window->model().focusedReading(), 2.0, 1e-7);
    scroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), static_cast<int32_t>(std::log10(2.00001) * 6300000 + 0.5));
    // the slide bar is not locked to item 11: plain steps
    window->model().setPosition(Part::Slide, 3150000);
    scroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(slidePos(), 3149999);
    // thumb drags are never locked
    window->model().setPosition(Part::Cursor, 1896489);
    bar(kCursor)->setSliderPosition(1000);
    scroll(kCursor, ScrollCode::ThumbTrack);
    EXPECT_EQ(cursorPos(), 1000);
}

// D always has a reading; a focused cell without one is C at the left index with the slide
// at the index limit, where the cell keeps the focus but shows nothing.
TEST_F(BarsTest, NumberLockWithoutAReadingTakesPlainSteps)
{
    open(Settings());
    window->model().setFocusedItem(3);
    window->model().setPosition(Part::Slide, 3750000);
    ASSERT_EQ(window->model().focusedItem(), 3);
    ASSERT_FALSE(window->model().focusedHasReading());
    scroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(slidePos(), 3749999);
}

TEST_F(BarsTest, NumberLockFailureMovesNothing)
{
    open(Settings());
    window->model().setFace(Face::Back);
    window->model().setFocusedItem(8);  // TI1 on the back face
    setPositions(6217807, 5000000);      // TI1 reads 3 degrees: outside the tangent range
    ASSERT_NEAR(window->model().focusedReading(), 3.0 * 3.141592653 / 180, 1e-6);
    scroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), 5000000);
    EXPECT_EQ(window->statusLine().text(), "DOMAIN error.");
}

TEST_F(BarsTest, SlideMoveCancelsConversionCursorMoveKeepsIt)
{
    open(Settings());
    window->model().setConversion(1);  // inch to mm
    keys.hold(false, true, false);
    scroll(kCursor, ScrollCode::LineRight);
    EXPECT_NE(window->model().conversionCode(), 0);
    scroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(window->model().conversionCode(), 0);
}

TEST_F(BarsTest, KeysOnAFocusedBar)
{
    open();
    struct Case {
        Qt::Key key;
        int32_t expected;
    } cases[] = {{Qt::Key_Right, 3150001}, {Qt::Key_Left, 3149999}, {Qt::Key_PageDown, 3150500},
                 {Qt::Key_PageUp, 3149500}, {Qt::Key_Home, 3150000}, {Qt::Key_End, 6300000}};
    for (const Case& c : cases) {
        window->model().setPosition(Part::Cursor, 3150000);
        QTest::keyClick(bar(kCursor), c.key);
        EXPECT_EQ(cursorPos(), c.expected) << c.key;
    }
}

TEST_F(BarsTest, WheelDrivesTheFocusedBarOrTheCursorBar)
{
    open();
    ASSERT_TRUE(showAndActivate(*window));
    auto wheel = [&](QWidget* over, int delta) {
        QWheelEvent event(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    setPositions(3150000, 3150000);
    QComboBox* editBox = window->editBox().editBox();
    editBox->setFocus();
    wheel(editBox, 360);  // one line step whatever the delta
    EXPECT_EQ(cursorPos(), 3150001);
    wheel(editBox, -120);
    EXPECT_EQ(cursorPos(), 3150000);
    bar(kSlide)->setFocus();
    wheel(bar(kCursor), 120);
    EXPECT_EQ(slidePos(), 3149999);
    EXPECT_EQ(cursorPos(), 3150000);
}
