// Width, place and always-on-top: the window keeps CxSize, Xpos, Ypos and TopWin current.

#include "window/main_window.h"

#include "calc/layout.h"
#include "window/client_area.h"
#include "window/rebar.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

using namespace layout;

namespace {
constexpr int kMinClientWidth = 880;
constexpr int kMaxClientWidth = 2000;
constexpr int kTitleBarHeight = 24;
constexpr int kGripWidth = 64;  // enough of the title bar to take with the mouse
}  // namespace

// A place stored on a screen that is gone (a laptop taken off its second monitor) would open
// the window where nobody can reach it; such a window opens on the primary screen instead.
void MainWindow::placeOnScreen(int width)
{
    const QPoint stored = m_settings.windowPosition;
    const QRect titleBar(stored.x(), stored.y(), width, kTitleBarHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        if (shown.width() >= std::min(width, kGripWidth) && shown.height() >= kTitleBarHeight / 2) {
            move(stored);
            return;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect available = primary->availableGeometry();
        m_settings.windowPosition = QPoint(static_cast<int16_t>(available.x() + std::max(0, (available.width() - width) / 2)),
                                           static_cast<int16_t>(available.y()));
    }
    move(m_settings.windowPosition);
}

// The frame is drawn outside the window by the window manager, so outer width = client width.
void MainWindow::applyWidthLimits()
{
    const int created = std::clamp(kBaseClientWidth + m_settings.extraWidth, int(kBaseClientWidth), kMaxClientWidth);
    setMinimumWidth(std::min(kMinClientWidth, created));
    setMaximumWidth(std::max(kMaxClientWidth, created));
}

void MainWindow::onClientResized(int clientWidth)
{
    if (isMinimized())
        return;
    const int extra = clientWidth - kBaseClientWidth;
    m_settings.extraWidth = static_cast<int16_t>(extra);
    m_faceRect = QRect(QPoint(0, kFaceTopY - 1), QPoint(clientWidth - 1, kFaceBottomY));
    if (!m_rebar)
        return;  // still being built: nothing to place yet
    const int tops[2] = {kSlideBarTopY, kCursorBarTopY};
    for (int i = 0; i < 2; ++i) {
        m_homeButtons[i]->setGeometry(kHomeButtonLeftX + extra, tops[i],
                                      kHomeButtonRightX - kHomeButtonLeftX, kBarHeight);
        m_bars[i]->setGeometry(kBarLeftX, tops[i], kBarRightX - kBarLeftX + extra, kBarHeight);
    }
    setBarThumbs();
    m_rebar->placeAlongParent();
    placeStatusBar();
    m_paint.faceIntact = 0;
    if (m_paint.paintedOnce)
        m_client->update();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    m_paint.faceIntact = 0;
    if (isMinimized())
        return;
    m_settings.windowPosition = QPoint(static_cast<int16_t>(pos().x()), static_cast<int16_t>(pos().y()));
}

void MainWindow::OnAlwaysOnTop()
{
    m_settings.alwaysOnTop = !m_settings.alwaysOnTop;
    setWindowFlag(Qt::WindowStaysOnTopHint, m_settings.alwaysOnTop);
    show();
}
