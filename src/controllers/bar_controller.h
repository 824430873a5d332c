#pragma once
// The slide bar and the cursor bar, with their keys, the mouse wheel, the number lock, the
// right button's variations and dragging the rule on the face: every step ends as a new
// position in the model. The bars' thumbs follow the model.

#include "controllers/bar_focus.h"
#include "model/settings.h"
#include "calc/bar_steps.h"

#include <QObject>

#include <array>

class ClientArea;
class QIcon;
class QPixmap;
class QScrollBar;
class QToolButton;
class QWheelEvent;
class StatusLine;

class BarController : public QObject, public BarFocus {
    Q_OBJECT
public:
    BarController(RuleModel& model, const ClientArea& view, StatusLine& status, QWidget* parent);

    QScrollBar* bar(Part part) const { return m_bars[static_cast<size_t>(part)]; }
    QToolButton* homeButton(Part part) const { return m_homeButtons[static_cast<size_t>(part)]; }
    QToolButton* reverseButton() const { return m_reverseButton; }

    bool numberLock() const { return m_numberLock; }
    void setNumberLock(bool on);
    RightClickMode rightClick() const { return m_rightClick; }
    void setRightClick(RightClickMode mode);
    // The number lock and the right button's variation, for the next run.
    void keepIn(Settings& settings) const;

    // One step, or a jump to an end or to the thumb, as the bar's notification gives it.
    void scroll(Part part, calc::ScrollCode code);
    // One line step per wheel notch, on the focused bar or else the cursor bar.
    void wheel(int delta);
    void focusBar(Part part) override;
    void focusLastBar() override;

    // Dragging the rule on the face: the press picks the part (none off the views), moves carry it
    // as its thumb would, and the whole drag is one undo point.
    void startDrag(const QPoint& point);
    void dragTo(const QPoint& point);
    void endDrag();

    // Lays out the bars and buttons for the client area's width.
    void place(int clientWidth);
    void setPattern(const QPixmap& barPattern, const QIcon& homeButton, const QIcon& reverseButton);

signals:
    void modesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setThumb(Part part);
    int32_t barPosition(Part part) const;

    RuleModel& m_model;
    const ClientArea& m_view;
    StatusLine& m_status;
    std::array<QScrollBar*, 2> m_bars{};  // [0] slide, [1] cursor
    std::array<QToolButton*, 2> m_homeButtons{};
    QToolButton* m_reverseButton = nullptr;
    Part m_lastFocused = Part::Cursor;
    bool m_numberLock = true;
    RightClickMode m_rightClick = RightClickMode::Fast;
    struct Drag {
        int part = -1;  // -1: no drag
        int pressX = 0;
        int32_t pressBarPosition = 0;
        bool moved = false;
    } m_drag;
};
