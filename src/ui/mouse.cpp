// Mouse on the face: a click focuses a readout item, a double click copies it.

#include "window/main_window.h"

#include "calc/conversions.h"
#include "calc/items.h"
#include "calc/layout.h"
#include "calc/position.h"
#include "calc/status_messages.h"
#include "platform/keys.h"

#include <QRect>
#include <QScrollBar>

#include <algorithm>

#include <cstdlib>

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

QString greetingLine(int language)
{
    return calc::statusMessage(calc::StatusId::Greeting, language,
                               {calc::greeting(std::rand()), QString::fromUtf16(calc::kProgramName),
                                QString::fromUtf16(calc::kVersionText)});
}

QString aboutLine(int language, const RuleModel& model)
{
    if (Keys::ctrl()) {
        const QString built = QString::asprintf("%s, %s,", __DATE__, __TIME__);
        return calc::statusMessage(calc::StatusId::BuildDateTime, language, {built});
    }
    if (Keys::rightButton())
        return greetingLine(language);
    if (Keys::shift())
        return calc::statusMessage(calc::StatusId::Positions, language,
                                   {QString::number(model.slidePosition()), QString::number(model.cursorPosition())});
    return greetingLine(language);
}
}  // namespace

// A click on a readout cell: the focus goes there unless the conversion shows nothing in it.
void MainWindow::focusCell(int item)
{
    m_model.setFocusedItem(item);
    requestFaceRepaint();
}

void MainWindow::OnLeftButtonDown(const QPoint& point)
{
    clearStatus();
    if (const int item = calc::itemAt(point, m_settings.extraWidth))
        focusCell(item);
    if (inBarRect(point, layout::kSlideBarTopY))
        recordUndoPoint(calc::MovePart::Slide);
    else if (inBarRect(point, layout::kCursorBarTopY))
        recordUndoPoint(calc::MovePart::Cursor);
    updateCommandStates();
}

void MainWindow::OnRightButtonDown(const QPoint& point, const QPoint& globalPoint)
{
    const int item = calc::itemAt(point, m_settings.extraWidth);
    if (item != 0 && m_model.readings()[item] != calc::kNoValue) {
        focusCell(item);
        updateCommandStates();
    }
    openContextMenu(globalPoint);
}

int MainWindow::dragPartAt(const QPoint& p) const
{
    const bool onViews = layout::kFaceTopY < p.y() && p.y() <= layout::kFaceBottomY &&
                         layout::kLeftColumnX <= p.x() && p.x() < clientWidth();
    if (!onViews || calc::itemAt(p, m_settings.extraWidth) != 0)
        return -1;
    const bool slideBand = layout::kSlideTopY <= p.y() && p.y() <= layout::kSlideBottomY;
    return slideBand ? 0 : 1;
}

void MainWindow::OnDragStart(const QPoint& point)
{
    m_drag = {};
    m_drag.part = dragPartAt(point);
    if (m_drag.part < 0)
        return;
    m_drag.pressX = point.x();
    m_drag.pressBarPosition = m_bars[m_drag.part]->sliderPosition();
}

// The pointer carries the part with it: to the right the slide's D reading under its index
// falls and the hairline's rises, both one pixel per 3000 units, as the thumbs move.
void MainWindow::OnDragMove(const QPoint& point)
{
    if (m_drag.part < 0)
        return;
    const int dx = point.x() - m_drag.pressX;
    if (dx == 0 && !m_drag.moved)
        return;
    if (!m_drag.moved)
        recordUndoPoint(m_drag.part == 0 ? calc::MovePart::Slide : calc::MovePart::Cursor);
    m_drag.moved = true;
    const int64_t target = int64_t{m_drag.pressBarPosition} + int64_t{dx} * calc::kUnitsPerPixel;
    setThumb(m_drag.part, static_cast<int32_t>(std::clamp<int64_t>(target, calc::kBarMin, calc::kBarMax)));
    onScroll(m_drag.part, ScrollCode::ThumbTrack);
}

void MainWindow::OnDragEnd()
{
    if (m_drag.part >= 0 && m_drag.moved)
        onScroll(m_drag.part, ScrollCode::EndScroll);
    m_drag = {};
}

void MainWindow::OnLeftButtonDoubleClick(const QPoint& point)
{
    // Only the cell that was double-clicked is copied: where the first click could not move
    // the focus to it (a conversion, or an index cell the focus left), nothing is.
    const int item = calc::itemAt(point, m_settings.extraWidth);
    if (item != 0 && item == m_model.focusedItem() && focusedHasValue()) {
        requestFaceRepaint();
        clipboardCopy(item);
    }
    if (kCursorLabel.contains(point))
        writeStatus(aboutLine(static_cast<int>(m_settings.language), m_model));
    updateCommandStates();
}
