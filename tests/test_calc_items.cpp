// The one description of the readout items: rows, columns, scales, Tab order.

#include "calc/items.h"

#include <gtest/gtest.h>

using namespace calc;

// Rows run from 1 to 8 in each column. In the hairline column the row is the item less 4 (10 → 6),
// while in the left index column item 3 sits on row 7 and item 4 on row 8.
TEST(CalcItems, RowsAndColumns)
{
    struct Case {
        int item, row;
        ItemColumn column;
    } cases[] = {{1, 1, ItemColumn::LeftIndex},   {4, 8, ItemColumn::LeftIndex}, {3, 7, ItemColumn::LeftIndex},
                 {5, 1, ItemColumn::Hairline},    {10, 6, ItemColumn::Hairline}, {12, 8, ItemColumn::Hairline},
                 {13, 1, ItemColumn::RightIndex}, {14, 2, ItemColumn::RightIndex}, {16, 8, ItemColumn::RightIndex}};
    for (const Case& c : cases) {
        EXPECT_EQ(rowOf(c.item), c.row) << c.item;
        EXPECT_EQ(columnOf(c.item), c.column) << c.item;
    }
}

// Items 7 and 10 trade scales between the back and the end for end faces, and item 0 has the empty
// scale.
TEST(CalcItems, ScaleOfEachItemByFace)
{
    struct Case {
        int item, slideRev;
        const char* scale;
    } cases[] = {{1, 0, "K"},  {11, 0, "D"},  {16, 0, "A"},   {9, 0, "CI"},  {7, 0, "CF"},
                 {7, 1, "TI2"}, {10, 1, "SI"}, {7, 3, "SI"},  {10, 3, "TI2"}, {9, 3, "TI1"},
                 {14, 3, "DF"}, {0, 0, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(scaleOf(c.item, faceOf(c.slideRev)), c.scale) << c.item << " face " << c.slideRev;
}
