#pragma once
// The window's layout table: client-area pixels at the base client width (extra width 0).
// Values marked "+ half extra" or "+ extra" grow with the window's extra width. The readout
// cells' places in the client area, and the face's handles.

#include "calc/graduation_tables.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

namespace layout {
inline constexpr int16_t kBaseClientWidth = 625;
inline constexpr int16_t kClientHeight = 290;
inline constexpr int16_t kNormalFontHeight = -12;
inline constexpr int16_t kBoldFontHeight = -13;
inline constexpr int16_t kScaleNameX = 27;
inline constexpr int16_t kLeftColumnX = 30;
inline constexpr int16_t kLeftColumnRightX = 89;
inline constexpr int16_t kHairlineColumnX = 218;       // + half extra
inline constexpr int16_t kHairlineColumnRightX = 277;  // + half extra
inline constexpr int16_t kHairlineX = 345;             // + half extra
inline constexpr int16_t kCursorRightX = 417;          // + half extra
inline constexpr int16_t kRightColumnX = 546;          // + extra
inline constexpr int16_t kRightColumnRightX = 605;     // + extra
inline constexpr int16_t kBarLabelX = 12;
inline constexpr int16_t kReverseButtonLeftX = 95;
inline constexpr int16_t kReverseButtonRightX = 145;
inline constexpr int16_t kBarLeftX = 160;
inline constexpr int16_t kBarRightX = 530;         // + extra
inline constexpr int16_t kHomeButtonLeftX = 545;   // + extra
inline constexpr int16_t kHomeButtonRightX = 605;  // + extra
inline constexpr int16_t kFaceTopY = 40;
inline constexpr int16_t kSlideTopY = 73;
inline constexpr int16_t kSlideBottomY = 141;
inline constexpr int16_t kFaceBottomY = 174;
inline constexpr std::array<int16_t, 8> kRowY = {41, 57, 75, 91, 107, 124, 142, 158};
// The face with its margins: the band a zoom enlarges (its bottom excluded).
inline constexpr int16_t kFaceBandTopY = kFaceTopY - 4;
inline constexpr int16_t kFaceBandBottomY = kFaceBottomY + 5;
inline constexpr int16_t kSlideLabelY = 192;
inline constexpr int16_t kCursorLabelY = 229;
inline constexpr int16_t kSlideBarTopY = 186;
inline constexpr int16_t kCursorBarTopY = 223;
inline constexpr int16_t kBarHeight = 29;
inline constexpr std::array<int16_t, 3> kScaleLineY = {92, 119, 119};
inline constexpr int16_t kAngleFigureOffset = -3;
inline constexpr int16_t kFigureOffsetAbove = -3;
inline constexpr int16_t kFigureOffsetBelow = 13;
inline constexpr int16_t kPaintOffset = -20;
using calc::kLogTickLengths;
using calc::kAngleTickLengths;
inline constexpr int16_t kEditBoxLeftX = 71;
inline constexpr int16_t kEditBoxTopY = 2;

using calc::kScaleLength;
using calc::kADecadeLength;
using calc::kKDecadeLength;

// The off-screen canvas of the whole face.
inline constexpr int kCanvasWidth = 2501;
inline constexpr int kCanvasHeight = kFaceBottomY - kFaceTopY + 2;  // 136
// A readout column's edges in client x; its cells lie strictly between them. The hairline
// column moves by half the extra width, the right index column by all of it.
struct ColumnEdges {
    int left, right;
    bool contains(int x) const { return left < x && x < right; }
};
ColumnEdges columnEdges(calc::ItemColumn column, int extraWidth);

// The cell of an item in client coordinates: between its column's edges, from its row's top
// line (exclusive) to the next row's top or the face's bottom (inclusive).
QRect cellOf(int item, int extraWidth);
// The item whose cell holds a client point, or 0.
int itemAt(QPoint client, int extraWidth);

// The part a press on the face would drag (0 slide, 1 cursor), or -1: the views are handles,
// the readout cells and the name column are not.
int dragPartAt(QPoint client, int clientWidth);

// Where the keyboard opens the context menu of an item: inside its cell, or the face's top for
// no item.
QPoint contextMenuPoint(int item, int extraWidth = 0);

}  // namespace layout
