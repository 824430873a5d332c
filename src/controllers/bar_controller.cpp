/*
 * Turns every input on the two bars into a new stored position in the model. The bars' slider
 * actions, the keys and wheel caught by the event filter, and drags on the face all end in
 * scroll(). It picks a step size from the modifier keys or the right button, and sends steps
 * through the model's locked-step planner when the number lock applies. The model's
 * positionChanged signal then puts each thumb where the model says, so the model, not the thumb,
 * holds each position. The slide's stored position and its bar position are converted both ways;
 * the cursor's are the same value.
 */
#include "controllers/bar_controller.h"

#include "drawing/layout.h"
#include "calc/items.h"
#include "controllers/messages.h"
#include "controllers/status_line.h"
#include "platform/keys.h"
#include "view/client_area.h"
#include "ui/patterned_scroll_bar.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

using namespace layout;
using calc::ScrollCode;

namespace {
// Indexed by Part, as m_bars is: the slide bar's top first, then the cursor bar's.
constexpr int kBarTops[2] = {kSlideBarTopY, kCursorBarTopY};

// Clamps in 64 bits, so the sum of two 32-bit positions stops at the range limits instead of
// wrapping; for example, kPositionMax plus any positive travel gives kPositionMax.
int32_t limited(int64_t p) { return static_cast<int32_t>(std::clamp<int64_t>(p, calc::kPositionMin, calc::kPositionMax)); }
Part other(Part part) { return part == Part::Slide ? Part::Cursor : Part::Slide; }
size_t index(Part part) { return static_cast<size_t>(part); }
}  // namespace

BarController::BarController(RuleModel& model, const ClientArea& view, StatusLine& status, QWidget* parent)
    : QObject(parent), m_model(model), m_view(view), m_status(status)
{
    for (Part part : {Part::Slide, Part::Cursor}) {
        auto* bar = new PatternedScrollBar(Qt::Horizontal, parent);
        bar->setObjectName(part == Part::Slide ? "slideBar" : "cursorBar");
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setRange(calc::kBarMin, calc::kBarMax);
        bar->setContextMenuPolicy(Qt::NoContextMenu);  // the right button is a variation
        bar->installEventFilter(this);
        bar->hide();  // shown with the window, when the face is there to go with them
        m_bars[index(part)] = bar;
        // Qt's slider actions arrive before the slider applies them; the thumb follows the model.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, part](int action) {
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: scroll(part, ScrollCode::LineRight); break;
            case QAbstractSlider::SliderSingleStepSub: scroll(part, ScrollCode::LineLeft); break;
            case QAbstractSlider::SliderPageStepAdd: scroll(part, ScrollCode::PageRight); break;
            case QAbstractSlider::SliderPageStepSub: scroll(part, ScrollCode::PageLeft); break;
            case QAbstractSlider::SliderToMinimum: scroll(part, ScrollCode::LeftEnd); break;
            case QAbstractSlider::SliderToMaximum: scroll(part, ScrollCode::RightEnd); break;
            case QAbstractSlider::SliderMove: scroll(part, ScrollCode::ThumbTrack); break;
            default: break;
            }
        });
        // Releasing a dragged thumb ends the move with EndScroll, which keeps the position the
        // last ThumbTrack set and puts the thumb on it.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, part] { scroll(part, ScrollCode::EndScroll); });

        auto* home = new QToolButton(parent);
        home->setAutoRaise(true);
        home->setFocusPolicy(Qt::NoFocus);
        m_homeButtons[index(part)] = home;
        // Puts the new thumb at the model's current position before any signal can arrive.
        setThumb(part);
    }
    m_reverseButton = new QToolButton(parent);
    m_reverseButton->setAutoRaise(true);
    m_reverseButton->setFocusPolicy(Qt::NoFocus);
    // Every model move, made here or anywhere else, puts the moved part's thumb where the model
    // now has it.
    connect(&model, &RuleModel::positionChanged, this, &BarController::setThumb);
    // Lays the bars out for the parent's current width.
    place(parent->width());
}

void BarController::setNumberLock(bool on)
{
    // Read by scroll() on every step rather than applied now; modesChanged announces the change.
    m_numberLock = on;
    emit modesChanged();
}

void BarController::setRightClick(RightClickMode mode)
{
    m_rightClick = mode;
    emit modesChanged();
}

// The slide's stored position goes through calc::slideBarPosition to become the value its thumb
// shows, and slidePositionFromBar in scroll() turns it back; the cursor's stored position is its
// bar position unchanged.
int32_t BarController::barPosition(Part part) const
{
    const int32_t stored = m_model.position(part);
    return part == Part::Slide ? calc::slideBarPosition(stored) : stored;
}

// Moving a thumb from code must not come back as a drag notification.
void BarController::keepIn(Settings& settings) const
{
    settings.numberLock = m_numberLock;
    settings.rightClick = m_rightClick;
}

// Also called after every scroll and every layout, so the thumb ends on the model's position even
// when the model did not change and emitted nothing.
void BarController::setThumb(Part part)
{
    const QSignalBlocker quiet(bar(part));
    bar(part)->setSliderPosition(barPosition(part));
}

void BarController::scroll(Part part, ScrollCode code)
{
    const int item = m_model.focusedItem();
    const double focused = m_model.focusedReading();
    const bool itemOnBar = part == Part::Slide ? calc::isSlideItem(item) : calc::isCursorItem(item);
    // The lock steps by the focused reading, so it applies only when that reading exists and its
    // item lies on the part being moved; with a cursor item focused, slide steps stay plain.
    const bool numberLock = m_numberLock && focused != calc::kNoValue && itemOnBar;

    bool rightButtonVariation = false;
    int subMode = 0;
    // Ctrl outranks the right button, and the right button outranks Shift; with Ctrl held,
    // rightButtonVariation stays false, so no double move happens.
    if (Keys::ctrl()) {
        subMode = 2;
    } else if (Keys::rightButton()) {
        rightButtonVariation = true;
        subMode = static_cast<int>(m_rightClick);
    } else if (Keys::shift()) {
        subMode = 1;
    }
    // Right button: Double takes plain steps, Fast the Shift steps, Reverse the Ctrl steps.
    const int stepMode = std::clamp(subMode, 0, 2);

    // before is the stored position and position the bar position: steps are reckoned in bar
    // units, and the double move's travel in stored units.
    const int32_t before = m_model.position(part);
    const int32_t position = barPosition(part);
    int32_t newPosition = position;
    // Codes that isStep accepts go through the model's planner as a locked step; a plan that is
    // not ok returns here, after showing any status message it carries, and nothing moves.
    if (numberLock && isStep(code)) {
        const calc::LockedStep step{item, focused, m_model.face(), m_model.sinNum(), m_model.conversionCode(),
                                    part == Part::Slide, stepMode};
        const calc::MoveResult planned = m_model.planMove(calc::lockedStepTarget(code, step), part, false);
        if (planned.writesStatus)
            m_status.showMessage(Messages::moveResult(planned));
        if (!planned.ok())
            return;
        newPosition = planned.barPosition;
    } else {
        switch (code) {
        case ScrollCode::LineLeft:
        case ScrollCode::LineRight:
        case ScrollCode::PageLeft:
        case ScrollCode::PageRight:
            newPosition = position + calc::plainStep(code, stepMode);
            break;
        // The slider already holds the dragged value, so that value becomes the new bar position.
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack:
            newPosition = bar(part)->sliderPosition();
            break;
        case ScrollCode::LeftEnd:
            newPosition = calc::kHome;
            break;
        case ScrollCode::RightEnd:
            // End toggles: from kDecade it goes to 0, and from anywhere else to kDecade.
            newPosition = position == calc::kDecade ? 0 : calc::kDecade;
            break;
        // Keeps the current bar position, so the code below only puts the thumb back on the
        // model's position.
        case ScrollCode::EndScroll:
            break;
        }
    }

    const int32_t newStored = part == Part::Slide ? calc::slidePositionFromBar(newPosition) : newPosition;
    const bool doubleMove = rightButtonVariation && m_rightClick == RightClickMode::Double;
    // Travel is before minus after, in stored units, and is added to the other part. For example,
    // this part going from 1000 to 1300 gives -300, so the other part at 5000 goes to 4700,
    // clamped to the position range.
    if (doubleMove) {
        // The other part travels as far as this one does.
        const int64_t travelled = int64_t(before) - newStored;
        m_model.setPosition(other(part), limited(int64_t(m_model.position(other(part))) + travelled));
    }
    m_model.setPosition(part, limited(newStored));
    // Any slide scroll, even an EndScroll with no change, and any double move that carries the
    // slide along drop the conversion, so the readout stops naming its units.
    if (part == Part::Slide || doubleMove)
        m_model.setConversion(0);
    setThumb(part);  // also where the position did not change: the thumb may have been dragged off it
    // The keys come back to this bar after every move, including one that began as a drag on the
    // face.
    bar(part)->setFocus();
}

void BarController::wheel(int delta)
{
    const Part part = bar(Part::Slide)->hasFocus() ? Part::Slide : Part::Cursor;
    // One line step per call, however large delta is; only its sign counts.
    scroll(part, delta > 0 ? ScrollCode::LineRight : ScrollCode::LineLeft);
}

void BarController::focusBar(Part part) { bar(part)->setFocus(); }

// m_lastFocused starts as the cursor and is updated by the event filter on each FocusIn.
void BarController::focusLastBar() { focusBar(m_lastFocused); }

void BarController::startDrag(const QPoint& point)
{
    // Cleared first, so a press off the views leaves part at -1, and the later moves and the
    // release then do nothing.
    m_drag = {};
    m_drag.part = m_view.dragPartAt(point);
    if (m_drag.part < 0)
        return;
    m_drag.pressX = point.x();
    // The press remembers the thumb, so each move is measured from where the drag began rather
    // than from the last move.
    m_drag.pressBarPosition = m_bars[static_cast<size_t>(m_drag.part)]->sliderPosition();
}

// The pointer carries the part with it: to the right the slide's D reading under its index
// falls and the hairline's rises, both one pixel per 3000 units, as the thumbs move.
void BarController::dragTo(const QPoint& point)
{
    if (m_drag.part < 0)
        return;
    const int dx = point.x() - m_drag.pressX;
    // A press with no horizontal movement yet records no undo point and moves nothing.
    if (dx == 0 && !m_drag.moved)
        return;
    const Part part = static_cast<Part>(m_drag.part);
    // The undo point is recorded once, on the first real move, so the whole drag undoes in one
    // step.
    if (!m_drag.moved)
        m_model.recordUndoPoint(part);
    m_drag.moved = true;
    // Reckoned in 64 bits and clamped to the bar's range, then placed on the thumb with its
    // signals blocked. scroll() reads that thumb value as a ThumbTrack; for example, a dx of -2
    // puts the thumb two pixels' worth of units below where the press found it.
    const int64_t target = int64_t{m_drag.pressBarPosition} + int64_t{dx} * calc::kUnitsPerPixel;
    {
        const QSignalBlocker quiet(bar(part));
        bar(part)->setSliderPosition(static_cast<int32_t>(std::clamp<int64_t>(target, calc::kBarMin, calc::kBarMax)));
    }
    scroll(part, ScrollCode::ThumbTrack);
}

void BarController::endDrag()
{
    // A drag that never moved sends no EndScroll, so a plain click on the face changes nothing.
    if (m_drag.part >= 0 && m_drag.moved)
        scroll(static_cast<Part>(m_drag.part), ScrollCode::EndScroll);
    m_drag = {};
}

void BarController::place(int clientWidth)
{
    // Width beyond the base layout widens both bars and moves the home buttons right by the same
    // amount; belowFaceShift moves every control down together.
    const int extra = clientWidth - kBaseClientWidth;
    const int shift = m_view.belowFaceShift();
    // A described rule's slide is not turned over by the button: the rule is (Ctrl+T).
    m_reverseButton->setVisible(!m_model.described());
    m_reverseButton->setGeometry(kReverseButtonLeftX, kSlideBarTopY + shift, kReverseButtonRightX - kReverseButtonLeftX,
                                 kBarHeight);
    for (Part part : {Part::Slide, Part::Cursor}) {
        const int top = kBarTops[index(part)] + shift;
        homeButton(part)->setGeometry(kHomeButtonLeftX + extra, top, kHomeButtonRightX - kHomeButtonLeftX, kBarHeight);
        bar(part)->setGeometry(kBarLeftX, top, kBarRightX - kBarLeftX + extra, kBarHeight);
        // The thumbs are set from the model again once the bars' geometry has changed.
        setThumb(part);
    }
}

void BarController::setPattern(const QPixmap& barPattern, const QIcon& homeButton, const QIcon& reverseButton)
{
    // The cast holds because the constructor makes every bar a PatternedScrollBar.
    for (QScrollBar* bar : m_bars)
        static_cast<PatternedScrollBar*>(bar)->setPattern(barPattern);
    for (QToolButton* button : m_homeButtons) {
        button->setIcon(homeButton);
        // Takes the icon's first available size, or an empty QSize when it has none, since
        // QList::value gives a default value for an index out of range.
        button->setIconSize(homeButton.availableSizes().value(0));
    }
    m_reverseButton->setIcon(reverseButton);
    m_reverseButton->setIconSize(reverseButton.availableSizes().value(0));
}

// A focused bar takes its keys as a Windows scroll bar does; the wheel anywhere on it steps once.
bool BarController::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the two bars, so anything that is not the slide bar is the
    // cursor bar.
    const Part part = watched == m_bars[0] ? Part::Slide : Part::Cursor;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Not consumed: the bar still takes its focus, and this only remembers it for
        // focusLastBar.
        m_lastFocused = part;
        break;
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        wheel(delta.y() != 0 ? delta.y() : delta.x());
        // Consumed, so the scroll bar does not also scroll through its own wheel handling; the
        // vertical delta wins, and the horizontal one is used only when there is no vertical
        // delta.
        return true;
    }
    case QEvent::KeyPress: {
        ScrollCode code;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left: code = ScrollCode::LineLeft; break;
        case Qt::Key_Right: code = ScrollCode::LineRight; break;
        case Qt::Key_PageUp: code = ScrollCode::PageLeft; break;
        case Qt::Key_PageDown: code = ScrollCode::PageRight; break;
        case Qt::Key_Home: code = ScrollCode::LeftEnd; break;
        case Qt::Key_End: code = ScrollCode::RightEnd; break;
        // Other keys are not handled here and go on as usual.
        default: return false;
        }
        scroll(part, code);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
