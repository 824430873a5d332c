// Commands that change the rule as a whole or a mode: reverse, reset, undo, locks, homes.

#include "window/main_window.h"

#include "calc/position.h"
#include "platform/keys.h"

#include <QScrollBar>

namespace {
constexpr int32_t kDecade = calc::kDecade;
constexpr int32_t kHome = calc::kHome;

// Home with the right button held: a half-decade jump around the middle.
int32_t halfDecadeJump(int32_t position, int32_t middleGoesTo, int32_t endGoesFrom)
{
    // The home position goes to middleGoesTo. The end given as endGoesFrom goes to 0 when
    // middleGoesTo is kHome, and otherwise to kDecade - middleGoesTo. Any other position moves by
    // kHome toward the far side of home. The slide passes (kDecade, kDecade) and the cursor passes
    // (0, 0).
    if (position == kHome)
        return middleGoesTo;
    if (position == endGoesFrom)
        return kHome == middleGoesTo ? 0 : kDecade - middleGoesTo;
    return position > kHome ? position - kHome : position + kHome;
}
}  // namespace

void MainWindow::OnReverseSlide()
{
    m_model.setConversion(0);
    // The slide turns over, or with the right button held end for end.
    const int turn = Keys::ctrl() || !Keys::rightButton() ? 1 : 2;
    const int face = m_model.slideRev() ^ turn;
    // An XOR result of 2 is shown as the front face; any other result is cast to a Face as it is.
    m_model.setFace(face == 2 ? Face::Front : static_cast<Face>(face));
    recomposeFace();
    applyLanguage();
    requestFaceRepaint();
    m_bars[1]->setFocus();
}

void MainWindow::OnInitialization()
{
    m_model.initialize();
    place(calc::MovePart::Slide, kHome);
    place(calc::MovePart::Cursor, kHome);
    recomposeFace();
    clearStatus();
    m_bars[1]->setFocus();
}

// With nothing to undo, only focus moves. Otherwise the thumbs are set from the restored positions
// before the repaint, and focus goes to the bar of the part that was undone.
void MainWindow::OnUndo()
{
    if (!m_model.canUndo()) {
        m_bars[1]->setFocus();
        return;
    }
    m_model.undo();
    setBarThumbs();
    requestFaceRepaint();
    m_bars[static_cast<int>(m_model.undoPart())]->setFocus();
}

void MainWindow::OnNumberLock()
{
    m_settings.numberLock = !m_settings.numberLock;
}

void MainWindow::OnRightClickDouble() { m_settings.rightClick = RightClickMode::Double; }
void MainWindow::OnRightClickFast() { m_settings.rightClick = RightClickMode::Fast; }
void MainWindow::OnRightClickReverse() { m_settings.rightClick = RightClickMode::Reverse; }

void MainWindow::setNumbering(AngleNumbering numbering, bool focusCursorBar)
{
    m_model.setNumbering(numbering);
    chooseCaptionTips();
    // Clears the per-part move bits first, so that requestFaceRepaint starts from no partial
    // repaint.
    m_paint.mask = 0;
    requestFaceRepaint();
    if (focusCursorBar)
        m_bars[1]->setFocus();
}

void MainWindow::OnBlackNumbering() { setNumbering(AngleNumbering::Black, true); }
void MainWindow::OnRedNumbering() { setNumbering(AngleNumbering::Red, true); }

void MainWindow::OnToggleNumbering()
{
    // Acts only on the back face, and leaves focus where it is.
    if (m_model.face() == Face::Back)
        setNumbering(m_model.numbering() == AngleNumbering::Red ? AngleNumbering::Black : AngleNumbering::Red, false);
}

void MainWindow::OnFocusSlideBar() { m_bars[0]->setFocus(); }
void MainWindow::OnFocusCursorBar() { m_bars[1]->setFocus(); }

void MainWindow::OnSlideHome()
{
    // The undo point is taken before the conversion is cleared and the slide moves, so undo brings
    // back the old position.
    recordUndoPoint(calc::MovePart::Slide);
    m_model.setConversion(0);
    place(calc::MovePart::Slide,
          Keys::rightButton() ? halfDecadeJump(m_model.slidePosition(), kDecade, kDecade) : kHome);
    clearStatus();
    m_bars[0]->setFocus();
}

void MainWindow::OnCursorHome()
{
    recordUndoPoint(calc::MovePart::Cursor);
    place(calc::MovePart::Cursor, Keys::rightButton() ? halfDecadeJump(m_model.cursorPosition(), 0, 0) : kHome);
    clearStatus();
    m_bars[1]->setFocus();
}

// When the face is not intact, a full repaint is asked for once and the face is marked intact, so
// a later call does not force a full repaint again.
void MainWindow::requestFaceRepaint()
{
    if (!m_paint.faceIntact) {
        m_paint.mask = painting::kRepaintAll;
        m_paint.faceIntact = 1;
    }
    invalidateFace();
}
