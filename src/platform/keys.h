#pragma once
// Modifier keys and the right button as the event being handled left them, for the handlers that
// the widgets call without their event (a scroll bar's action, a menu command).

namespace Keys {
bool ctrl();
bool shift();
bool rightButton();

// Tests hold keys down through this; nullptr returns to the real state.
struct State {
    bool ctrl = false;
    bool shift = false;
    bool rightButton = false;
};
void overrideState(const State* state);

// The keys and the button as they are this moment, for what no input event brings (a close from
// the window manager, a logout, a signal).
State now();
}
