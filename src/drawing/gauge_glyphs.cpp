#include "drawing/gauge_glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {
#include "../../res/gauge/gauge181.xpm"
#include "../../res/gauge/gauge182.xpm"
#include "../../res/gauge/gauge183.xpm"
#include "../../res/gauge/gauge184.xpm"
#include "../../res/gauge/gauge185.xpm"
#include "../../res/gauge/gauge186.xpm"

const char* const* const kPictures[] = {gauge181_xpm, gauge182_xpm, gauge183_xpm,
                                        gauge184_xpm, gauge185_xpm, gauge186_xpm};

// A rho, its stem at x and its bowl's top row at y = 0.5, as the bitmaps draw it.
void addRho(QPainterPath& path, double x)
{
    path.moveTo(x, 8.5);
    path.lineTo(x, 2.5);
    path.quadTo(x, 0.5, x + 2, 0.5);
    path.quadTo(x + 4, 0.5, x + 4, 2.5);
    path.lineTo(x + 4, 4);
    path.quadTo(x + 4, 5.5, x + 2.5, 5.5);
    path.lineTo(x, 5.5);
}

void addPrime(QPainterPath& path, double x)
{
    path.moveTo(x, 0.5);
    path.lineTo(x, 2.5);
}

// The bitmaps' shapes as strokes one pixel wide through the pixels' centres.
QPainterPath strokesOf(int resourceId)
{
    QPainterPath path;
    switch (resourceId) {
    case 181:  // c
        path.arcMoveTo(QRectF(2.5, 1.5, 4, 6), 40);
        path.arcTo(QRectF(2.5, 1.5, 4, 6), 40, 280);
        break;
    case 182:  // π: the left leg bends out to the left, the right one ends in a foot
        path.moveTo(1.5, 1.5);
        path.lineTo(7.5, 1.5);
        path.moveTo(3.5, 1.5);
        path.lineTo(3.5, 5.5);
        path.quadTo(3.5, 7, 1.5, 7.5);
        path.moveTo(5.5, 1.5);
        path.lineTo(5.5, 6.5);
        path.quadTo(5.5, 7.5, 7.5, 7.5);
        break;
    case 183:  // ρ°
        addRho(path, 0.5);
        path.addEllipse(QPointF(7.5, 1.5), 1, 1);
        break;
    case 184:  // ρ′
        addRho(path, 1.5);
        addPrime(path, 7.5);
        break;
    case 185:  // ρ″
        addRho(path, 0.5);
        addPrime(path, 6.5);
        addPrime(path, 8.5);
        break;
    case 186:  // √10
        path.moveTo(0.5, 4.5);
        path.lineTo(2.5, 8.5);
        path.lineTo(5.5, 0.5);
        path.lineTo(14.5, 0.5);
        path.moveTo(6.5, 3.5);
        path.lineTo(7.5, 2.5);
        path.lineTo(7.5, 8.5);
        path.moveTo(6.5, 8.5);
        path.lineTo(8.5, 8.5);
        path.addEllipse(QPointF(12.5, 5.5), 2, 3);
        break;
    default:
        break;
    }
    return path;
}
}  // namespace

QImage gaugeGlyph(int resourceId)
{
    if (resourceId < 181 || resourceId > 186)
        return {};
    return QImage(kPictures[resourceId - 181]).convertToFormat(QImage::Format_RGB32);
}

namespace {
QImage drawnGlyph(int resourceId, double scale)
{
    const QPainterPath strokes = strokesOf(resourceId);
    if (strokes.isEmpty())
        return {};
    const QSize size = QImage(kPictures[resourceId - 181]).size();
    QImage image(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    // As wide as the face's lines at this scale, whole device pixels, and every point moved to
    // where such a line covers whole pixels: straight strokes stay sharp at 1.25 or 1.5 as well.
    // Never narrower than the bitmap's pixel, or a curve at 1.25 comes out faint.
    const int width = std::max(1, int(std::lround(scale)));
    const auto snapped = [&](double v) { return std::floor(v * scale - width / 2.0 + 0.5) + width / 2.0; };
    QPainterPath device = strokes;
    for (int i = 0; i < device.elementCount(); ++i) {
        const QPainterPath::Element e = device.elementAt(i);
        device.setElementPositionAt(i, snapped(e.x), snapped(e.y));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, std::max<double>(width, scale), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(device);
    return image;
}
}  // namespace

QImage gaugeGlyph(int resourceId, double scale)
{
    if (scale == 1.0)
        return gaugeGlyph(resourceId);
    // The face is composed again whenever the face shown changes; at one ratio the glyphs stay.
    static std::map<std::pair<int, double>, QImage> drawn;
    auto [kept, isNew] = drawn.try_emplace({resourceId, scale});
    if (isNew)
        kept->second = drawnGlyph(resourceId, scale);
    return kept->second;
}
