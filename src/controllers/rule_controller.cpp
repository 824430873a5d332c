/*
 * Carries out the rule's commands by asking RuleModel to plan or make each change, then telling
 * StatusLine what happened and BarFocus which bar takes the focus. Moves to a value go through
 * moveToValue, which asks the model to plan a move, shows the plan's message when it carries one,
 * and writes the position only when the plan says it was applied. moveToText screens typed or
 * pasted text before it records an undo point and moves. The home, undo, turning and numbering
 * commands leave the focus on a bar. On a described rule, stepping goes over the readings instead
 * of the items.
 */
#include "controllers/rule_controller.h"

#include "calc/items.h"
#include "calc/number_format.h"
#include "controllers/bar_focus.h"
#include "controllers/messages.h"
#include "controllers/status_line.h"
#include "platform/keys.h"

#include <cmath>

namespace {
constexpr int32_t kDecade = calc::kDecade;
constexpr int32_t kHome = calc::kHome;

// Home with the right button held: a half-decade jump around the middle.
int32_t halfDecadeJump(int32_t position, int32_t middleGoesTo, int32_t endGoesFrom)
{
    // From home the part goes to `middleGoesTo`, and from `endGoesFrom` it goes back. The slide
    // passes (kDecade, kDecade), so from kDecade it goes to 0 unless kHome equals kDecade. The
    // cursor passes (0, 0), so from 0 it goes to kDecade unless kHome is 0.
    if (position == kHome)
        return middleGoesTo;
    if (position == endGoesFrom)
        return kHome == middleGoesTo ? 0 : kDecade - middleGoesTo;
    // Any other position moves by kHome toward the other side: down when above home, up otherwise.
    return position > kHome ? position - kHome : position + kHome;
}
}  // namespace

RuleController::RuleController(RuleModel& model, BarFocus& bars, StatusLine& status)
    : m_model(model), m_bars(bars), m_status(status)
{
}

int32_t RuleController::moveToValue(double value, Part part)
{
    // The plan decides whether there is a message and whether the move happens. A refused plan can
    // still write its reason to the status line.
    const calc::MoveResult result = m_model.planMove(value, part);
    if (result.writesStatus)
        m_status.showMessage(Messages::moveResult(result));
    if (result.applied)
        m_model.setPosition(part, result.storedPosition());
    // The bar position comes from the plan whether or not it was applied.
    return result.barPosition;
}

bool RuleController::moveToText(const QString& text, Part part, Source source)
{
    const calc::TypedNumber number = calc::readTypedNumber(text);
    const calc::ScaleReading* reading = m_model.focusedScaleReading();
    // The scale named in a refusal is the focused reading's scale on a described rule, and
    // otherwise the focused item's scale on the shown face.
    const char* scale = reading ? reading->scale->name.c_str() : calc::scaleOf(m_model.focusedItem(), m_model.face());
    QString refusal;
    // An empty edit box and an unreadable clipboard each get their own sentence; any other text is
    // quoted back in the message.
    if (number.kind == calc::TypedNumber::Kind::NotANumber)
        refusal = source == Source::Clipboard ? Messages::clipboardHasNoNumber()
                  : text.isEmpty()            ? Messages::emptyEditBox()
                                              : Messages::notANumber(text);
    else if (number.kind == calc::TypedNumber::Kind::Ambiguous)
        refusal = Messages::ambiguousNumber(text);
    else if (number.value < 0 && !reading)  // the move would take its size and drop the sign
        refusal = Messages::noNegative(scale);
    else if (number.value == 0 && !m_model.planMove(0, part, false).ok())
        refusal = Messages::noZero(scale);
    // A refused text records no undo point and leaves both parts where they were.
    if (!refusal.isEmpty()) {
        m_status.showMessage(refusal);
        return false;
    }
    // The undo point is taken before the move, so undo returns to the position before it.
    m_model.recordUndoPoint(part);
    moveToValue(number.value, part);
    return true;
}

bool RuleController::canSet(Part part)
{
    // An eligible part passes silently. Otherwise the message tells apart a reading this part
    // cannot move from having no reading at all.
    if (part == Part::Slide ? m_model.slideEligible() : m_model.cursorEligible())
        return true;
    const calc::MovePart movePart = part == Part::Slide ? calc::MovePart::Slide : calc::MovePart::Cursor;
    const calc::ScaleReading* reading = m_model.focusedScaleReading();
    const QString name = reading ? Messages::readingName(reading->scale->name.c_str(), reading->place)
                                 : Messages::readingName(m_model.focusedItem(), m_model.face());
    m_status.showMessage(m_model.focusedHasReading() ? Messages::notMovedBy(movePart, name) : Messages::noReading(name));
    return false;
}

void RuleController::reverseSlide()
{
    m_model.setConversion(0);
    // The slide turns over, or with the right button held end for end; turned over from end for
    // end it shows the front again.
    const bool endForEnd = !Keys::ctrl() && Keys::rightButton();
    // A plain press turns Front to Back and Back to Front, and brings EndForEnd back to Front.
    // With the right button held (and Ctrl not held), Front stays Front, Back goes to EndForEnd,
    // and EndForEnd goes to Back.
    switch (m_model.face()) {
    case Face::Front: m_model.setFace(endForEnd ? Face::Front : Face::Back); break;
    case Face::Back: m_model.setFace(endForEnd ? Face::EndForEnd : Face::Front); break;
    case Face::EndForEnd: m_model.setFace(endForEnd ? Face::Back : Face::Front); break;
    }
    m_bars.focusBar(Part::Cursor);
}

void RuleController::initialize()
{
    m_model.initialize();
    m_status.clearMessage();
    m_bars.focusBar(Part::Cursor);
}

void RuleController::undo()
{
    // With nothing to undo, only the focus moves, to the cursor's bar.
    if (!m_model.canUndo()) {
        m_bars.focusBar(Part::Cursor);
        return;
    }
    m_model.undo();
    // The focus goes to the bar of the part that the model reports for the undone step.
    m_bars.focusBar(m_model.undoPart());
}

void RuleController::setNumbering(AngleNumbering numbering)
{
    m_model.setNumbering(numbering);
    m_bars.focusBar(Part::Cursor);
}

void RuleController::toggleNumbering()
{
    // Only the back face has this numbering; on any other face the toggle does nothing.
    if (m_model.face() == Face::Back)
        m_model.setNumbering(m_model.numbering() == AngleNumbering::Red ? AngleNumbering::Black : AngleNumbering::Red);
}

void RuleController::slideHome()
{
    m_model.recordUndoPoint(Part::Slide);
    m_model.setConversion(0);
    m_model.setPosition(Part::Slide, Keys::rightButton() ? halfDecadeJump(m_model.slidePosition(), kDecade, kDecade) : kHome);
    m_status.clearMessage();
    m_bars.focusBar(Part::Slide);
}

void RuleController::cursorHome()
{
    m_model.recordUndoPoint(Part::Cursor);
    m_model.setPosition(Part::Cursor, Keys::rightButton() ? halfDecadeJump(m_model.cursorPosition(), 0, 0) : kHome);
    m_status.clearMessage();
    m_bars.focusBar(Part::Cursor);
}

void RuleController::nextItem()
{
    // On a described rule Tab goes over the readings. Otherwise calc::nextItem picks the item from
    // the slide position and the conversion code.
    if (m_model.described()) {
        stepScaleFocus(1);
        return;
    }
    m_model.setFocusedItem(calc::nextItem(m_model.focusedItem(), m_model.slidePosition(), m_model.conversionCode()));
}

// Tab and Shift+Tab on a described rule: the next or previous reading that shows a value, round.
void RuleController::stepScaleFocus(int step)
{
    const auto& readings = m_model.scaleReadings();
    const int count = static_cast<int>(readings.size());
    // At most `count` places are tried, the last being the focused one itself. If no reading is
    // finite, the focus stays put; with no readings the loop never runs, so there is no modulo by
    // zero.
    for (int i = 1; i <= count; ++i) {
        // The second modulo keeps negative steps in range. For example, focus 0, step -1 and count
        // 5 give (-1 % 5 + 5) % 5 = 4.
        const int next = ((m_model.focusedScale() + step * i) % count + count) % count;
        if (std::isfinite(readings[static_cast<size_t>(next)].value)) {
            m_model.setFocusedScale(next);
            return;
        }
    }
}

void RuleController::previousItem()
{
    if (m_model.described()) {
        stepScaleFocus(-1);
        return;
    }
    m_model.setFocusedItem(calc::previousItem(m_model.focusedItem(), m_model.slidePosition(), m_model.conversionCode()));
}
