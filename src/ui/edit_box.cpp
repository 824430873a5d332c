// The edit box: constants and history, moves to its value, "0 Round" moves, Tab stepping.

#include "window/main_window.h"

#include "calc/commands.h"
#include "calc/items.h"
#include "calc/number_format.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace {
// Only a text that starts like a number joins the history.
bool startsLikeNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// The list entry the edit field shows, or -1. Typing into the field drops the selection, so an
// entry counts only while the field still holds its text.
int selectedEntry(const QComboBox& box)
{
    const int index = box.currentIndex();
    if (index < 0 || box.itemText(index) != box.lineEdit()->text())
        return -1;
    return index;
}
}  // namespace

void MainWindow::addToHistory(const QString& text)
{
    for (int i = 0; i < m_editBox->count(); ++i) {
        if (m_editBox->itemText(i) == text) {
            m_editBox->setCurrentIndex(i);
            return;
        }
    }
    // The list keeps every entry until the program ends; the persisted history only the newest.
    m_editBox->insertItem(m_historyInsertPos, text);
    std::shift_right(m_settings.history.begin(), m_settings.history.end(), 1);
    m_settings.history[0] = text;
    m_editBox->setCurrentIndex(m_historyInsertPos);
}

void MainWindow::OnEditBoxCopy()
{
    if (!focusedHasValue())
        return;
    const int mode = calc::itemFormat(m_model.focusedItem(), m_model.slideRev(), m_model.conversionCode()).copy;
    const QString text = calc::format(focusedValue(), mode);
    addToHistory(text);
    writeStatus(calc::statusMessage(calc::StatusId::CopiedToEditBox, static_cast<int>(m_settings.language), {text}));
}

namespace {
// Shared by the slide and cursor moves to the edit box's value.
void moveToEditBoxValue(MainWindow& w, calc::MovePart part, bool eligible)
{
    QScrollBar* bar = w.bar(static_cast<int>(part));
    if (eligible) {
        QComboBox& box = *w.editBox();
        const QString typed = box.lineEdit()->text();
        if (startsLikeNumber(typed))
            w.addToHistory(typed);
        const int entry = selectedEntry(box);
        if (entry >= 0) {
            w.recordUndoPoint(part);
            w.moveToValue(calc::parse(box.itemText(entry)), part, true);
        }
    }
    bar->setFocus();
}

void moveToZeroRounded(MainWindow& w, calc::MovePart part, bool eligible)
{
    if (eligible) {
        w.recordUndoPoint(part);
        const RuleModel& model = w.model();
        const double rounded = calc::zeroRound(model.focusedReading(), 0, model.focusedItem(), model.slideRev(),
                                               model.conversionCode());
        w.moveToValue(rounded, part, true);
    }
    w.bar(static_cast<int>(part))->setFocus();
}
}  // namespace

void MainWindow::OnEditBoxSlideMove() { moveToEditBoxValue(*this, calc::MovePart::Slide, slideEligible()); }
void MainWindow::OnEditBoxCursorMove() { moveToEditBoxValue(*this, calc::MovePart::Cursor, cursorEligible()); }
void MainWindow::OnZeroRoundSlideMove() { moveToZeroRounded(*this, calc::MovePart::Slide, slideEligible()); }
void MainWindow::OnZeroRoundCursorMove() { moveToZeroRounded(*this, calc::MovePart::Cursor, cursorEligible()); }

// Enter moves the cursor to the typed number, Shift+Enter the slide, as their menu commands
// do; Escape hands the keys back to the bar that had them.
bool MainWindow::editBoxKeyPressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onCommand(event->modifiers() & Qt::ShiftModifier ? cmd::EditBoxSlideMove : cmd::EditBoxCursorMove);
        return true;
    case Qt::Key_Escape:
        if (m_editBox->view()->isVisible())
            return false;  // the open list closes first
        m_bars[m_lastFocusedBar]->setFocus();
        return true;
    default:
        return false;
    }
}

void MainWindow::OnNextItem()
{
    m_model.setFocusedItem(calc::nextItem(m_model.focusedItem(), m_model.slidePosition(), m_model.conversionCode()));
    requestFaceRepaint();
}

void MainWindow::OnPreviousItem()
{
    m_model.setFocusedItem(calc::previousItem(m_model.focusedItem(), m_model.slidePosition(), m_model.conversionCode()));
    requestFaceRepaint();
}
