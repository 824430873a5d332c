#include "window/client_area.h"

#include "window/main_window.h"

#include <QPainter>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

ClientArea::ClientArea(CMainWindow* window) : QWidget(window), m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);  // the pointer shows where the rule can be dragged
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(palette().color(QPalette::Window));
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    m_window->onClientResized(width());
}

bool ClientArea::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (!m_window->showCaptionTip(help->pos(), help->globalPos()))
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_window->OnLeftButtonDown(at);
        m_window->OnDragStart(at);
    } else if (event->button() == Qt::RightButton) {
        m_window->OnRightButtonDown(at, event->globalPosition().toPoint());
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton)
        m_window->OnDragMove(at);
    else
        setCursor(m_window->dragPartAt(at) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window->OnDragEnd();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window->OnLeftButtonDoubleClick(event->position().toPoint());
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    m_window->paintFace(event->region());
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), m_image, r);
}
