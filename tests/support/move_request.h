#pragma once
// A move request as the cases of the move tests write it: value, target, focused item, then the
// face, the numbering and the positions where they differ from home.

#include "calc/move_to_value.h"

namespace testsupport {

inline calc::MoveRequest moveRequest(double x, calc::MovePart target, int16_t item, int16_t slideRev = 0,
                                     int16_t sinNum = 0, int32_t slidePos = 3150000, int32_t cursorPos = 3150000)
{
    calc::MoveRequest r;
    r.value = x;
    r.target = target;
    r.focusedItem = item;
    r.slideRev = slideRev;
    r.sinNum = sinNum;
    r.slidePos = slidePos;
    r.cursorPos = cursorPos;
    return r;
}

}  // namespace testsupport
