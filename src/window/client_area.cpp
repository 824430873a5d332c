/*
 * Shows the face's image and passes input on to the main window. A paint has the main window paint
 * the event's region, then copies that region from m_image to the screen, mapping logical to
 * device pixels when the ratio is not 1. prepareImage replaces the image only when the scale or
 * the size in device pixels changed. A left press starts a drag, a move with the left button held
 * continues it and a release ends it; tooltip requests go to the main window's caption tips.
 */
#include "window/client_area.h"

#include "window/main_window.h"

#include "platform/dc.h"
#include "platform/fresh_memory.h"

#include <QPainter>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

ClientArea::ClientArea(MainWindow* window) : QWidget(window), m_window(window)
{
    // Every paint copies its whole region from the image, so Qt needn't fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);  // the pointer shows where the rule can be dragged
}

namespace {
QSize deviceSize(QSize size, double scale)
{
    return {devicePixel(size.width(), scale), devicePixel(size.height(), scale)};
}
}  // namespace

void ClientArea::resizeEvent(QResizeEvent*)
{
    // Only the width is reported; the image itself is made at the next paint.
    m_window->onClientResized(width());
}

bool ClientArea::prepareImage(double scale)
{
    // Made at the paint, not at every resize: a window is resized several times before it is
    // shown, and every new image costs the pages it is written to.
    const QSize wanted = deviceSize(size(), scale);
    // Same scale and size: the image is kept and false tells the caller only the damaged region
    // needs drawing.
    if (scale == m_scale && m_image.size() == wanted)
        return false;
    m_scale = scale;
    m_image = newPreparedImage(wanted);  // the paint that follows draws it all
    return true;
}

bool ClientArea::event(QEvent* event)
{
    // Handled here so the widget's own tooltip never shows; when the main window shows no caption
    // tip, any tip still up is hidden.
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
        // Reported as a button press first, then as the start of a drag, in that order.
        m_window->OnLeftButtonDown(at);
        m_window->OnDragStart(at);
    } else if (event->button() == Qt::RightButton) {
        m_window->OnRightButtonDown(at, event->globalPosition().toPoint());
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // With the left button held the move drags; otherwise the pointer becomes a sizing arrow over
    // any part dragPartAt finds.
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
    QPainter painter(this);
    m_window->paintFace(event->region());
    for (const QRect& r : event->region()) {
        // At scale 1 the image and widget share coordinates; otherwise the source is scaled, e.g.
        // region 10,20 40×30 at 2 reads 20,40 80×60.
        if (m_scale == 1.0)
            painter.drawImage(r.topLeft(), m_image, r);
        else  // device pixel for device pixel
            painter.drawImage(QRectF(r), m_image,
                              QRectF(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale, r.height() * m_scale));
    }
}
