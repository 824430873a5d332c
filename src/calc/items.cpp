#include "calc/items.h"

#include "calc/conversions.h"
#include "calc/layout.h"
#include "calc/position.h"

namespace calc {

namespace {
constexpr int kIndexRows[4] = {1, 2, 7, 8};
constexpr int kFirstHairlineItem = 5;
constexpr int kFirstRightItem = 13;
constexpr int32_t kNearHome = 1000;  // within this of home every item is reached by wrapping

int rowTop(int row) { return layout::kRowY[static_cast<std::size_t>(row - 1)]; }
int rowBottom(int row) { return row < 8 ? rowTop(row + 1) : layout::kFaceBottomY; }

// Row 1-8 under y, or 0. A row takes its bottom line but not its top one.
int rowAt(int y)
{
    for (int row = 1; row <= 8; ++row)
        if (rowTop(row) < y && y <= rowBottom(row))
            return row;
    return 0;
}

int indexItem(int row, int firstItem)
{
    for (int i = 0; i < 4; ++i)
        if (kIndexRows[i] == row)
            return firstItem + i;
    return 0;
}
}  // namespace

bool isItem(int item) { return item >= 1 && item <= kItemCount; }

ItemColumn columnOf(int item)
{
    return item < kFirstHairlineItem ? ItemColumn::LeftIndex
           : item < kFirstRightItem  ? ItemColumn::Hairline
                                     : ItemColumn::RightIndex;
}

int rowOf(int item)
{
    switch (columnOf(item)) {
    case ItemColumn::LeftIndex: return kIndexRows[(item - 1) & 3];
    case ItemColumn::RightIndex: return kIndexRows[(item - kFirstRightItem) & 3];
    case ItemColumn::Hairline: break;
    }
    return item - kFirstHairlineItem + 1;
}

const char* scaleOf(int item, int slideRev)
{
    static const char* const kFront[8] = {"K", "DF", "CF", "CIF", "CI", "C", "D", "A"};
    static const char* const kBack[8] = {"K", "DF", "TI2", "TI1", "L", "SI", "D", "A"};
    if (!isItem(item))
        return "";
    const int row = rowOf(effectiveItem(item, slideRev));
    return (faceOf(slideRev) == Face::Front ? kFront : kBack)[row - 1];
}

ColumnEdges columnEdges(ItemColumn column, int extraWidth)
{
    const int half = extraWidth / 2;
    switch (column) {
    case ItemColumn::LeftIndex: return {layout::kLeftColumnX, layout::kLeftColumnRightX};
    case ItemColumn::Hairline: return {layout::kHairlineColumnX + half, layout::kHairlineColumnRightX + half};
    case ItemColumn::RightIndex: break;
    }
    return {layout::kRightColumnX + extraWidth, layout::kRightColumnRightX + extraWidth};
}

QRect cellOf(int item, int extraWidth)
{
    const ColumnEdges edges = columnEdges(columnOf(item), extraWidth);
    const int row = rowOf(item);
    return QRect(QPoint(edges.left + 1, rowTop(row) + 1), QPoint(edges.right - 1, rowBottom(row)));
}

int itemAt(QPoint client, int extraWidth)
{
    const int row = rowAt(client.y());
    if (row == 0)
        return 0;
    if (columnEdges(ItemColumn::LeftIndex, extraWidth).contains(client.x()))
        return indexItem(row, 1);
    if (columnEdges(ItemColumn::Hairline, extraWidth).contains(client.x()))
        return kFirstHairlineItem - 1 + row;
    if (columnEdges(ItemColumn::RightIndex, extraWidth).contains(client.x()))
        return indexItem(row, kFirstRightItem);
    return 0;
}

QPoint contextMenuPoint(int item)
{
    if (!isItem(item))
        return {layout::kHairlineColumnX, layout::kFaceTopY};
    return {columnEdges(columnOf(item), 0).left, rowTop(rowOf(item)) + 1};
}

int nextItem(int item, int32_t slidePos, int unit)
{
    int n = item + 1;
    if (slidePos < kHome - kNearHome && n > 12)
        n = 1;
    else if (n > kItemCount)
        n = slidePos > kHome + kNearHome ? kFirstHairlineItem : 1;
    if ((unit != 0 && !pairsWithA(unit))) {
        if (n == 8)
            n = 10;
        else if (n == 12)
            n = 6;
    }
    if (pairsWithA(unit)) {
        if (n == 11)
            n = 12;
        else if (n == 13)
            n = 10;
    }
    return n;
}

int previousItem(int item, int32_t slidePos, int unit)
{
    int n = item - 1;
    if (slidePos < kHome - kNearHome && n < 1)
        n = 12;
    else if (slidePos > kHome + kNearHome && n < kFirstHairlineItem)
        n = kItemCount;
    else if (n < 1)
        n = kItemCount;
    if ((unit != 0 && !pairsWithA(unit))) {
        if (n == 5)
            n = 11;
        else if (n == 9)
            n = 7;
    }
    if (pairsWithA(unit)) {
        if (n == 9)
            n = 12;
        else if (n == 11)
            n = 10;
    }
    return n;
}

int dragPartAt(QPoint p, int clientWidth)
{
    const bool onViews = layout::kFaceTopY < p.y() && p.y() <= layout::kFaceBottomY &&
                         layout::kLeftColumnX <= p.x() && p.x() < clientWidth;
    if (!onViews || itemAt(p, clientWidth - layout::kBaseClientWidth) != 0)
        return -1;
    const bool slideBand = layout::kSlideTopY <= p.y() && p.y() <= layout::kSlideBottomY;
    return slideBand ? 0 : 1;
}

}  // namespace calc
