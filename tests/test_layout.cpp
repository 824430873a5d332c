// The readout cells in the client area: the item under a point, the keyboard's menu points,
// the face's handles.

#include "calc/items.h"
#include "drawing/layout.h"

#include <gtest/gtest.h>

using namespace layout;
using calc::kItemCount;

// Every point of an item's cell finds that item, and the points just outside it do not.
TEST(Layout, EachCellFindsItsItemAndNothingBeyond)
{
    for (int extra : {0, 1, 255, 1375}) {
        for (int item = 1; item <= kItemCount; ++item) {
            const QRect cell = cellOf(item, extra);
            for (const QPoint p : {cell.topLeft(), cell.bottomRight(), cell.center()})
                EXPECT_EQ(itemAt(p, extra), item) << item << " extra " << extra;
            for (const QPoint p : {cell.topLeft() - QPoint(1, 0), cell.bottomRight() + QPoint(1, 0)})
                EXPECT_NE(itemAt(p, extra), item) << item << " extra " << extra;
        }
    }
}

// The keyboard's menu point lies in the item's own cell at the base width.
TEST(Layout, ContextMenuPointInTheItemsCell)
{
    for (int item = 1; item <= kItemCount; ++item)
        EXPECT_EQ(itemAt(contextMenuPoint(item) + QPoint(8, 13), 0), item) << item;
}
