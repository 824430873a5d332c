#pragma once
// The sixteen readout items: the column and face row each stands in, its cell on the face,
// which item lies under a client point, and the order Tab and Shift+Tab step through them.
// One description for the readout panel, the mouse, the context menus and the keyboard.
//
// Items 1-4 stand in the left index column, 5-12 under the hairline, 13-16 in the right index
// column; the index columns hold rows 1, 2, 7 and 8 only (the stator scales K, DF, D, A).

#include <QPoint>
#include <QRect>

#include <cstdint>

namespace calc {

inline constexpr int kItemCount = 16;
bool isItem(int item);  // 1-16

enum class ItemColumn { LeftIndex, Hairline, RightIndex };
ItemColumn columnOf(int item);
int rowOf(int item);  // face row 1-8
// The scale an item reads on the face SlideRev shows ("K", "CI", "TI2", ...); the slide turned
// end for end brings its bottom scale to the top.
const char* scaleOf(int item, int slideRev);

// A readout column's edges in client x; its cells lie strictly between them. The hairline
// column moves by half the extra width (CxSize), the right index column by all of it.
struct ColumnEdges {
    int left, right;
    bool contains(int x) const { return left < x && x < right; }
};
ColumnEdges columnEdges(ItemColumn column, int extraWidth);

// The cell of an item in client coordinates: between its column's edges, from its row's top
// line (exclusive) to the next row's top or the face's bottom (inclusive).
QRect cellOf(int item, int extraWidth);
// The item whose cell holds a client point, or 0.
int itemAt(QPoint client, int extraWidth);

// The part a press on the face would drag (0 slide, 1 cursor), or -1: the views are handles,
// the readout cells and the name column are not.
int dragPartAt(QPoint client, int clientWidth);

// Where the keyboard opens the context menu of an item: inside its cell at the base width, or
// the face's top for no item.
QPoint contextMenuPoint(int item);

// Tab and Shift+Tab: the next or previous item, skipping the index items the slide has taken
// off the face and, under a conversion, the rows it does not pair.
int nextItem(int item, int32_t slidePos, int unit);
int previousItem(int item, int32_t slidePos, int unit);

}  // namespace calc
