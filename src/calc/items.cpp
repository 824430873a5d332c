/*
 * Holds the sixteen readout items in one constant table indexed by item number minus one, and
 * answers each per-item question (column, row, whether it follows the slide, scale on a face) by
 * looking the item up there. nextItem and previousItem step one place and wrap around. When the
 * slide stands more than kNearHome from home, they skip the index items it has taken off the face.
 * Under a conversion, they jump over rows so focus cycles among the paired rows only.
 */
#include "calc/items.h"

#include "calc/conversions.h"
#include "calc/position.h"

namespace calc {

namespace {
using enum ItemColumn;
using enum ReadingFormat;
// clang-format off
constexpr ReadoutItem kItems[kItemCount] = {
    // column   row slide   scale: front, back, end for end   format: front, back, end for end
    {LeftIndex,  1, true,  {"K",   "K",   "K"},   {Plain,   Plain,     Plain}},
    {LeftIndex,  2, true,  {"DF",  "DF",  "DF"},  {Reduced, Reduced,   Reduced}},
    {LeftIndex,  7, true,  {"D",   "D",   "D"},   {Plain,   Plain,     Plain}},
    {LeftIndex,  8, true,  {"A",   "A",   "A"},   {Plain,   Plain,     Plain}},
    {Hairline,   1, false, {"K",   "K",   "K"},   {Plain,   Plain,     Plain}},
    {Hairline,   2, false, {"DF",  "DF",  "DF"},  {Folded,  Folded,    Folded}},
    {Hairline,   3, true,  {"CF",  "TI2", "SI"},  {Folded,  Angle,     Angle}},
    {Hairline,   4, true,  {"CIF", "TI1", "L"},   {Reduced, Angle,     Logarithm}},
    {Hairline,   5, true,  {"CI",  "L",   "TI1"}, {Plain,   Logarithm, Angle}},
    {Hairline,   6, true,  {"C",   "SI",  "TI2"}, {Plain,   Angle,     Angle}},
    {Hairline,   7, false, {"D",   "D",   "D"},   {Plain,   Plain,     Plain}},
    {Hairline,   8, false, {"A",   "A",   "A"},   {Plain,   Plain,     Plain}},
    {RightIndex, 1, true,  {"K",   "K",   "K"},   {Plain,   Plain,     Plain}},
    {RightIndex, 2, true,  {"DF",  "DF",  "DF"},  {Reduced, Reduced,   Reduced}},
    {RightIndex, 7, true,  {"D",   "D",   "D"},   {Plain,   Plain,     Plain}},
    {RightIndex, 8, true,  {"A",   "A",   "A"},   {Plain,   Plain,     Plain}},
};
// clang-format on
constexpr ReadoutItem kNoItem{Hairline, 0, false, {"", "", ""}, {Plain, Plain, Plain}};

// More than this far left of kHome, Tab never reaches the right index items 13-16; more than this
// far right, wrapping skips the left ones 1-4.
constexpr int32_t kNearHome = 1000;  // within this of home every item is reached by wrapping

}  // namespace

bool isItem(int item) { return item >= 1 && item <= kItemCount; }

// Any number outside 1-16, such as 0 or 17, gets kNoItem, which has row 0 and empty scale names.
const ReadoutItem& readoutItem(int item) { return isItem(item) ? kItems[item - 1] : kNoItem; }

ItemColumn columnOf(int item) { return readoutItem(item).column; }

int rowOf(int item) { return readoutItem(item).row; }

bool isSlideItem(int item) { return readoutItem(item).movesWithSlide; }

// Needs the isItem test because kNoItem also stands in the Hairline column.
bool isCursorItem(int item) { return isItem(item) && columnOf(item) == ItemColumn::Hairline; }

const char* scaleOf(int item, Face face) { return readoutItem(item).scale.on(face); }

int nextItem(int item, int32_t slidePos, int unit)
{
    int n = item + 1;
    // Example: with the slide far left, item 12 gives 13, which becomes 1, so items 13-16 are
    // skipped; past 16 with the slide far right, focus wraps to 5.
    if (slidePos < kHome - kNearHome && n > kHairlineA)
        n = kLeftK;
    else if (n > kItemCount)
        n = slidePos > kHome + kNearHome ? kHairlineK : kLeftK;
    // Under a conversion only its rows take the focus: DF, CF, C and D, or C and A.
    if ((unit != 0 && !pairsWithA(unit))) {
        // Jumping 8 to 10 and 12 to 6 leaves the cycle DF 6, CF 7, C 10, D 11.
        if (n == kSlideRow4)
            n = kSlideRow6;
        else if (n == kHairlineA)
            n = kHairlineDF;
    }
    if (pairsWithA(unit)) {
        // With 11 turned to 12 and 13 turned to 10, focus alternates between C 10 and A 12 only.
        if (n == kHairlineD)
            n = kHairlineA;
        else if (n == kRightK)
            n = kSlideRow6;
    }
    return n;
}

int previousItem(int item, int32_t slidePos, int unit)
{
    int n = item - 1;
    // Below 1 with the slide far left, focus wraps to 12; below 5 with it far right, it wraps to
    // 16, skipping 1-4.
    if (slidePos < kHome - kNearHome && n < kLeftK)
        n = kHairlineA;
    else if (slidePos > kHome + kNearHome && n < kHairlineK)
        n = kItemCount;
    else if (n < kLeftK)
        n = kItemCount;
    if ((unit != 0 && !pairsWithA(unit))) {
        // Reverses nextItem's jumps: 5 goes to 11 and 9 to 7, cycling D, C, CF, DF.
        if (n == kHairlineK)
            n = kHairlineD;
        else if (n == kSlideRow5)
            n = kSlideRow3;
    }
    if (pairsWithA(unit)) {
        // 9 goes to 12 and 11 to 10, so only C and A alternate.
        if (n == kSlideRow5)
            n = kHairlineA;
        else if (n == kHairlineD)
            n = kSlideRow6;
    }
    return n;
}


}  // namespace calc
