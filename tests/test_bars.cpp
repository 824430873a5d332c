// The slide and cursor bars, their keys and the wheel, through a real window.

#include "model/settings.h"
#include "calc/commands.h"
#include "window/main_window.h"
#include "window_fixture.h"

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

constexpr int kSlide = 0;
constexpr int kCursor = 1;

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
            for (int bar : {kSlide, kCursor}) {
                setPositions(3150000, 3150000);
                window->onScroll(bar, c.code);
                const int32_t barPos = bar == kSlide ? 6300000 - slidePos() : cursorPos();
                EXPECT_EQ(barPos, 3150000 + c.delta[mode]) << "code " << int(c.code) << " mode " << mode << " bar " << bar;
                EXPECT_EQ(window->bar(bar)->sliderPosition(), barPos);
                // the other part stays
                EXPECT_EQ(bar == kSlide ? cursorPos() : slidePos(), 3150000);
            }
        }
    }
}

TEST_F(BarsTest, RightButtonModes)
{
    open();
    struct Case {
        int command;
        bool ctrl;
        int32_t cursorDelta;
        int32_t slideDelta;  // the other part, Double only
    } cases[] = {
        {cmd::RightClickFast, false, +20, 0},     // Fast: the Shift steps
        {cmd::RightClickReverse, false, -1, 0},   // Reverse: the Ctrl steps
        {cmd::RightClickDouble, false, +1, -1},   // Double: plain step, the slide follows on the face
        {cmd::RightClickDouble, true, -1, 0},     // Ctrl wins over the right button
    };
    for (const Case& c : cases) {
        window->onCommand(c.command);
        setPositions(3150000, 3150000);
        window->paintState().paintedSlidePos = window->paintState().paintedCursorPos = 3150000;
        keys.hold(c.ctrl, false, true);
        window->onScroll(kCursor, ScrollCode::LineRight);
        EXPECT_EQ(cursorPos(), 3150000 + c.cursorDelta) << c.command;
        // slide bar position moves the same way as the cursor bar
        EXPECT_EQ(6300000 - slidePos(), 3150000 - c.slideDelta) << c.command;
        if (c.slideDelta) {
            EXPECT_EQ(window->bar(kSlide)->sliderPosition(), 6300000 - slidePos());
        }
    }
}

TEST_F(BarsTest, HomeEndAndLimits)
{
    open(Settings());
    window->model().setPosition(Part::Slide, 100);
    window->onScroll(kSlide, ScrollCode::LeftEnd);
    EXPECT_EQ(slidePos(), 3150000);
    window->onScroll(kSlide, ScrollCode::RightEnd);
    EXPECT_EQ(slidePos(), 0);
    window->onScroll(kSlide, ScrollCode::RightEnd);
    EXPECT_EQ(slidePos(), 6300000);

    window->onCommand(cmd::NumberLock);
    ASSERT_FALSE(window->settings().numberLock);
    window->model().setPosition(Part::Cursor, 6390000);
    window->onScroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), 6390000);
    window->model().setPosition(Part::Cursor, -89990);
    keys.hold(false, true, false);
    window->onScroll(kCursor, ScrollCode::PageLeft);
    EXPECT_EQ(cursorPos(), -90000);
    EXPECT_EQ(window->bar(kCursor)->sliderPosition(), -90000);
    // thumb drag to the bar's own end is held by the position limits
    window->bar(kSlide)->setSliderPosition(6600000);
    window->onScroll(kSlide, ScrollCode::ThumbTrack);
    EXPECT_EQ(slidePos(), -90000);
}

TEST_F(BarsTest, RepaintMaskByPixelColumn)
{
    open();
    window->paintState().faceIntact = 1;
    window->model().setPosition(Part::Cursor, 3150000);
    window->paintState().paintedCursorPos = 3150000;
    window->onScroll(kCursor, ScrollCode::LineRight);  // 1 unit: same pixel column
    EXPECT_EQ(window->paintState().mask, 0);
    keys.hold(false, true, false);  // 10 000 units are more than 3 pixels
    window->onScroll(kCursor, ScrollCode::PageRight);
    EXPECT_EQ(window->paintState().mask, 2);
    window->paintState().paintedSlidePos = slidePos();
    window->onScroll(kSlide, ScrollCode::PageRight);
    EXPECT_EQ(window->paintState().mask, 1);
    window->paintState().faceIntact = 0;
    window->onScroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(window->paintState().mask, 7);

    // below position 0 the painter rounds away from zero: -1500 is a new column
    window->paintState().faceIntact = 1;
    for (int bar : {kSlide, kCursor}) {
        setPositions(0, 0);
        window->paintState().paintedSlidePos = window->paintState().paintedCursorPos = 0;
        window->bar(bar)->setSliderPosition(bar == kSlide ? 6300000 + 1500 : -1500);
        window->onScroll(bar, ScrollCode::ThumbTrack);
        EXPECT_EQ(window->paintState().mask, bar == kSlide ? 1 : 2) << bar;
    }
}

TEST_F(BarsTest, NumberLockOnD)
{
    open(Settings());
    ASSERT_TRUE(window->settings().numberLock);
    window->model().setFocusedItem(11);
    window->model().setPosition(Part::Cursor, 1896489);  // D reads 2
    ASSERT_NEAR(window->model().focusedReading(), 2.0, 1e-7);
    window->onScroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), static_cast<int32_t>(std::log10(2.00001) * 6300000 + 0.5));
    // the slide bar is not locked to item 11: plain steps
    window->model().setPosition(Part::Slide, 3150000);
    window->onScroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(slidePos(), 3149999);
    // thumb drags are never locked
    window->model().setPosition(Part::Cursor, 1896489);
    window->bar(kCursor)->setSliderPosition(1000);
    window->onScroll(kCursor, ScrollCode::ThumbTrack);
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
    window->onScroll(kSlide, ScrollCode::LineRight);
    EXPECT_EQ(slidePos(), 3749999);
}

TEST_F(BarsTest, NumberLockFailureMovesNothing)
{
    open(Settings());
    window->model().setFace(Face::Back);
    window->model().setFocusedItem(8);  // TI1 on the back face
    setPositions(6217807, 5000000);      // TI1 reads 3 degrees: outside the tangent range
    ASSERT_NEAR(window->model().focusedReading(), 3.0 * 3.141592653 / 180, 1e-6);
    window->paintState().mask = 7;
    window->onScroll(kCursor, ScrollCode::LineRight);
    EXPECT_EQ(cursorPos(), 5000000);
    EXPECT_EQ(window->statusText(), "DOMAIN error.");
}

TEST_F(BarsTest, SlideMoveCancelsConversionCursorMoveKeepsIt)
{
    open(Settings());
    window->setConversionMode(1);  // inch to mm
    keys.hold(false, true, false);
    window->onScroll(kCursor, ScrollCode::LineRight);
    EXPECT_NE(window->model().conversionCode(), 0);
    window->onScroll(kSlide, ScrollCode::LineRight);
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
        QTest::keyClick(window->bar(kCursor), c.key);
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
    window->editBox()->setFocus();
    wheel(window->editBox(), 360);  // one line step whatever the delta
    EXPECT_EQ(cursorPos(), 3150001);
    wheel(window->editBox(), -120);
    EXPECT_EQ(cursorPos(), 3150000);
    window->bar(kSlide)->setFocus();
    wheel(window->bar(kCursor), 120);
    EXPECT_EQ(slidePos(), 3149999);
    EXPECT_EQ(cursorPos(), 3150000);
}
