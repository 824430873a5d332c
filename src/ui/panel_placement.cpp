#include "ui/panel_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
    }
    panel.move(at);
}
