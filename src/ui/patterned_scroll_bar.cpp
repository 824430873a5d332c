/*
 * Paints the bar over a tiled pattern once setPattern has stored one, or as the style paints it
 * when the tile is null, then adds a focus frame. setPattern calls update so the new tile shows at
 * the next paint.
 */
#include "ui/patterned_scroll_bar.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionSlider>

void PatternedScrollBar::setPattern(const QPixmap& tile)
{
    m_tile = tile;
    update();
}

void PatternedScrollBar::paintEvent(QPaintEvent* event)
{
    if (m_tile.isNull()) {
        QScrollBar::paintEvent(event);
    } else {
        QPainter painter(this);
        // Offset by the bar's position in its parent, so the tiles line up with a pattern tiled
        // from the parent's origin.
        painter.drawTiledPixmap(rect(), m_tile, pos());
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Only the arrows and the thumb: the groove and page areas are left out, so the pattern
        // shows between them.
        option.subControls = QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarSlider;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    // The bar the arrow keys and the wheel drive carries a frame, so the user can tell.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel, so the two-pixel pen, centred on the rectangle's edge, stays inside
        // the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
