// The face composed for screens of more than one device pixel per pixel: every mark at its
// own device column, every mark of a kind one weight, at the ratios desktops use.

#include "calc/graduation_tables.h"
#include "drawing/layout.h"
#include "drawing/face_colours.h"
#include "drawing/face_composer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
constexpr QRgb rgb(QRgb pixel) { return pixel & 0xffffffu; }
}  // namespace

TEST(FaceAtRatio, DMarksStandAtTheirDeviceColumnsAndHaveOneWidth)
{
    for (const double k : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        const GraduationTables tables = GraduationTables::build(scaleLengthAt(k));
        QImage canvas = newCanvas(k);
        Dc dc(canvas, k);
        FaceComposer().compose(dc, tables, FaceState{0, 0});
        ASSERT_EQ(canvas.width(), std::lround(layout::kCanvasWidth * k)) << k;

        // D: from the left index at x 100, ticks down from the lower stator's top at y 102; the row
        // of y 103 lies inside every tick, below the outline and above the figures.
        const int row = dc.device(103);
        const int width = std::max(1, int(std::lround(k)));
        const auto ink = [&](int x) { return rgb(canvas.pixel(x, row)) == rgb(colours::kInk); };
        for (int j = 0; j <= tables.logLast; ++j) {
            const double exact = 100 * k + std::log10(j == tables.logLast ? 10.0 : 1.0) * 2100 * k;
            const int column = dc.device(100) + tables.log[j].position;
            if (j == 0 || j == tables.logLast) {
                EXPECT_NEAR(column, exact, 0.5) << "k " << k;
            }
            int left = column, right = column;
            while (ink(left - 1))
                --left;
            while (ink(right + 1))
                ++right;
            ASSERT_TRUE(ink(column)) << "k " << k << ", mark " << j << " at " << column;
            EXPECT_EQ(left, column) << "k " << k << ", mark " << j;
            EXPECT_EQ(right - left + 1, width) << "k " << k << ", mark " << j;
        }
    }
}

TEST(FaceAtRatio, MarkPositionsAreTheNearestDeviceColumnsOfTheExactValues)
{
    // Built at 4200 pixels per decade, not as 2100 doubled: odd columns occur.
    const GraduationTables twice = GraduationTables::build(4200);
    const GraduationTables once = GraduationTables::build();
    EXPECT_EQ(twice.log[100].position, std::lround(std::log10(2.0) * 4200));  // 1264, where 2 × 632 = 1264
    EXPECT_EQ(twice.log[1].position, std::lround(std::log10(1.01) * 4200));   // 18, where 2 × 9 = 18
    int odd = 0;
    for (int j = 0; j <= twice.logLast; ++j) {
        EXPECT_LE(std::abs(twice.log[j].position - 2 * once.log[j].position), 1) << j;
        odd += twice.log[j].position % 2;
    }
    EXPECT_GT(odd, 0);
    EXPECT_EQ(twice.logLast, once.logLast);
    EXPECT_EQ(twice.sineLast, once.sineLast);
    EXPECT_EQ(twice.tangentLast, once.tangentLast);
}

TEST(FaceAtRatio, EndForEndTurnsEveryDevicePixel)
{
    const double k = 2;
    const GraduationTables tables = GraduationTables::build(scaleLengthAt(k));
    QImage back = newCanvas(k), turned = newCanvas(k);
    Dc backDc(back, k), turnedDc(turned, k);
    FaceComposer().compose(backDc, tables, FaceState{1, 0});
    FaceComposer().compose(turnedDc, tables, FaceState{3, 0});
    // Logical (x, y) takes (2300 - x, 135 - y); at 2 device pixels each, X takes 4601 - X.
    const int top = backDc.device(35), bottom = backDc.device(101);
    for (int y = top; y < bottom; y += 3)
        for (int x = 0; x < backDc.device(2300); x += 7)
            ASSERT_EQ(rgb(turned.pixel(x, y)), rgb(back.pixel(4601 - x, top + bottom - 1 - y))) << x << ", " << y;
}
