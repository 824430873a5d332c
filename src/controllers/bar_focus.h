#pragma once
// Where the keys go after a command: to one of the two bars. The controllers that hand the keys
// back know this much of the bars and no more.

#include "model/rule_model.h"

class BarFocus {
public:
    // Gives the keys to a part's bar.
    virtual void focusBar(Part part) = 0;
    // Gives the keys back to the bar that last had them.
    virtual void focusLastBar() = 0;

protected:
    ~BarFocus() = default;
};
