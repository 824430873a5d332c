#pragma once
// Where the readout's texts stand in the client image at 100 %, written down apart from the
// drawing code so that tests check it rather than restate it.

#include <QRect>
#include <QRgb>

namespace testsupport {

constexpr QRgb rgb(QRgb colour) { return colour & 0xffffffu; }
constexpr int kReadoutRowY[8] = {41, 57, 75, 91, 107, 124, 142, 158};

// The face row (1-8) of a readout item.
constexpr int readoutRowOf(int item)
{
    constexpr int rows[17] = {0, 1, 2, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 7, 8};
    return rows[item];
}

// The pixels an item's text may cover: the column's text clip, the row's text height, in a
// window widened by `extraWidth` (the hairline column stands half of it to the right).
inline QRect readoutCell(int item, int extraWidth)
{
    const int top = kReadoutRowY[readoutRowOf(item) - 1];
    if (item <= 4)
        return QRect(QPoint(32, top), QPoint(85, top + 13));
    if (item >= 13)
        return QRect(QPoint(548 + extraWidth, top), QPoint(601 + extraWidth, top + 13));
    return QRect(QPoint(221 + extraWidth / 2, top), QPoint(274 + extraWidth / 2, top + 13));
}

}  // namespace testsupport
