// The cursor readout panel through a real window: the readings it shows, the texts
// and colours it prints in each cell, dashes for an index off the stator, the unit names of a
// conversion and the focus box. Pixels are read from the window's own image.

#include "model/settings.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "drawing/face_colours.h"
#include "drawing/painting.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "readout_cells.h"
#include "window_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {
using testsupport::makeWindow;
using testsupport::showWindow;

constexpr QRgb kBlack = 0x000000;
constexpr int kW = 255;      // CxSize of these tests
constexpr int kH = kW / 2;  // the hairline column stands half of it to the right
using testsupport::rgb;
QRect cell(int item) { return testsupport::readoutCell(item, kW); }

struct ReadoutTest : testing::Test {
    void SetUp() override
    {
        Settings settings;
        settings.extraWidth = kW;
        window = makeWindow(settings);
        ASSERT_TRUE(showWindow(*window));
        paint();
    }
    void paint()
    {
        QApplication::processEvents();
        window->clientArea()->repaint();
    }
    QRgb pixel(int x, int y) const { return rgb(window->clientArea()->image().pixel(x, y)); }
    double value(int item) const { return window->model().readings()[item]; }
    QString text(int item) const
    {
        const calc::TextMode shown = calc::itemFormat(item, window->model().slideRev(), window->model().conversionCode()).shown;
        return calc::format(value(item), shown);
    }
    // The colours that appear in a cell besides the readout background.
    std::set<QRgb> inks(int item) const { return inks(cell(item)); }
    std::set<QRgb> inks(const QRect& r) const
    {
        std::set<QRgb> found;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (pixel(x, y) != rgb(colours::kReadoutBackground))
                    found.insert(pixel(x, y));
        return found;
    }
    // A cell holding the dash text: ink on at most two rows, over a good width.
    bool showsDashes(int item) const
    {
        const QRect r = cell(item);
        std::set<int> rows;
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (pixel(x, y) == rgb(colours::kInk)) {
                    rows.insert(y);
                    ++count;
                }
        return !rows.empty() && rows.size() <= 2 && count >= 16;
    }
    void setFace(Face face, AngleNumbering numbering)
    {
        window->model().setFace(face);
        window->model().setNumbering(numbering);
        EXPECT_EQ(window->clientArea()->nextRepaint(), painting::kRepaintAll);
        paint();
    }

    std::unique_ptr<MainWindow> window;
};

using Colours = std::set<QRgb>;
const Colours kInkOnly{rgb(colours::kInk)};
const Colours kRedOnly{rgb(colours::kRed)};
const Colours kGreenOnly{rgb(colours::kGreen)};
const Colours kBlueOnly{rgb(colours::kBlue)};
const Colours kBlank{};

// Home position, front face, no conversion.
TEST_F(ReadoutTest, HomeReadings)
{
    const struct {
        int item;
        const char* text;
        Colours colours;
    } cases[] = {
        {1, "1.00000", kInkOnly},  {2, "3.16228", kInkOnly},  {3, "1.00000", kInkOnly},  {4, "1.00000", kInkOnly},
        {5, "31.6228", kInkOnly},  {6, "1.00000", kInkOnly},  {7, "1.00000", kInkOnly},  {8, "1.00000", kGreenOnly},
        {9, "3.16228", kRedOnly},  {10, "3.16228", kInkOnly}, {11, "3.16228", kInkOnly}, {12, "10.0000", kInkOnly},
        {13, "1.00000", kInkOnly}, {14, "3.16228", kInkOnly}, {15, "1.00000", kInkOnly}, {16, "1.00000", kInkOnly},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.item), c.text) << c.item;
        if (c.item != 11) {  // the focus box stands in cell 11
            EXPECT_EQ(inks(c.item), c.colours) << c.item;
        }
    }
}

// An index off the stator reads the no-value mark and shows dashes; the other index reads on.
TEST_F(ReadoutTest, DashesForAnIndexOffTheStator)
{
    const struct {
        int32_t slidePos;
        int dashedFirst, readingFirst;
    } cases[] = {{3750000, 1, 13}, {2550000, 13, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slidePos);
        window->model().setFocusedItem(11);
        window->model().setPosition(Part::Slide, c.slidePos);
        paint();
        for (int item = c.dashedFirst; item < c.dashedFirst + 4; ++item) {
            EXPECT_EQ(value(item), calc::kNoValue) << item;
            EXPECT_TRUE(showsDashes(item)) << item;
        }
        for (int item = c.readingFirst; item < c.readingFirst + 4; ++item) {
            EXPECT_NE(value(item), calc::kNoValue) << item;
            EXPECT_FALSE(showsDashes(item)) << item;
            EXPECT_EQ(inks(item), kInkOnly) << item;
        }
    }
}

// Angle rows in red while the numbering is 1; L and LI stay ink.
TEST_F(ReadoutTest, BackFaceAngleColours)
{
    window->model().setFocusedItem(5);
    using enum AngleNumbering;
    const struct {
        Face face;
        AngleNumbering numbering;
        int logItem;  // L or LI
        const char* logText;
    } cases[] = {{Face::Back, Black, 9, ".500000"},
                 {Face::Back, Red, 9, ".500000"},
                 {Face::EndForEnd, Black, 8, ".500000"},
                 {Face::EndForEnd, Red, 8, ".500000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.face) << "/" << int(c.numbering));
        setFace(c.face, c.numbering);
        EXPECT_EQ(text(c.logItem), c.logText);
        EXPECT_EQ(inks(c.logItem), kInkOnly);
        for (int item = 7; item <= 10; ++item) {
            if (item != c.logItem) {
                EXPECT_EQ(inks(item), c.numbering == Red ? kRedOnly : kInkOnly) << item;
            }
        }
    }
}

// A conversion: the hairline column prints its pairs in blue and leaves out what it does not
// use; the index columns show the unit names instead of readings.
TEST_F(ReadoutTest, ConversionDisplay)
{
    const struct {
        int code;
        Colours hairline[8];  // items 5 to 12 (a blank cell prints nothing)
        Colours names[8];     // rows 1 to 8 of the left-index column
    } cases[] = {
        // yard to m, kind 0: C with D, CF with DF
        {3,
         {kBlank, kBlueOnly, kBlueOnly, kBlank, kBlank, kInkOnly, kInkOnly, kBlank},
         {kBlank, kBlueOnly, kBlueOnly, kBlank, kBlank, kInkOnly, kInkOnly, kBlank}},
        // inch to mm, kind 1: C with DF, CF with D
        {1,
         {kBlank, kInkOnly, kBlueOnly, kBlank, kBlank, kInkOnly, kBlueOnly, kBlank},
         {kBlank, kInkOnly, kBlueOnly, kBlank, kBlank, kInkOnly, kBlueOnly, kBlank}},
        // diameter to area, kind 2: C with A
        {102,
         {kBlank, kBlank, kBlank, kBlank, kBlank, kInkOnly, kBlank, kInkOnly},
         {kBlank, kBlank, kBlank, kBlank, kBlank, kInkOnly, kBlank, kInkOnly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        window->model().setConversion(c.code);
        ASSERT_EQ(window->model().focusedItem(), 10);
        paint();
        // A conversion keeps the focus on C, whose box's top edge runs along the cell's top row.
        for (int item = 5; item <= 12; ++item)
            EXPECT_EQ(inks(item == 10 ? cell(item).adjusted(0, 1, 0, 0) : cell(item)), c.hairline[item - 5])
                << "item " << item;
        for (int item : {1, 2, 3, 4, 13, 14, 15, 16})
            EXPECT_EQ(value(item), calc::kNoValue) << item;
        // the names, in the index columns' rows
        for (int row = 1; row <= 8; ++row) {
            const QRect leftColumnRow(QPoint(32, testsupport::kReadoutRowY[row - 1]), QPoint(85, testsupport::kReadoutRowY[row - 1] + 13));
            const QRect rightColumnRow = leftColumnRow.translated(516 + kW, 0);
            EXPECT_EQ(inks(leftColumnRow), c.names[row - 1]) << "row " << row;
            EXPECT_EQ(inks(rightColumnRow), c.names[row - 1]) << "row " << row;
        }
        window->model().setConversion(0);
    }
    EXPECT_EQ(value(11), std::pow(10.0, 0.5));  // D is read even when it is not printed
}

// The focus box: a black outline around the focused cell; a new focus takes it along.
TEST_F(ReadoutTest, FocusBoxAroundTheFocusedItem)
{
    const struct {
        int item;
        int x1, x2, top, bottom;
    } boxes[] = {
        {1, 31, 86, 41, 55},
        {2, 31, 86, 57, 71},
        {7, 220 + kH, 275 + kH, 75, 89},
        {9, 220 + kH, 275 + kH, 107, 121},
        {10, 220 + kH, 275 + kH, 124, 138},
        {11, 220 + kH, 275 + kH, 142, 156},
        {16, 547 + kW, 602 + kW, 158, 172},
    };
    auto isBox = [&](const auto& b) {
        for (int x = b.x1; x <= b.x2; ++x)
            if (pixel(x, b.top) != kBlack || pixel(x, b.bottom) != kBlack)
                return false;
        for (int y = b.top; y <= b.bottom; ++y)
            if (pixel(b.x1, y) != kBlack || pixel(b.x2, y) != kBlack)
                return false;
        return true;
    };
    for (const auto& b : boxes) {
        window->model().setFocusedItem(b.item);
        ASSERT_EQ(window->model().focusedItem(), b.item);
        window->clientArea()->repaintFace();
        paint();
        for (const auto& other : boxes)
            EXPECT_EQ(isBox(other), other.item == b.item) << "focus " << b.item << ", box of " << other.item;
    }
}

// Changes the repaint mask does not name still reach the readout: a cursor step within one
// pixel column, a new numbering.
TEST_F(ReadoutTest, ChangeFlagsBeyondTheRepaintMask)
{
    window->model().setPosition(Part::Cursor, 3150000 + 1);
    EXPECT_EQ(window->clientArea()->nextRepaint(), 0);
    paint();
    EXPECT_EQ(value(11), std::pow(10.0, 3150001.0 / 21000 / 300));
    EXPECT_EQ(window->clientArea()->paintState().paintedCursorPos, 3150001);

    setFace(Face::Back, AngleNumbering::Black);
    EXPECT_EQ(inks(10), kInkOnly);
    window->model().setNumbering(AngleNumbering::Red);
    window->clientArea()->paintState().mask = 0;  // the readout alone must see the new numbering
    paint();
    EXPECT_EQ(inks(10), kRedOnly);
}

}  // namespace
