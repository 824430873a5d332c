// The window's side of moving to a value: the pure core computes, the window applies.

#include "window/main_window.h"

#include "calc/move_to_value.h"
#include "window/client_area.h"

#include <QScrollBar>

// Packs the model's focus, slide state and positions into a request, lets calc::moveToValue
// decide, then carries out only what the result asks for. The bar position is returned even when
// nothing is applied.
int32_t MainWindow::moveToValue(double value, calc::MovePart target, bool apply)
{
    calc::MoveRequest request;
    request.value = value;
    request.target = target;
    request.apply = apply;
    request.focusedItem = static_cast<int16_t>(m_model.focusedItem());
    request.slideRev = m_model.slideRev();
    request.sinNum = m_model.sinNum();
    request.language = static_cast<int>(m_settings.language);
    request.slidePos = m_model.slidePosition();
    request.cursorPos = m_model.cursorPosition();
    const calc::MoveResult result = calc::moveToValue(request);

    if (result.writesStatus)
        writeStatus(result.status);
    if (result.clearRepaintMask)
        m_paint.mask = 0;
    if (result.applied) {
        place(target, result.storedPosition());
    }
    return result.barPosition;
}

// Repaints only the face rectangle, not the whole client area.
void MainWindow::invalidateFace() { m_client->update(m_faceRect); }
