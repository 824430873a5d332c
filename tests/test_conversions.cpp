// Conversion commands through a real window: slide setting, face, mode and readings.

#include "calc/commands.h"
#include "model/settings.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using testsupport::makeWindow;
using testsupport::readingsOf;

TEST(Conversions, EveryCommandSetsItsSlideAndMode)
{
    auto w = makeWindow();
    for (const calc::Conversion& c : calc::kConversions) {
        // The last command's conversion would refuse a focus outside its cells.
        w->setConversionMode(0);
        w->model().setFace(Face::Back);
        w->model().setPosition(Part::Slide, 1234);
        w->model().setFocusedItem(3);
        ASSERT_EQ(w->model().focusedItem(), 3);
        w->onCommand(c.command);
        const int32_t h = static_cast<int32_t>(std::log10(c.f) * 6300000 + 0.5);
        const int32_t expected = std::clamp(h + c.shift * 3150000, 0, 6300000);
        EXPECT_EQ(w->model().slidePosition(), expected) << c.command;
        EXPECT_EQ(w->bar(0)->sliderPosition(), 6300000 - expected);
        EXPECT_EQ(w->paintState().paintedSlidePos, expected);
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

    w->onCommand(cmd::ConvertInchMm);  // inch to mm
    EXPECT_EQ(w->model().slidePosition(), 2550452);
    calc::ReadoutValues r = readingsOf(*w);
    EXPECT_NEAR(r[11], 1.0, 1e-9);
    EXPECT_NEAR(r[7], 25.4, 5e-5);
    EXPECT_NEAR(r[6], 3.16228, 5e-6);
    EXPECT_NEAR(r[10], 8.03218, 5e-6);

    w->onCommand(cmd::ConvertKgfN);  // kgf to N
    EXPECT_EQ(w->model().slidePosition(), 3096580);
    EXPECT_NEAR(readingsOf(*w)[10], 9.80665, 5e-6);

    w->onCommand(cmd::ConvertYardM);  // yard to m
    EXPECT_EQ(w->model().slidePosition(), 2905159);
    EXPECT_NEAR(readingsOf(*w)[10], 0.9144, 5e-6);
}

TEST(Conversions, ModeCodesAndCancel)
{
    auto w = makeWindow();
    w->setConversionMode(42);
    EXPECT_EQ(w->conversion().factor, 1000);
    w->setConversionMode(102);
    EXPECT_EQ(w->conversion().kind, 2);
    w->setConversionMode(77);  // unknown code: no conversion
    EXPECT_EQ(w->model().conversionCode(), 0);
    w->model().setFocusedItem(5);
    ASSERT_EQ(w->model().focusedItem(), 5);
    w->setConversionMode(0);
    EXPECT_EQ(w->model().conversionCode(), 0);
    EXPECT_EQ(w->model().focusedItem(), 5);
    EXPECT_EQ(w->conversion().factor, 1);
}

TEST(Conversions, RestoredAtStart)
{
    Settings s;
    s.rule.conversion = 31;
    auto w = makeWindow(s);
    EXPECT_EQ(w->conversion().factor, 10);
    EXPECT_EQ(w->model().focusedItem(), 10);
}
