// Commands that change the rule as a whole or a mode: reverse, reset, undo, locks, homes.

#include "window/main_window.h"

#include "app/settings.h"
#include "calc/position.h"
#include "platform/keys.h"

#include <QScrollBar>

namespace {
constexpr int32_t kDecade = calc::kDecade;
constexpr int32_t kHome = calc::kHome;

// Home with the right button held: a half-decade jump around the middle.
int32_t halfDecadeJump(int32_t position, int32_t middleGoesTo, int32_t endGoesFrom)
{
    if (position == kHome)
        return middleGoesTo;
    if (position == endGoesFrom)
        return kHome == middleGoesTo ? 0 : kDecade - middleGoesTo;
    return position > kHome ? position - kHome : position + kHome;
}
}  // namespace

void MainWindow::OnReverseSlide()
{
    setConversionMode(0);
    const int x = Keys::ctrl() || !Keys::rightButton() ? 1 : 2;
    int face = g_settings.SlideRev ^ x;
    if (face == 2)
        face = 0;
    g_settings.SlideRev = static_cast<int16_t>(face);
    recomposeFace();
    applyLanguage();
    requestFaceRepaint();
    m_bars[1]->setFocus();
}

void MainWindow::OnInitialization()
{
    recordUndoPoint(calc::MovePart::Slide);
    place(calc::MovePart::Slide, kHome);
    place(calc::MovePart::Cursor, kHome);
    setConversionMode(0);
    g_settings.SlideRev = 0;
    g_settings.SinNum = 0;
    g_settings.NumFoucs = 11;
    recomposeFace();
    clearStatus();
    m_bars[1]->setFocus();
}

void MainWindow::OnUndo()
{
    if (m_undo.item != 0 && m_undo.item != 1) {
        m_bars[1]->setFocus();
        return;
    }
    int32_t& current = m_undo.item == 0 ? g_settings.SlidePos : g_settings.CursorPos;
    std::swap(current, m_undo.positions[m_undo.item]);
    setBarThumbs();
    requestFaceRepaint();
    m_bars[m_undo.item]->setFocus();
}

void MainWindow::OnNumberLock()
{
    g_settings.NumberVariable = static_cast<int16_t>((g_settings.NumberVariable + 1) % 2);
}

void MainWindow::OnRightClickDouble() { g_settings.RightClick = 0; }
void MainWindow::OnRightClickFast() { g_settings.RightClick = 1; }
void MainWindow::OnRightClickReverse() { g_settings.RightClick = 2; }

void MainWindow::setNumbering(int sinNum, bool focusCursorBar)
{
    g_settings.SinNum = static_cast<int16_t>(sinNum);
    chooseCaptionTips();
    m_paint.mask = 0;
    requestFaceRepaint();
    if (focusCursorBar)
        m_bars[1]->setFocus();
}

void MainWindow::OnBlackNumbering() { setNumbering(0, true); }
void MainWindow::OnRedNumbering() { setNumbering(1, true); }

void MainWindow::OnToggleNumbering()
{
    if (g_settings.SlideRev == 1)
        setNumbering(g_settings.SinNum ^ 1, false);
}

void MainWindow::OnFocusSlideBar() { m_bars[0]->setFocus(); }
void MainWindow::OnFocusCursorBar() { m_bars[1]->setFocus(); }

void MainWindow::OnSlideHome()
{
    recordUndoPoint(calc::MovePart::Slide);
    setConversionMode(0);
    place(calc::MovePart::Slide,
          Keys::rightButton() ? halfDecadeJump(g_settings.SlidePos, kDecade, kDecade) : kHome);
    clearStatus();
    m_bars[0]->setFocus();
}

void MainWindow::OnCursorHome()
{
    recordUndoPoint(calc::MovePart::Cursor);
    place(calc::MovePart::Cursor, Keys::rightButton() ? halfDecadeJump(g_settings.CursorPos, 0, 0) : kHome);
    clearStatus();
    m_bars[1]->setFocus();
}

void MainWindow::requestFaceRepaint()
{
    if (!m_paint.faceIntact) {
        m_paint.mask = painting::kRepaintAll;
        m_paint.faceIntact = 1;
    }
    invalidateFace();
}
