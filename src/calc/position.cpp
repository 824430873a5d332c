/*
 * Turns the stored slide and cursor positions into the other quantities the rule needs: the face a
 * SlideRev names, numbers reduced to one decade, bar positions, pixel columns at any device scale,
 * and the focused item after end-for-end mirroring or the index follow. Every function is pure,
 * and sums or differences of two positions are taken in 64 bits before they are narrowed back to
 * 32. The column helpers build on one another: slideShift, cursorColumn and readingColumn round
 * through nearestDevicePixel and measure from the home column, and the follow offsets add or
 * subtract 30 pixels from slideShift.
 */
#include "calc/position.h"

#include "calc/items.h"

#include <cmath>

namespace calc {

Face faceOf(int slideRev)
{
    switch (slideRev) {
    case static_cast<int>(Face::Front): return Face::Front;
    case static_cast<int>(Face::EndForEnd): return Face::EndForEnd;
    default: return Face::Back;
    }
}

double reduce(double x)
{
    // The negated test also catches NaN, so zero, negatives and NaN are returned unchanged
    // together with the infinities.
    if (!(x > 0.0) || !std::isfinite(x))
        return x;
    // At most about 330 rounds each way for any finite double, denormals included.
    while (x < 1.0)
        x *= 10.0;
    while (x >= 10.0)
        x /= 10.0;
    return x;
}

// Computed in 64 bits so that a position near either int32 end cannot overflow the difference
// before it is narrowed.
int32_t slideOffset(int32_t slidePos) { return static_cast<int32_t>(int64_t{kHome} - slidePos); }

int32_t slideReadingPosition(int32_t slidePos, int32_t cursorPos)
{
    return static_cast<int32_t>(int64_t{cursorPos} + slidePos - kHome);
}

int32_t slideBarPosition(int32_t slidePos) { return static_cast<int32_t>(int64_t{kDecade} - slidePos); }

int32_t slidePositionFromBar(int32_t barPosition)
{
    return static_cast<int32_t>(int64_t{kDecade} - barPosition);
}

int32_t nearestPixel(int64_t units)
{
    const int64_t half = kUnitsPerPixel / 2;
    // Rounds halves away from zero on both sides: 4500 units gives 2, -4500 gives -2, and 1499
    // gives 0.
    const int64_t column = units >= 0 ? (units + half) / kUnitsPerPixel : -((-units + half) / kUnitsPerPixel);
    return static_cast<int32_t>(column);
}

int32_t nearestDevicePixel(int64_t units, double scale)
{
    // At scale 1 the integer path is taken, so whole-pixel columns never meet floating-point
    // rounding.
    if (scale == 1.0)
        return nearestPixel(units);
    const double columns = static_cast<double>(units) * scale / kUnitsPerPixel;
    return static_cast<int32_t>(columns >= 0 ? std::floor(columns + 0.5) : -std::floor(-columns + 0.5));
}

namespace {
// Turns device pixels back into pixels: 4500 units at scale 2 are 3 device pixels, which gives
// 1.5.
double column(int64_t units, double scale) { return nearestDevicePixel(units, scale) / scale; }
}  // namespace

double slideShift(int32_t slidePos, double scale) { return column(slidePos, scale) - column(kHome, scale); }

double cursorColumn(int32_t cursorPos, double scale) { return column(cursorPos, scale); }

double readingColumn(int32_t slidePos, int32_t cursorPos, double scale)
{
    return column(int64_t{slidePos} + cursorPos, scale) - column(kHome, scale);
}

double leftFollow(int32_t slidePos, double scale)
{
    return slidePos < kLeftFollowLimit ? slideShift(slidePos, scale) + 30 : 0;
}

double rightFollow(int32_t slidePos, double scale)
{
    return slidePos > kRightFollowLimit ? slideShift(slidePos, scale) - 30 : 0;
}

int effectiveItem(int focusedItem, Face face)
{
    // The slide's rows 3-6 turned end for end stand in rows 6-3.
    if (face == Face::EndForEnd && focusedItem >= kSlideRow3 && focusedItem <= kSlideRow6)
        return kSlideRow3 + kSlideRow6 - focusedItem;
    return focusedItem;
}

bool isSlideEligible(int item, double itemValue) { return isSlideItem(item) && itemValue != kNoValue; }

bool isCursorEligible(int item, double itemValue) { return isCursorItem(item) && itemValue != kNoValue; }

bool leftIndexAvailable(int32_t slidePos) { return slidePos < kLeftIndexLimit; }

bool rightIndexAvailable(int32_t slidePos) { return slidePos > kRightIndexLimit; }

int focusAfterFollow(int32_t slidePos, int focusedItem)
{
    // The same scale at the other index.
    constexpr int kOtherIndex = kRightK - kLeftK;
    // Each test moves the focus off an index only when SlidePos lies beyond that index's limit.
    // SlidePos cannot be both below 2 550 000 and above 3 750 000, so at most one shift applies.
    if (slidePos < kRightIndexLimit && columnOf(focusedItem) == ItemColumn::RightIndex)
        focusedItem -= kOtherIndex;
    if (slidePos > kLeftIndexLimit && columnOf(focusedItem) == ItemColumn::LeftIndex)
        focusedItem += kOtherIndex;
    return focusedItem;
}

}  // namespace calc
