#include "window/client_area.h"

#include "window/main_window.h"

#include <QPainter>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

#include <cmath>

ClientArea::ClientArea(CMainWindow* window) : QWidget(window), m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);  // the pointer shows where the rule can be dragged
}

namespace {
QSize deviceSize(QSize size, double scale)
{
    return {int(std::floor(size.width() * scale + 0.5)), int(std::floor(size.height() * scale + 0.5))};
}
}  // namespace

void ClientArea::resizeEvent(QResizeEvent*)
{
    QImage grown(deviceSize(size(), m_scale), QImage::Format_RGB32);
    grown.fill(palette().color(QPalette::Window));
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    m_window->onClientResized(width());
}

void ClientArea::setImageScale(double scale)
{
    m_scale = scale;
    m_image = QImage(deviceSize(size(), scale), QImage::Format_RGB32);
    m_image.fill(palette().color(QPalette::Window));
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
    for (const QRect& r : event->region()) {
        if (m_scale == 1.0)
            painter.drawImage(r.topLeft(), m_image, r);
        else  // device pixel for device pixel
            painter.drawImage(QRectF(r), m_image,
                              QRectF(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale, r.height() * m_scale));
    }
}
