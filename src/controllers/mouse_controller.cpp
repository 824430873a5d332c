#include "controllers/mouse_controller.h"

#include <cmath>

#include "calc/items.h"
#include "drawing/layout.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/messages.h"
#include "controllers/status_line.h"
#include "platform/keys.h"
#include "view/client_area.h"

#include <QRandomGenerator>
#include <QRect>

namespace {
// The bars' rectangles at the base width, edges included; the bars themselves lie over them,
// so only their edge lines reach the client area.
bool inBarRect(const QPoint& p, int top)
{
    return layout::kBarLeftX <= p.x() && p.x() <= layout::kBarRightX && top <= p.y() &&
           p.y() <= top + layout::kBarHeight;
}

// The label "CURSOR" left of the cursor bar, edges included.
const QRect kCursorLabel(QPoint(12, 229), QPoint(112, 249));
}  // namespace

MouseController::MouseController(RuleModel& model, ClientArea& view, BarController& bars,
                                 ClipboardController& clipboard, MenuController& menus, StatusLine& status)
    : m_model(model), m_view(view), m_bars(bars), m_clipboard(clipboard), m_menus(menus),
      m_status(status)
{
    connect(&view, &ClientArea::leftPressed, this, [this](const QPoint& point) {
        leftPressed(point);
        m_bars.startDrag(point);
    });
    connect(&view, &ClientArea::leftDoubleClicked, this, &MouseController::leftDoubleClicked);
    connect(&view, &ClientArea::rightPressed, this, &MouseController::rightPressed);
    connect(&view, &ClientArea::dragMoved, &bars, &BarController::dragTo);
    connect(&view, &ClientArea::leftReleased, &bars, &BarController::endDrag);
}

// A click on a readout cell: the focus goes there unless the conversion shows nothing in it.
void MouseController::leftPressed(const QPoint& point)
{
    m_status.clearMessage();
    if (m_model.described()) {
        m_model.setFocusedScale(m_view.describedReadingAt(point));
    } else if (const int item = layout::itemAt(point, m_view.faceExtraWidth())) {
        m_model.setFocusedItem(item);
        m_view.repaintFace();
    }
    const int shift = m_view.faceShift();
    if (inBarRect(point, layout::kSlideBarTopY + shift))
        m_model.recordUndoPoint(Part::Slide);
    else if (inBarRect(point, layout::kCursorBarTopY + shift))
        m_model.recordUndoPoint(Part::Cursor);
}

void MouseController::rightPressed(const QPoint& point, const QPoint& globalPoint)
{
    if (m_model.described()) {
        const int reading = m_view.describedReadingAt(point);
        if (reading >= 0 && std::isfinite(m_model.scaleReadings()[static_cast<size_t>(reading)].value))
            m_model.setFocusedScale(reading);
        m_menus.openContextMenu(&m_view, globalPoint);
        return;
    }
    const int item = layout::itemAt(point, m_view.faceExtraWidth());
    if (item != 0 && m_model.readings()[item] != calc::kNoValue) {
        m_model.setFocusedItem(item);
        m_view.repaintFace();
    }
    m_menus.openContextMenu(&m_view, globalPoint);
}

void MouseController::leftDoubleClicked(const QPoint& point)
{
    // Only the cell that was double-clicked is copied: where the first click could not move
    // the focus to it (a conversion, or an index cell the focus left), nothing is.
    if (m_model.described()) {
        const int reading = m_view.describedReadingAt(point);
        if (reading >= 0 && reading == m_model.focusedScale() && m_model.focusedHasReading())
            m_clipboard.copy();
        return;
    }
    const int item = layout::itemAt(point, m_view.faceExtraWidth());
    if (item != 0 && item == m_model.focusedItem() && m_model.focusedHasReading()) {
        m_view.repaintFace();
        m_clipboard.copyItem(item);
    }
    if (kCursorLabel.contains(point))
        m_status.showMessage(aboutLine());
}

QString MouseController::aboutLine() const
{
    if (Keys::ctrl())
        return Messages::built(QStringLiteral(__DATE__ ", " __TIME__ ","));
    if (!Keys::rightButton() && Keys::shift())
        return Messages::positions(m_model.slidePosition(), m_model.cursorPosition());
    return Messages::greeting(static_cast<int>(QRandomGenerator::global()->bounded(8)));
}
