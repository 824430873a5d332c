// The face composed for screens of more than one device pixel per pixel: every mark at its
// own device column, every mark of a kind one weight, at the ratios desktops use.

#include "calc/graduation_tables.h"
#include "drawing/layout.h"
#include "drawing/face_colours.h"
#include "drawing/face_composer.h"
#include "drawing/gauge_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr QRgb rgb(QRgb pixel) { return pixel & 0xffffffu; }
}  // namespace

TEST(FaceAtRatio, DMarksStandAtTheirDeviceColumnsAndHaveOneWidth)
{
    for (const double k : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        const GraduationTables tables = GraduationTables::build(scaleLengthAt(k));
        QImage canvas = newCanvas(k);
        Dc dc(canvas, k);
        FaceComposer().compose(dc, tables, FaceState{Face::Front, 0});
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
    FaceComposer().compose(backDc, tables, FaceState{Face::Back, 0});
    FaceComposer().compose(turnedDc, tables, FaceState{Face::EndForEnd, 0});
    // Logical (x, y) takes (2300 - x, 135 - y); at 2 device pixels each, X takes 4601 - X.
    const int top = backDc.device(35), bottom = backDc.device(101);
    for (int y = top; y < bottom; y += 3)
        for (int x = 0; x < backDc.device(2300); x += 7)
            ASSERT_EQ(rgb(turned.pixel(x, y)), rgb(back.pixel(4601 - x, top + bottom - 1 - y))) << x << ", " << y;
}

// The gauge glyphs at a screen's ratio are drawn from their strokes: the bitmap's shapes, lines as
// wide as the face's there, not the bitmap's pixels enlarged.
TEST(FaceAtRatio, GaugeGlyphsAreDrawnAtTheDevicePixels)
{
    for (int id = 181; id <= 186; ++id) {
        const QImage bitmap = gaugeGlyph(id);
        EXPECT_EQ(gaugeGlyph(id, 1.0), bitmap) << id;
        for (const double k : {1.25, 1.5, 2.0, 3.0}) {
            const QImage drawn = gaugeGlyph(id, k);
            ASSERT_EQ(drawn.size(), QSize(int(std::ceil(bitmap.width() * k)), int(std::ceil(bitmap.height() * k))))
                << id << " at " << k;
            // Each bitmap pixel against the darkness of the device pixels whose centres it holds:
            // its black ones mostly drawn, its white ones mostly left white (the lines are whole
            // device pixels wide: at 1.25 narrower than the bitmap's, at 1.5 wider).
            int black = 0, blackDrawn = 0, white = 0, whiteLeft = 0;
            for (int y = 0; y < bitmap.height(); ++y)
                for (int x = 0; x < bitmap.width(); ++x) {
                    int dark = 0, count = 0;
                    for (int dy = int(std::ceil(y * k - 0.5)); dy + 0.5 < (y + 1) * k; ++dy)
                        for (int dx = int(std::ceil(x * k - 0.5)); dx + 0.5 < (x + 1) * k; ++dx, ++count)
                            dark += 255 - qGray(drawn.pixel(dx, dy));
                    const bool isDark = dark > 100 * count;
                    if (qGray(bitmap.pixel(x, y)) < 128)
                        ++black, blackDrawn += isDark;
                    else
                        ++white, whiteLeft += !isDark;
                }
            EXPECT_GE(3 * blackDrawn, 2 * black) << id << " at " << k;
            EXPECT_GE(3 * whiteLeft, 2 * white) << id << " at " << k;
        }
        EXPECT_NE(gaugeGlyph(id, 2.0), bitmap.scaled(bitmap.size() * 2)) << id;
    }
    EXPECT_TRUE(gaugeGlyph(180, 2.0).isNull());
    EXPECT_TRUE(gaugeGlyph(187, 2.0).isNull());
}

// On the composed face, about its mark: the drawn glyph's black pixels, not the bitmap's
// doubled. (The face's ink is not quite black; only a stamped glyph leaves pure black.)
TEST(FaceAtRatio, ComposedFaceCarriesTheDrawnGlyphs)
{
    const double k = 2;
    const GraduationTables tables = GraduationTables::build(scaleLengthAt(k));
    QImage canvas = newCanvas(k);
    Dc dc(canvas, k);
    FaceComposer().compose(dc, tables, FaceState{Face::Front, 0});
    // Whether every black pixel of the glyph is black on the canvas at some place in the area.
    const auto standsIn = [&](const QImage& glyph, const QRect& area) {
        std::vector<QPoint> black;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (rgb(glyph.pixel(x, y)) == 0)
                    black.push_back({x, y});
        for (int top = area.top(); top + glyph.height() <= area.bottom(); ++top)
            for (int left = area.left(); left + glyph.width() <= area.right(); ++left)
                if (std::all_of(black.begin(), black.end(),
                                [&](QPoint p) { return rgb(canvas.pixel(left + p.x(), top + p.y())) == 0; }))
                    return true;
        return false;
    };
    struct Mark {
        int glyph;
        int left, right;  // canvas columns about it; the rows are the slide band's
    } marks[] = {{182, 1132, 1156}, {186, 88, 112}};
    for (const Mark& m : marks) {
        const QRect area(dc.device(m.left), dc.device(35), dc.device(m.right - m.left), dc.device(66));
        const QImage bitmap = gaugeGlyph(m.glyph);
        EXPECT_TRUE(standsIn(gaugeGlyph(m.glyph, k), area)) << m.glyph;
        EXPECT_FALSE(standsIn(bitmap.scaled(bitmap.size() * 2), area)) << m.glyph;
    }
}
