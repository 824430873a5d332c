#pragma once
// Draws one face of a rule described as data (calc/rule_description.h): every row's ticks, labels
// and gauge marks, the scale names at the left, the slide at its offset and the hairline, into an
// image. One row for each of the face's rows, from top to bottom.

#include "calc/rule_description.h"

#include <QImage>

class QPainter;

struct RuleFaceGeometry {
    int scaleLength = 2100;  // pixels from the left index to the right index
    int nameWidth = 40;      // the column of scale names left of the left index
    int margin = 30;         // beyond each index, for the slide and the end labels
    int rowHeight = 22;
    double scale = 1.0;      // device pixels per pixel

    int width() const { return nameWidth + 2 * margin + scaleLength + 1; }
    int height(int rows) const { return rows * rowHeight + 2; }
};

// Where the slide and the hairline stand, as fractions of the scale length: the slide's left
// index over D at `slideOffset`, the hairline over D at `hairline`.
struct RuleFaceState {
    double slideOffset = 0;
    double hairline = 0.5;
};

QImage drawRuleFace(const calc::RuleFace& face, const calc::RuleDescription& rule, const RuleFaceState& state,
                    const RuleFaceGeometry& geometry = {});
// Which parts of the face are drawn: a kit to cut out draws the stock and the slide apart.
struct RuleFaceParts {
    bool stock = true;
    bool slide = true;
    bool hairline = true;
};

// The same onto any painter, in the geometry's pixels from (0, 0): a vector device's too.
void paintRuleFace(QPainter& painter, const calc::RuleFace& face, const calc::RuleDescription& rule,
                   const RuleFaceState& state, const RuleFaceGeometry& geometry = {}, const RuleFaceParts& parts = {});
