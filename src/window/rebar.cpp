/*
 * Places the bands of a strip side by side, each child set after a header gap of kHeaderSize and
 * separated from the next by kBorder, then paints the background tile, a dark and a light line
 * between bands and a double line along the bottom. Adding a band and placing the strip along its
 * parent both lay the bands out again; nothing here follows a later resize of the parent, so the
 * owner calls placeAlongParent again.
 */
#include "window/rebar.h"

#include <QPainter>

#include <algorithm>

// The parent must exist, since the strip takes its width at once.
Rebar::Rebar(QWidget* parent) : QWidget(parent) { placeAlongParent(); }

void Rebar::addBand(QWidget* child, int width)
{
    child->setParent(this);
    m_bands.push_back({child, width});
    layoutBands();
}

void Rebar::setBackground(const QPixmap& tile)
{
    m_tile = tile;
    update();
}

void Rebar::placeAlongParent()
{
    setGeometry(0, 0, parentWidget()->width(), kChildHeight + 2 * kBorder);
    layoutBands();
}

// A strip too narrow for every band takes the width from the right, each band down to its
// minimum; a toolbar so squeezed shows its overflow button, whose menu holds the rest.
void Rebar::layoutBands()
{
    int needed = 0;
    for (Band& band : m_bands) {
        band.shown = band.width;
        needed += band.width + kBorder;
    }
    // Borders lie only between bands, so one fewer than the bands.
    if (!m_bands.empty())
        needed -= kBorder;
    int excess = needed - width();
    for (auto band = m_bands.rbegin(); band != m_bands.rend() && excess > 0; ++band) {
        const int childMinimum = std::max(kMinChildWidth, band->child->minimumSizeHint().width());
        // For example, a band asked for 200 whose child hints 60 keeps at least 5 + max(80, 60) =
        // 85, so it gives up at most 115.
        const int minimum = std::min(band->width, kHeaderSize + childMinimum);
        const int taken = std::min(excess, band->width - minimum);
        band->shown -= taken;
        excess -= taken;
    }
    int x = 0;
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band& band = m_bands[i];
        // The last band stretches over whatever width is left, so the strip has no empty gap on
        // the right.
        if (i + 1 == m_bands.size())
            band.shown = std::max(band.shown, width() - x);
        band.child->setGeometry(x + kHeaderSize, kBorder, band.shown - kHeaderSize, kChildHeight);
        x += band.shown + kBorder;
    }
}

void Rebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_tile.isNull())
        painter.drawTiledPixmap(rect(), m_tile);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    int x = 0;
    for (size_t i = 0; i + 1 < m_bands.size(); ++i) {
        x += m_bands[i].shown;
        painter.fillRect(x, 0, 1, height(), dark);
        painter.fillRect(x + 1, 0, 1, height(), light);
        x += kBorder;
    }
    painter.fillRect(0, height() - 2, width(), 1, dark);
    painter.fillRect(0, height() - 1, width(), 1, light);
}
