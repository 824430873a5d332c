#include "controllers/edit_box_controller.h"

#include "drawing/layout.h"
#include "calc/number_format.h"
#include "controllers/bar_focus.h"
#include "controllers/messages.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>
#include <QWheelEvent>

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

bool isCommandKey(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    const int code = key.key();
    return (code >= Qt::Key_F1 && code <= Qt::Key_F35) || code == Qt::Key_Tab || code == Qt::Key_Backtab ||
           code == Qt::Key_Menu;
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

EditBoxController::EditBoxController(RuleModel& model, RuleController& rule, BarFocus& bars, StatusLine& status,
                                     const Settings& settings, QWidget* parent)
    : QObject(parent), m_model(model), m_rule(rule), m_bars(bars), m_status(status), m_box(new QComboBox(parent)),
      m_history(settings.history)
{
    m_box->setEditable(true);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->lineEdit()->setMaxLength(kEditTextMax);
    m_box->setCompleter(nullptr);  // a typed number must stay as typed
    m_box->setMaxVisibleItems(12);
    m_box->setGeometry(layout::kEditBoxLeftX, layout::kEditBoxTopY, 216 - layout::kEditBoxLeftX, 23);
    for (const QString& text : settings.constants)
        m_box->addItem(text);
    for (const QString& text : settings.history)
        m_box->addItem(text);
    m_box->setCurrentIndex(kConstantCount);
    m_box->installEventFilter(this);
    m_box->lineEdit()->installEventFilter(this);
}

void EditBoxController::keepIn(Settings& settings) const
{
    settings.history = m_history;
    for (int i = 0; i < kConstantCount; ++i)
        settings.constants[static_cast<size_t>(i)] = m_box->itemText(i);
}

void EditBoxController::addToHistory(const QString& text)
{
    for (int i = 0; i < m_box->count(); ++i) {
        if (m_box->itemText(i) == text) {
            m_box->setCurrentIndex(i);
            return;
        }
    }
    // The list keeps every entry until the program ends; the kept history only the newest.
    m_box->insertItem(m_historyInsertPos, text);
    std::shift_right(m_history.begin(), m_history.end(), 1);
    m_history[0] = text;
    m_box->setCurrentIndex(m_historyInsertPos);
    emit historyChanged();
}

void EditBoxController::copy()
{
    if (!m_model.focusedHasReading())
        return;
    const QString text =
        m_model.described()
            ? m_model.focusedCopyText()
            : calc::format(m_model.focusedReading(),
                           calc::itemFormat(m_model.focusedItem(), m_model.face(), m_model.conversionCode()).copy);
    addToHistory(text);
    m_status.showMessage(Messages::copiedToEditBox(text));
}

void EditBoxController::moveToBoxValue(Part part)
{
    if (m_rule.canSet(part)) {
        const QString typed = m_box->lineEdit()->text();
        if (startsLikeNumber(typed))
            addToHistory(typed);
        const int entry = selectedEntry(*m_box);
        const calc::TypedNumber number = calc::readTypedNumber(typed);
        if (entry >= 0)
            m_rule.moveToText(m_box->itemText(entry), part, RuleController::Source::EditBox);
        else if (number.kind == calc::TypedNumber::Kind::Number && number.value < 0)
            m_rule.moveToText(typed, part, RuleController::Source::EditBox);  // which says why not
        else
            m_status.showMessage(typed.isEmpty() ? Messages::emptyEditBox() : Messages::notANumber(typed));
    }
    m_bars.focusBar(part);
}

void EditBoxController::moveToZeroRounded(Part part)
{
    if (m_rule.canSet(part)) {
        m_model.recordUndoPoint(part);
        // A described rule's reading rounds to three figures, as a reader takes a reading between graduations.
        const double rounded = m_model.described()
                                   ? QString::number(m_model.focusedReading(), 'g', 3).toDouble()
                                   : calc::zeroRound(m_model.focusedReading(), 0, m_model.focusedItem(), m_model.face(),
                                                     m_model.conversionCode());
        m_rule.moveToValue(rounded, part);
    }
    m_bars.focusBar(part);
}

void EditBoxController::moveSlide() { moveToBoxValue(Part::Slide); }
void EditBoxController::moveCursor() { moveToBoxValue(Part::Cursor); }
void EditBoxController::zeroRoundSlide() { moveToZeroRounded(Part::Slide); }
void EditBoxController::zeroRoundCursor() { moveToZeroRounded(Part::Cursor); }

// Focused to type a new number: the old text is selected, so typing replaces it.
void EditBoxController::focus()
{
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->lineEdit()->selectAll();
}

bool EditBoxController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Bare keys type into the box. Ctrl and Alt combinations, function keys, Tab and the
        // menu key stay the window's commands, before the box's own (Ctrl+X is Exit, not Cut).
        if (isCommandKey(*static_cast<QKeyEvent*>(event)))
            event->ignore();
        else
            event->accept();
        return true;
    case QEvent::FocusIn:
        // A click into the box from elsewhere selects its text, as H does; the press that follows
        // would place the caret, hence after it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, m_box->lineEdit(), &QLineEdit::selectAll);
        break;
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        emit wheelTurned(delta.y() != 0 ? delta.y() : delta.x());
        return true;
    }
    case QEvent::KeyPress:
        // Enter moves the cursor to the typed number, Shift+Enter the slide; Escape hands the keys
        // back to the bar that had them.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)
                moveSlide();
            else
                moveCursor();
            return true;
        case Qt::Key_Escape:
            if (m_box->view()->isVisible())
                return false;  // the open list closes first
            m_bars.focusLastBar();
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
