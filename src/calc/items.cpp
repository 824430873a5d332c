#include "calc/items.h"

#include "calc/conversions.h"
#include "calc/position.h"

namespace calc {

namespace {
constexpr int kIndexRows[4] = {1, 2, 7, 8};
constexpr int kFirstHairlineItem = 5;
constexpr int kFirstRightItem = 13;
constexpr int32_t kNearHome = 1000;  // within this of home every item is reached by wrapping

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


}  // namespace calc
