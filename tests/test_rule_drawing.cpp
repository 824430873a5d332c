// A face drawn from a rule's description: each tick stands in the column its value's position
// gives, the slide's ticks shifted by the slide's offset, and the hairline where it is set.
#include "calc/rule_description.h"
#include "drawing/rule_face_drawing.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>

namespace {
bool inked(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.lightness() < 160)
            return true;
    }
    return false;
}
}  // namespace

TEST(RuleFaceDrawing, TicksStandInTheColumnsOfTheirValues)
{
    const calc::RuleDescription& rule = calc::duplexRule();
    const calc::RuleFace& face = rule.faces[1];  // LL02 LL03 DF | CF CIF CI C | D LL3 LL2
    const RuleFaceGeometry g;
    const RuleFaceState state{0.1, 0.3};
    const QImage image = drawRuleFace(face, rule, state, g);
    ASSERT_EQ(image.width(), g.width());
    ASSERT_EQ(image.height(), g.height(static_cast<int>(face.rows.size())));
    const int left = g.nameWidth + g.margin;
    const struct {
        int row;
        double value;
        bool slide;
    } cases[] = {{7, 2.0, false}, {7, 7.5, false}, {8, 10.0, false}, {8, 100.0, false}, {9, 1.5, false},
                 {6, 2.0, true},  {6, 9.0, true},  {5, 4.0, true},   {0, 0.8, false}};
    for (const auto& c : cases) {
        const calc::Scale& scale = *rule.scale(face.rows[static_cast<std::size_t>(c.row)].scale);
        const double position = calc::positionOf(scale, c.value) + (c.slide ? state.slideOffset : 0.0);
        const int x = left + static_cast<int>(std::lround(position * g.scaleLength));
        const int top = 1 + c.row * g.rowHeight, bottom = top + g.rowHeight - 2;
        // The tick's shortest length reaches two pixels in from the edge it hangs from.
        EXPECT_TRUE(inked(image, x, top, top + 2) || inked(image, x, bottom - 2, bottom))
            << scale.name << " " << c.value << " at column " << x;
    }
    // Between two ticks the edge is bare: a scale drawn out of place would put ticks there.
    const calc::Scale& d = *rule.scale("D");
    for (const double between : {2.01, 2.03, 6.025, 8.975}) {
        const int x = left + static_cast<int>(std::lround(calc::positionOf(d, between) * g.scaleLength));
        const int top = 1 + 7 * g.rowHeight, bottom = top + g.rowHeight - 2;
        // Off the edge lines of the slide, which run across every column.
        EXPECT_FALSE(inked(image, x, top + 1, top + 3) || inked(image, x, bottom - 3, bottom - 1))
            << "D between ticks at " << between;
    }
    const int hairline = left + static_cast<int>(std::lround(state.hairline * g.scaleLength));
    for (int y = 0; y < image.height(); y += 5)
        EXPECT_EQ(image.pixelColor(hairline, y), QColor(255, 0, 0)) << "row y " << y;
}
