#pragma once
// The sixteen readout items: the column and face row each stands in, the scale each reads and
// how its reading is written on each face, and the order Tab and Shift+Tab step through them.
// One description for the readout panel, the mouse, the context menus, the accessibility table,
// the number formats and the keyboard; their cells' places in the client area are the layout's
// (drawing/layout.h).
//
// Items 1-4 stand in the left index column, 5-12 under the hairline, 13-16 in the right index
// column; the index columns hold rows 1, 2, 7 and 8 only (the stator scales K, DF, D, A).

#include "calc/position.h"

#include <cstdint>

namespace calc {

inline constexpr int kItemCount = 16;
bool isItem(int item);  // 1-16

// The items by place, for the code that computes or draws one in particular: the stator's K, DF,
// D and A at each index and under the hairline, and the slide's rows under the hairline by the
// face row they stand in (their scales change with the face).
inline constexpr int kLeftK = 1, kLeftDF = 2, kLeftD = 3, kLeftA = 4;
inline constexpr int kHairlineK = 5, kHairlineDF = 6;
inline constexpr int kSlideRow3 = 7, kSlideRow4 = 8, kSlideRow5 = 9, kSlideRow6 = 10;
inline constexpr int kHairlineD = 11, kHairlineA = 12;
inline constexpr int kRightK = 13, kRightDF = 14, kRightD = 15, kRightA = 16;

enum class ItemColumn { LeftIndex, Hairline, RightIndex };

// How a reading is written (number_format.h gives each its modes).
enum class ReadingFormat {
    Plain,      // decimal
    Reduced,    // reduced to one decade
    Folded,     // reduced, but plain under a conversion, whose factor it carries
    Angle,      // radians shown in degrees, minutes and seconds
    Logarithm,  // the fraction of a logarithm
};

// One thing for each face of the slide: the front, the back, the back turned end for end.
template <class T>
struct PerFace {
    T front, back, endForEnd;
    constexpr const T& on(Face face) const
    {
        return face == Face::Front ? front : face == Face::Back ? back : endForEnd;
    }
};

// Where an item stands and what it reads: the one place that numbers the items.
struct ReadoutItem {
    ItemColumn column;
    int row;              // face row 1-8
    bool movesWithSlide;  // its reading follows the slide (an index, or a slide row)
    PerFace<const char*> scale;
    PerFace<ReadingFormat> format;
};
// The item 1-16; an item that is none reads nothing and stands nowhere.
const ReadoutItem& readoutItem(int item);

ItemColumn columnOf(int item);
int rowOf(int item);  // face row 1-8
// The scale an item reads on a face ("K", "CI", "TI2", ...); the slide turned end for end brings
// its bottom scale to the top.
const char* scaleOf(int item, Face face);

// Tab and Shift+Tab: the next or previous item, skipping the index items the slide has taken
// off the face and, under a conversion, the rows it does not pair.
int nextItem(int item, int32_t slidePos, int unit);
int previousItem(int item, int32_t slidePos, int unit);

}  // namespace calc
