#include "ui/panel_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
// A window manager frames a new window within moments; a busy start takes longer.
constexpr int kFramedCheckMs = 100;
constexpr int kFramedChecks = 30;

// Placed again as soon as both the panel and its window are framed, and only then.
void placeOnceFramed(QWidget& panel, const QWidget& window, int checksLeft)
{
    QTimer::singleShot(kFramedCheckMs, &panel, [&panel, &window, checksLeft] {
        if (!panel.isVisible())
            return;
        const bool framed = panel.frameGeometry() != panel.geometry() && window.frameGeometry() != window.geometry();
        if (framed)
            placePanelBy(panel, window);
        else if (checksLeft > 1)
            placeOnceFramed(panel, window, checksLeft - 1);
    });
}
}  // namespace

void placePanelBy(QWidget& panel, const QWidget& window)
{
    // Where the compositor places windows (Wayland) the places read here are made up.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QRect frame = window.frameGeometry();
    QPoint at(frame.left(), frame.bottom() + 1);
    if (const QScreen* screen = window.screen()) {
        const QRect available = screen->availableGeometry();
        // The panel's title bar and borders, taken to be the window's: it has none before it is shown.
        const int decoration = frame.height() - window.height();
        const int below = available.bottom() - frame.bottom() - decoration;
        const int above = frame.top() - available.top() - decoration;
        const int wanted = panel.height();
        if (wanted > below && wanted <= above) {
            at.setY(frame.top() - decoration - wanted);
        } else if (wanted > below) {
            const int height = std::min(wanted, std::max({panel.minimumSizeHint().height(), below, above}));
            panel.resize(panel.width(), height);
            at.setY(below >= above ? available.bottom() - height - decoration + 1 : available.top());
        }
        at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() - panel.width())));
        // Beside another panel of the window that is open there, never over it: to its right while
        // the screen has room, else to its left.
        const QSize outer(panel.width() + frame.width() - window.width(), panel.height() + decoration);
        for (const QWidget* other : window.findChildren<QWidget*>()) {
            if (other == &panel || !other->isWindow() || !other->isVisible())
                continue;
            const QRect taken = other->frameGeometry();
            if (!taken.intersects(QRect(at, outer)))
                continue;
            if (taken.right() + 1 + outer.width() <= available.right() + 1)
                at.setX(taken.right() + 1);
            else if (taken.left() - outer.width() >= available.left())
                at.setX(taken.left() - outer.width());
        }
    }
    panel.move(at);
    // A panel not yet shown has no frame, nor has a window just shown: until the window manager
    // has framed them, where a move puts a frame is a guess. Placed again once they are framed.
    if (panel.frameGeometry() == panel.geometry())
        placeOnceFramed(panel, window, kFramedChecks);
}
