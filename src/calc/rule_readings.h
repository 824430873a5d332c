#pragma once
// What a rule described as data reads on one face: each scale under the hairline, and each stock
// scale under the slide's left and right index, in the order of the face's rows; and each
// reading's text as the readout writes it.

#include "calc/items.h"
#include "calc/move_to_value.h"
#include "calc/rule_description.h"

#include <QString>

#include <vector>

namespace calc {

// Where a reading is taken: the readout's columns.
using ReadingPlace = ItemColumn;

struct ScaleReading {
    const Scale* scale = nullptr;
    ReadingPlace place = ReadingPlace::Hairline;
    bool onSlide = false;
    double value = 0;  // the scale's value there; NaN where the place lies off the scale
    int row = 0;       // the face's row, from the top
    bool complement = false;  // an angle read as its complement, 90° − θ, as the red numbering gives it
};

// S, T and ST: their values are angles in degrees.
bool isAngleScale(const Scale& scale);

// The slide's left index over D at `slideOffset`, the hairline over D at `hairline` (fractions
// of the scale length). An index off the stock, or a slide scale whose part under the hairline
// has left the rule, reads nothing (NaN). With `complementAngles` (the red angle numbering) an
// angle scale reads 90° − θ.
std::vector<ScaleReading> readingsOf(const RuleDescription& rule, const RuleFace& face, double slideOffset,
                                     double hairline, bool complementAngles = false);

// Six significant figures ("20.0855", "1.00000", "0.0000453999"); L's mantissa as ".301030"; an
// angle in degrees, minutes and seconds ("30°00′00″"); nothing read as dashes.
QString readingText(const ScaleReading& reading);
// What Copy puts on the clipboard and in the edit box: the reading's text, an angle in decimal
// degrees, which a paste reads back.
QString readingCopyText(const ScaleReading& reading);

// The face (an index into rule.faces) that has `scale` read at `place`: `preferred` when it does,
// else the first that does; -1 for none. Only the stock's scales are read at an index.
int faceHolding(const RuleDescription& rule, std::string_view scale, ReadingPlace place, int preferred);

// What a scale reads against D (a stock scale) or C (a slide scale), as its name column's tip
// says it: "LL3=e^D", "S=asin(C/10)"; a formula scale's position formula.
QString scaleFormula(const Scale& scale, bool onSlide);

// The slide offset and the hairline of the bars' positions, as fractions of the scale length.
double slideOffsetFraction(int32_t slidePos);
double hairlineFraction(int32_t cursorPos);

// Where `part` must go for `reading` to show `value`, as the bar position moveToValue gives:
// the hairline for a reading under it, the slide for a slide scale under the hairline or a stock
// scale under an index. A value off the scale is a domain error; a place beyond the bars' reach
// cannot be moved to.
bool readingMovesWith(const ScaleReading& reading, MovePart part);
MoveResult planReadingMove(const ScaleReading& reading, double value, MovePart part, int32_t slidePos,
                           int32_t cursorPos, bool apply = true);

}  // namespace calc
