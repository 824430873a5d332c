#pragma once
// The painter's bookkeeping: what the next paint must redraw, what the last one drew (the
// positions it painted at, the readings it printed, the follows and cells it left), and whether
// something may have covered the face since. The window's paint handler owns it; handlers
// change it only through the window's place, move and repaint operations.

#include "calc/position.h"
#include "drawing/painting.h"
#include "drawing/readout_panel.h"

#include <array>
#include <cstdint>

namespace painting {

inline std::array<double, 16> noReadings()
{
    std::array<double, 16> values;
    values.fill(calc::kNoValue);
    return values;
}

struct PaintState {
    int16_t mask = kRepaintAll;  // the next paint redraws: kSlideMoved, kCursorMoved, or all
    int16_t faceIntact = 1;      // 0: a menu or a window change may have covered the face
    bool paintedOnce = false;
    int32_t paintedSlidePos = 0;
    int32_t paintedCursorPos = 0;
    std::array<double, 16> readings = noReadings();  // as last painted; [0] is item 1
    PaintMemory views;                                // extra width, follows, reading column
    drawing::ReadoutChangeMemory readout;             // what each readout cell shows
    // The paint's texts come back paint after paint (values as the rule goes to and fro, the
    // labels at every full paint), through a Dc that is new each time.
    TextCache texts;
};

}  // namespace painting
