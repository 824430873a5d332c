// The slide bar and the cursor bar, their keys and the mouse wheel: one scroll handler.

#include "window/main_window.h"

#include "calc/bar_steps.h"
#include "calc/position.h"
#include "platform/keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr int32_t kDecade = calc::kDecade;
constexpr int kSlideBar = 0;
constexpr int kCursorBar = 1;

int32_t clampPosition(int64_t p)
{
    return static_cast<int32_t>(std::clamp<int64_t>(p, calc::kPositionMin, calc::kPositionMax));
}

Part partOf(int bar) { return bar == kSlideBar ? Part::Slide : Part::Cursor; }
}  // namespace

void MainWindow::onScroll(int bar, ScrollCode code)
{
    const int item = m_model.focusedItem();
    const double focused = m_model.focusedReading();
    const bool itemOnBar = bar == kSlideBar ? calc::isSlideItem(item) : calc::isCursorItem(item);
    const bool numberLock =
        m_settings.numberLock && focused != calc::kNoValue && itemOnBar;

    bool rightButtonVariation = false;
    int subMode = 0;
    if (Keys::ctrl()) {
        subMode = 2;
    } else if (Keys::rightButton()) {
        rightButtonVariation = true;
        subMode = static_cast<int>(m_settings.rightClick);
    } else if (Keys::shift()) {
        subMode = 1;
    }
    // Right button: Double takes plain steps, Fast the Shift steps, Reverse the Ctrl steps.
    const int stepMode = std::clamp(subMode, 0, 2);

    auto barPosition = [this](int which) {
        const int32_t stored = m_model.position(partOf(which));
        return which == kSlideBar ? calc::slideBarPosition(stored) : stored;
    };
    const int32_t position = barPosition(bar);
    int32_t newPosition = position;
    bool lockedMove = false;
    if (numberLock && isStep(code)) {
        const calc::LockedStep step{item, focused, m_model.slideRev(), m_model.sinNum(), m_model.conversionCode(),
                                    bar == kSlideBar, stepMode};
        const double target = calc::lockedStepTarget(code, step);
        newPosition = moveToValue(target, bar == kSlideBar ? calc::MovePart::Slide : calc::MovePart::Cursor, false);
        if (newPosition < 0)
            return;
        lockedMove = true;
    } else {
        switch (code) {
        case ScrollCode::LineLeft:
        case ScrollCode::LineRight:
        case ScrollCode::PageLeft:
        case ScrollCode::PageRight:
            newPosition = position + calc::plainStep(code, stepMode);
            break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack:
            newPosition = m_bars[bar]->sliderPosition();
            break;
        case ScrollCode::LeftEnd:
            newPosition = calc::kHome;
            break;
        case ScrollCode::RightEnd:
            newPosition = position == kDecade ? 0 : kDecade;
            break;
        case ScrollCode::EndScroll:
            break;
        }
    }

    const int32_t newStored = bar == kSlideBar ? calc::slidePositionFromBar(newPosition) : newPosition;
    const int other = 1 - bar;
    const bool doubleMove = rightButtonVariation && m_settings.rightClick == RightClickMode::Double;
    if (doubleMove) {
        // The other part travels as far as this one has since the last paint.
        const int32_t painted = bar == kSlideBar ? m_paint.paintedSlidePos : m_paint.paintedCursorPos;
        const int32_t travelled = painted - newStored;
        m_model.setPosition(partOf(other), clampPosition(int64_t(m_model.position(partOf(other))) + travelled));
        setThumb(other, barPosition(other));
    }
    m_model.setPosition(partOf(bar), clampPosition(newStored));

    if (!lockedMove)
        m_paint.mask = 0;
    auto columnMoved = [this](int which) {
        const int32_t painted = which == kSlideBar ? m_paint.paintedSlidePos : m_paint.paintedCursorPos;
        // The device columns the painter shows the positions at: at a finer ratio a smaller move
        // shows. Truncating instead would miss moves below position 0 (-4499 and 1499 would share a
        // column) and leave a view one pixel stale.
        return calc::nearestDevicePixel(m_model.position(partOf(which)), m_paintScale) !=
               calc::nearestDevicePixel(painted, m_paintScale);
    };
    auto maskBit = [](int which) { return which == kSlideBar ? painting::kSlideMoved : painting::kCursorMoved; };
    if (columnMoved(bar))
        m_paint.mask |= maskBit(bar);
    if (doubleMove && columnMoved(other))
        m_paint.mask |= maskBit(other);
    if (!m_paint.faceIntact)
        m_paint.mask = painting::kRepaintAll;

    if (bar == kSlideBar || doubleMove)
        m_model.setConversion(0);

    setThumb(bar, barPosition(bar));
    invalidateFace();
    m_bars[bar]->setFocus();
}

// Qt's slider actions arrive before the slider applies them; the handler sets the thumb itself.
void MainWindow::connectBar(int bar)
{
    QScrollBar* scrollBar = m_bars[bar];
    scrollBar->setContextMenuPolicy(Qt::NoContextMenu);  // the right button is a variation
    scrollBar->installEventFilter(this);
    connect(scrollBar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: onScroll(bar, ScrollCode::LineRight); break;
        case QAbstractSlider::SliderSingleStepSub: onScroll(bar, ScrollCode::LineLeft); break;
        case QAbstractSlider::SliderPageStepAdd: onScroll(bar, ScrollCode::PageRight); break;
        case QAbstractSlider::SliderPageStepSub: onScroll(bar, ScrollCode::PageLeft); break;
        case QAbstractSlider::SliderToMinimum: onScroll(bar, ScrollCode::LeftEnd); break;
        case QAbstractSlider::SliderToMaximum: onScroll(bar, ScrollCode::RightEnd); break;
        case QAbstractSlider::SliderMove: onScroll(bar, ScrollCode::ThumbTrack); break;
        default: break;
        }
    });
    connect(scrollBar, &QAbstractSlider::sliderReleased, this,
            [this, bar] { onScroll(bar, ScrollCode::EndScroll); });
}

// A focused bar takes its keys as a Windows scroll bar does; Shift and Ctrl are variations.
bool MainWindow::barKeyPressed(int bar, QKeyEvent* event)
{
    ScrollCode code;
    switch (event->key()) {
    case Qt::Key_Left: code = ScrollCode::LineLeft; break;
    case Qt::Key_Right: code = ScrollCode::LineRight; break;
    case Qt::Key_PageUp: code = ScrollCode::PageLeft; break;
    case Qt::Key_PageDown: code = ScrollCode::PageRight; break;
    case Qt::Key_Home: code = ScrollCode::LeftEnd; break;
    case Qt::Key_End: code = ScrollCode::RightEnd; break;
    default: return false;
    }
    onScroll(bar, code);
    return true;
}

// One line step per wheel message, whatever the delta, on the focused bar or the cursor bar.
void MainWindow::onWheel(int delta)
{
    const int bar = m_bars[kSlideBar]->hasFocus() ? kSlideBar : kCursorBar;
    onScroll(bar, delta > 0 ? ScrollCode::LineRight : ScrollCode::LineLeft);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            onWheel(delta.y() != 0 ? delta.y() : delta.x());
            return true;
        }
        return false;
    }
    // The edit box would take Ctrl+X, Ctrl+C, Ctrl+Z and the bound letters as text editing;
    // the window's accelerators come first wherever the focus is, as they do for the bars.
    // Keys no accelerator binds still reach the edit box.
    if (event->type() == QEvent::ShortcutOverride && m_editBox &&
        (watched == m_editBox || watched == m_editBox->lineEdit())) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::FocusIn)
        for (int bar = 0; bar < 2; ++bar)
            if (watched == m_bars[bar])
                m_lastFocusedBar = bar;
    if (event->type() == QEvent::KeyPress && m_editBox &&
        (watched == m_editBox || watched == m_editBox->lineEdit()) &&
        editBoxKeyPressed(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && contextMenuKey(static_cast<QKeyEvent*>(event)))
            return true;
        for (int bar = 0; bar < 2; ++bar)
            if (watched == m_bars[bar])
                return barKeyPressed(bar, static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}
