/*
 * Reports Ctrl, Shift and the right button from Qt, or from the State a test set with
 * overrideState while it is non-null.
 */
#include "platform/keys.h"

#include <QGuiApplication>

namespace Keys {
namespace {
// Not owned: the State must outlive its use until nullptr is set again.
const State* g_override = nullptr;
}

void overrideState(const State* state) { g_override = state; }

// The state as of the event being handled, not a new look at the keyboard.
bool ctrl()
{
    return g_override ? g_override->ctrl : bool(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
}
bool shift()
{
    return g_override ? g_override->shift : bool(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}
State now()
{
    if (g_override)
        return *g_override;
    // Unlike keyboardModifiers in ctrl(), this asks the system now rather than the last event.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    return {bool(modifiers & Qt::ControlModifier), bool(modifiers & Qt::ShiftModifier),
            bool(QGuiApplication::mouseButtons() & Qt::RightButton)};
}

bool rightButton()
{
    return g_override ? g_override->rightButton : bool(QGuiApplication::mouseButtons() & Qt::RightButton);
}
}  // namespace Keys
