/*
 * Maps client points to readout cells and drag parts, and maps cells back to rectangles and menu
 * points. Every lookup goes through columnEdges, which moves the hairline column by half the
 * window's extra width and the right index column by all of it. Rows come from rowAt or rowTop
 * over the eight row tops in kRowY. dragPartAt reuses itemAt, so a readout cell never starts a
 * drag.
 */
#include "drawing/layout.h"

#include "calc/items.h"

namespace layout {

namespace {
int rowTop(int row) { return kRowY[static_cast<std::size_t>(row - 1)]; }
// Row 8 ends at the face's bottom, y 174; rows outside 1 to 8 would index kRowY out of range.
int rowBottom(int row) { return row < 8 ? rowTop(row + 1) : kFaceBottomY; }

// Row 1-8 under y, or 0. A row takes its bottom line but not its top one.
int rowAt(int y)
{
    // Example: y 57 is row 1 (41 < 57 ≤ 57) and y 58 is row 2; y ≤ 41 or y > 174 gives 0.
    for (int row = 1; row <= 8; ++row)
        if (rowTop(row) < y && y <= rowBottom(row))
            return row;
    return 0;
}

// The item of a column in a row, or 0 (the index columns hold four rows only).
int itemIn(calc::ItemColumn column, int row)
{
    for (int item = 1; item <= calc::kItemCount; ++item)
        if (calc::columnOf(item) == column && calc::rowOf(item) == row)
            return item;
    return 0;
}
}  // namespace

ColumnEdges columnEdges(calc::ItemColumn column, int extraWidth)
{
    // Integer halving, so an extra width of 75 moves the hairline column by 37.
    const int half = extraWidth / 2;
    switch (column) {
    case calc::ItemColumn::LeftIndex: return {kLeftColumnX, kLeftColumnRightX};
    case calc::ItemColumn::Hairline: return {kHairlineColumnX + half, kHairlineColumnRightX + half};
    case calc::ItemColumn::RightIndex: break;
    }
    return {kRightColumnX + extraWidth, kRightColumnRightX + extraWidth};
}

QRect cellOf(int item, int extraWidth)
{
    const ColumnEdges edges = columnEdges(calc::columnOf(item), extraWidth);
    const int row = calc::rowOf(item);
    return QRect(QPoint(edges.left + 1, rowTop(row) + 1), QPoint(edges.right - 1, rowBottom(row)));
}

int itemAt(QPoint client, int extraWidth)
{
    const int row = rowAt(client.y());
    if (row == 0)
        return 0;
    for (calc::ItemColumn column : {calc::ItemColumn::LeftIndex, calc::ItemColumn::Hairline, calc::ItemColumn::RightIndex})
        if (columnEdges(column, extraWidth).contains(client.x()))
            return itemIn(column, row);
    return 0;
}

QPoint contextMenuPoint(int item, int extraWidth)
{
    if (!calc::isItem(item))
        return {kHairlineColumnX, kFaceTopY};
    return {columnEdges(calc::columnOf(item), extraWidth).left, rowTop(calc::rowOf(item)) + 1};
}

int dragPartAt(QPoint p, int clientWidth)
{
    const bool onViews = kFaceTopY < p.y() && p.y() <= kFaceBottomY &&
                         kLeftColumnX <= p.x() && p.x() < clientWidth;
    // The extra width is the client width less the base 625.
    if (!onViews || itemAt(p, clientWidth - kBaseClientWidth) != 0)
        return -1;
    const bool slideBand = kSlideTopY <= p.y() && p.y() <= kSlideBottomY;
    return slideBand ? 0 : 1;
}

}  // namespace layout
