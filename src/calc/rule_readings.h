#pragma once
// What a rule described as data reads on one face: each scale under the hairline, and each stock
// scale under the slide's left and right index, in the order of the face's rows; and each
// reading's text as the readout writes it.

#include "calc/rule_description.h"

#include <QString>

#include <vector>

namespace calc {

enum class ReadingPlace { LeftIndex, Hairline, RightIndex };

struct ScaleReading {
    const Scale* scale = nullptr;
    ReadingPlace place = ReadingPlace::Hairline;
    bool onSlide = false;
    double value = 0;  // the scale's value there; NaN where the place lies off the scale
};

// The slide's left index over D at `slideOffset`, the hairline over D at `hairline` (fractions
// of the scale length). An index off the stock, or a slide scale whose part under the hairline
// has left the rule, reads nothing (NaN).
std::vector<ScaleReading> readingsOf(const RuleDescription& rule, const RuleFace& face, double slideOffset,
                                     double hairline);

// Six significant figures ("20.0855", "1.00000", "0.0000453999"); L's mantissa as ".301030";
// nothing read as dashes.
QString readingText(const ScaleReading& reading);

}  // namespace calc
