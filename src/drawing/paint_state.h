#pragma once
// The painter's bookkeeping: what the next paint must redraw (all of it once something may have
// covered the face) and what the last one drew (the positions it painted at, the follows and
// cells it left). The client area owns it; others change it only through the client area.

#include "drawing/painting.h"
#include "drawing/readout_panel.h"

#include <cstdint>

namespace painting {

struct PaintState {
    int16_t mask = kRepaintAll;  // the next paint redraws: kSlideMoved, kCursorMoved, or all
    bool paintedOnce = false;
    int32_t paintedSlidePos = 0;
    int32_t paintedCursorPos = 0;
    PaintMemory views;                     // extra width, follows, reading column
    drawing::ReadoutChangeMemory readout;  // what each readout cell shows
    // The paint's texts come back paint after paint (values as the rule goes to and fro, the
    // labels at every full paint), through a Dc that is new each time.
    TextCache texts;
};

}  // namespace painting
