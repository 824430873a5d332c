/*
 * Draws lines, rectangles, dots, text and block copies into an RGB32 image by writing its
 * scanlines directly. A QPainter is used only for text that the cache holds no picture for.
 * Logical coordinates pass through device() once. From there each shape becomes work for
 * fillDevice, plot, lay or stretchCopy, which clip to clip(). The selected pen, brush, font,
 * colours and alignment persist between calls and steer each drawing. An observer, when set, hears
 * of a drawing before its pixels are written, so clipping does not hide the drawing from it.
 */
#include "platform/dc.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

namespace {

QRgb* row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// Each channel of x times a / 255, rounded (as the raster engine blends).
QRgb scaled(QRgb x, uint a)
{
    // Red and blue sit in one word and alpha and green in the other, so two multiplies scale all
    // four channels. Adding t >> 8 and 0x80 before the shift divides by 255 with rounding: a
    // channel of 255 at a = 255 gives 65025, plus 254 plus 128 is 65407, and 65407 >> 8 is 255.
    uint t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    uint u = ((x >> 8) & 0xff00ffu) * a;
    // The alpha and green word is not shifted back down, because masking with 0xff00ff00 leaves
    // those channels already in their own bytes.
    u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return u | t;
}

// a / n rounded to the nearest integer, halves upwards; n > 0.
int roundedQuotient(int a, int n)
{
    // Computes floor((2a + n) / 2n), which is a / n plus one half, floored. Division truncates
    // towards zero, so a negative numerator takes the ceiling of its negation. For a = -3 and n =
    // 2, twice is -4 and -((4 + 3) / 4) is -1: -1.5 rounded upwards.
    const int twice = 2 * a + n;
    const int d = 2 * n;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

}  // namespace

// The line width is the scale rounded, at least 1: scale 1.5 gives 2 device pixels and 1.25 gives
// 1. A target in another format is replaced in place by its converted copy, so the caller's image
// changes format.
Dc::Dc(QImage& target, double scale, TextCache* texts)
    : m_image(&target), m_scale(scale), m_lineWidth(std::max(1, int(std::lround(scale)))), m_texts(texts)
{
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
}

// Each selection stores the new value and hands back the previous one through std::exchange.
Pen Dc::selectPen(const Pen& pen) { return std::exchange(m_pen, pen); }
Brush Dc::selectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }
Font Dc::selectFont(const Font& font) { return std::exchange(m_font, font); }
QRgb Dc::setTextColour(QRgb colour) { return std::exchange(m_textColour, colour); }
QRgb Dc::setBackgroundColour(QRgb colour) { return std::exchange(m_backgroundColour, colour); }
BackgroundMode Dc::setBackgroundMode(BackgroundMode mode) { return std::exchange(m_backgroundMode, mode); }
unsigned Dc::setTextAlign(unsigned align) { return std::exchange(m_textAlign, align); }
DrawingObserver* Dc::setObserver(DrawingObserver* observer) { return std::exchange(m_observer, observer); }

void Dc::setClipRect(double left, double top, double right, double bottom)
{
    m_clipped = true;
    // A QRect built from two points includes both, so the excluded right and bottom device edges
    // become the inclusive right - 1 and bottom - 1.
    m_clip = QRect(QPoint(device(left), device(top)), QPoint(device(right) - 1, device(bottom) - 1));
}

void Dc::clearClip() { m_clipped = false; }

QRect Dc::clip() const
{
    const QRect all = m_image->rect();
    // The clip is kept as it was set and is trimmed to the image only when read, so no write falls
    // outside the image.
    return m_clipped ? (m_clip & all) : all;
}

void Dc::plot(int x, int y, QRgb colour, const QRect& clip)
{
    // A wide line's dot is a square of lineWidth device pixels starting at (x, y), and fillDevice
    // clips it against the current clip.
    if (m_lineWidth > 1) {
        fillDevice(x, y, x + m_lineWidth, y + m_lineWidth, Brush::solid(colour));
        return;
    }
    // The alpha byte is forced to 0xff so the RGB32 image stays opaque.
    if (clip.contains(x, y))
        row(*m_image, y)[x] = colour | 0xff000000u;
}

void Dc::moveTo(double x, double y) { m_current = QPointF(x, y); }

void Dc::lineTo(double x, double y)
{
    // The current point moves even when nothing is drawn, so a null pen or a zero-length line
    // still sets where the next lineTo starts. Neither of them reaches the observer.
    const QPointF from = m_current;
    m_current = QPointF(x, y);
    if (m_pen.style == Pen::Style::Null || from == m_current)
        return;
    if (m_observer) [[unlikely]]
        m_observer->lineDrawn(QLineF(from, m_current));
    const Brush ink = Brush::solid(m_pen.colour);
    const int w = m_lineWidth;
    // Upright and level lines cover the device pixels of the logical pixels they pass, as wide as a line.
    if (from.x() == x) {
        // Going down, the span runs from from.y to y with y excluded. Going up, it is shifted by
        // one so that from stays drawn and the end stays out: from y = 10 to y = 5 gives 6 to 11,
        // covering 6 to 10.
        const double first = y > from.y() ? from.y() : y + 1, last = y > from.y() ? y : from.y() + 1;
        const int column = device(x);
        fillDevice(column, device(first), column + w, device(last), ink);
        return;
    }
    if (from.y() == y) {
        const double first = x > from.x() ? from.x() : x + 1, last = x > from.x() ? x : from.x() + 1;
        const int line = device(y);
        fillDevice(device(first), line, device(last), line + w, ink);
        return;
    }
    // Other lines step in device pixels along the longer axis, rounding the other coordinate to
    // the nearest pixel, and t stops at steps - 1 so the end is not drawn. From (0, 0) to (4, 2)
    // this plots (0, 0), (1, 1), (2, 1) and (3, 2).
    const QPoint a(device(from.x()), device(from.y())), b(device(x), device(y));
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const QRect c = clip();
    for (int t = 0; t < steps; ++t)
        plot(a.x() + roundedQuotient(t * dx, steps), a.y() + roundedQuotient(t * dy, steps), m_pen.colour, c);
}

void Dc::fillDevice(int left, int top, int right, int bottom, const Brush& brush)
{
    if (brush.style == Brush::Style::Null)
        return;
    // The exclusive device rectangle is made inclusive for QRect and cut to the clip, so an empty
    // or fully clipped area writes nothing.
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & clip();
    if (area.isEmpty())
        return;
    const bool pattern = brush.style == Brush::Style::Pattern && !brush.pattern.isNull();
    const QRgb colour = brush.colour | 0xff000000u;
    uchar* bits = m_image->bits();  // one detach check for the whole fill
    const qsizetype stride = m_image->bytesPerLine();
    const int width = area.width();
    if (!pattern) {
        // The C library's wide-character fill is the vectorised fill of 32-bit words.
        static_assert(sizeof(wchar_t) == sizeof(QRgb));
        // wmemset writes wchar_t units, so the static_assert holds wchar_t to 32 bits, and each
        // unit carries one whole pixel.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride) + area.left();
            if (width < 16)  // a line's few pixels: a call would cost more than the stores
                std::fill(line, line + width, colour);
            else
                std::wmemset(reinterpret_cast<wchar_t*>(line), wchar_t(colour), size_t(width));
        }
        return;
    }
    // The tile is indexed by absolute device row and column, so a pattern lines up with the
    // image's origin wherever the area lies.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride) + area.left();
        // One period of the tile at the row's phase, then copies of what is already written.
        const QRgb* tile = row(brush.pattern, y % brush.pattern.height());
        const int w = brush.pattern.width();
        const int period = std::min(w, width);
        for (int i = 0; i < period; ++i)
            line[i] = tile[(area.left() + i) % w] | 0xff000000u;
        // Each pass copies at most the whole periods already written, from a multiple of w back,
        // so the phase holds and the span doubles. For w = 8 and width = 30 it writes 8, copies 8
        // to reach 16, then copies 14 to reach 30. A chunk never exceeds its distance back, so
        // memcpy never sees an overlap.
        for (int done = period; done < width;) {
            const int periods = done / w * w;  // whole periods written so far
            const int chunk = std::min(periods, width - done);
            std::memcpy(line + done, line + done - periods, size_t(chunk) * sizeof(QRgb));
            done += chunk;
        }
    }
}

void Dc::rectangle(double left, double top, double right, double bottom)
{
    // The observer hears of every rectangle call, including those too small to draw with a pen.
    if (m_observer) [[unlikely]]
        m_observer->rectangleDrawn(QRectF(QPointF(left, top), QPointF(right, bottom)));
    if (m_pen.style == Pen::Style::Null) {
        // With the null pen the fill stops one pixel short on each far side: the fill to right - 1
        // leaves right - 1 itself out.
        fillRect(left, top, right - 1, bottom - 1, m_brush);
        return;
    }
    if (right - left < 1 || bottom - top < 1)
        return;
    // The outline's last column and row stand where a line through right - 1, bottom - 1 would.
    const int w = m_lineWidth;
    // The far strips begin at the device pixel of right - 1 and bottom - 1 and run lineWidth
    // pixels on. At scale 2, from 0 to 10, l = 0 and r = 20. The inside is filled from 2 to 18,
    // and four 2-pixel strips then frame it.
    const int l = device(left), t = device(top), r = device(right - 1) + w, b = device(bottom - 1) + w;
    fillDevice(l + w, t + w, r - w, b - w, m_brush);
    const Brush outline = Brush::solid(m_pen.colour);
    fillDevice(l, t, r, t + w, outline);
    fillDevice(l, b - w, r, b, outline);
    fillDevice(l, t, l + w, b, outline);
    fillDevice(r - w, t, r, b, outline);
}

void Dc::fillRect(double left, double top, double right, double bottom, const Brush& brush)
{
    fillDevice(device(left), device(top), device(right), device(bottom), brush);
}

void Dc::setPixel(double x, double y, QRgb colour)
{
    // The observer is handed the dot as a 1 × 1 picture at the logical point.
    if (m_observer) [[unlikely]] {
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(colour);
        m_observer->pictureDrawn(QRectF(x, y, 1, 1), dot);
    }
    plot(device(x), device(y), colour, clip());
}

QSize Dc::textExtent(const QString& text) const
{
    // Measures with the font cached for this scale in device pixels, then converts back to logical
    // pixels, rounded.
    const CachedFont& cached = texts().font(m_font, m_scale);
    const int width = cached.advance(text), height = cached.metrics.ascent() + cached.metrics.descent();
    return QSize(int(std::lround(width / m_scale)), int(std::lround(height / m_scale)));
}

void Dc::textOut(double x, double y, const QString& text)
{
    if (m_observer) [[unlikely]]
        m_observer->textDrawn(QPointF(x, y), text);
    TextCache& kept = texts();
    const CachedFont& cached = kept.font(m_font, m_scale);
    const QFont& font = cached.font;
    const QFontMetrics& metrics = cached.metrics;
    const int width = cached.advance(text);
    const int ascent = metrics.ascent();
    const int height = ascent + metrics.descent();

    int left = device(x);
    // Centre (6) contains the Right bit and Baseline (24) contains the Bottom bit, so these two
    // are tested first by equality. An alignment of 6 centres, while 2 alone aligns right.
    if ((m_textAlign & TextAlign::Centre) == TextAlign::Centre)
        left -= width / 2;
    else if (m_textAlign & TextAlign::Right)
        left -= width;
    int top = device(y);
    if ((m_textAlign & TextAlign::Baseline) == TextAlign::Baseline)
        top -= ascent;
    else if (m_textAlign & TextAlign::Bottom)
        top -= height;

    TextPictureKey key{text, m_font.face, m_font.height, m_font.weight, m_scale, m_textColour, 0};
    if (m_backgroundMode == BackgroundMode::Opaque) {
        key.background = m_backgroundColour;
        // Opaque text is first sought in the cache as a whole cell with its background and copied
        // at the same size. Failing that, the key drops the background, so the lookup below finds
        // the picture a transparent drawing uses. That picture is laid over a background filled
        // here.
        if (const QImage& cell = kept.cell(key, cached); !cell.isNull()) {
            stretchCopy(left, top, width, height, cell, 0, 0, width, height);
            return;
        }
        key.background = 0;
        fillDevice(left, top, left + width, top + height, Brush::solid(m_backgroundColour));
    }

    // A cached picture is placed so its origin falls on the baseline point. Without one, the text
    // is painted directly with a QPainter clipped to the current clip.
    if (const TextPicture& picture = kept.picture(key, cached); !picture.image.isNull()) {
        lay(picture.image, QPoint(left, top + ascent) - picture.origin);
        return;
    }
    QPainter painter(m_image);
    painter.setClipRect(clip());
    paintText(painter, font, m_textColour, m_scale > 1.0, QPoint(left, top + ascent), text);
}

void Dc::lay(const QImage& picture, QPoint at)
{
    const QRect area = QRect(at, picture.size()) & clip();
    if (area.isEmpty())
        return;
    uchar* bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* target = reinterpret_cast<QRgb*>(bits + y * stride);
        // The source row pointer is moved back by at.x, so the same x indexes both the image row
        // and the picture row.
        const QRgb* source = row(picture, y - at.y()) - at.x();
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = source[x];
            const int a = qAlpha(s);
            // Opaque pixels replace the destination and transparent ones are skipped. Other pixels
            // add the premultiplied source to the destination scaled by 255 - a, keep only the
            // colour bytes and force alpha to opaque.
            if (a == 255)
                target[x] = s;
            else if (a != 0)  // source over, premultiplied
                target[x] = 0xff000000u | ((s + scaled(target[x], 255 - a)) & 0xffffffu);
        }
    }
}

void Dc::copy(double x, double y, double w, double h, const QImage& source, double sx, double sy, RasterOp op)
{
    const int left = device(x), top = device(y);
    // Both ends are rounded to device pixels and the extent is taken between them, so adjacent
    // copies meet without gaps or overlaps. Source and destination share that extent, which, when
    // positive, sends stretchCopy down its same-size path.
    const int width = device(x + w) - left, height = device(y + h) - top;
    stretchCopy(left, top, width, height, source, device(sx), device(sy), width, height, op);
}

void Dc::stretchCopy(int x, int y, int w, int h, const QImage& source, int sx, int sy, int sw, int sh,
                     RasterOp op)
{
    // A picture laid in as it is (a glyph), in logical pixels; a mirrored copy moves what is drawn.
    if (m_observer && w > 0 && h > 0 && sw > 0 && sh > 0) [[unlikely]]
        m_observer->pictureDrawn(QRectF(x / m_scale, y / m_scale, w / m_scale, h / m_scale), source.copy(sx, sy, sw, sh));
    // A zero extent in either rectangle draws nothing.
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return;
    // Copying within one image reads from a snapshot, so overlapping areas come out right.
    const QImage snapshot = (&source == m_image) ? source.copy() : QImage();
    const QImage& src = snapshot.isNull() ? source : snapshot;
    // A source in another format is converted once here, so its rows can be read as opaque 32-bit
    // pixels.
    const QImage opaque = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);

    const QRect c = clip();
    const QRect from = opaque.rect();
    if (w == sw && h == sh && w > 0 && h > 0) {
        // Same size, same direction: whole clipped rows without the per-pixel scaling.
        const QRect area = QRect(x, y, w, h) & c & from.translated(x - sx, y - sy);
        if (area.isEmpty())
            return;
        uchar* bits = m_image->bits();  // one detach check for the whole copy
        const qsizetype stride = m_image->bytesPerLine();
        for (int ty = area.top(); ty <= area.bottom(); ++ty) {
            QRgb* target = reinterpret_cast<QRgb*>(bits + ty * stride) + area.left();
            const QRgb* pixels = row(opaque, ty - y + sy) + (area.left() - x + sx);
            // AND keeps only the bits both pixels have and then forces alpha to opaque, while a
            // plain copy moves each row with memcpy.
            if (op == RasterOp::And)
                for (int i = 0; i < area.width(); ++i)
                    target[i] = (target[i] & pixels[i]) | 0xff000000u;
            else
                std::memcpy(target, pixels, size_t(area.width()) * sizeof(QRgb));  // RGB32 is opaque
        }
        return;
    }
    // Each destination pixel takes the source pixel j * ah / dh along, truncated, stepping
    // backwards where an extent is negative. Four destination rows from two source rows read rows
    // 0, 0, 1 and 1, and w = -3 writes x, x - 1 and x - 2.
    const int dxStep = w < 0 ? -1 : 1, dyStep = h < 0 ? -1 : 1;
    const int sxStep = sw < 0 ? -1 : 1, syStep = sh < 0 ? -1 : 1;
    const int dw = std::abs(w), dh = std::abs(h), aw = std::abs(sw), ah = std::abs(sh);
    for (int j = 0; j < dh; ++j) {
        const int ty = y + j * dyStep;
        const int fy = sy + (j * ah / dh) * syStep;
        // Rows and columns outside the clip or the source are skipped one by one rather than cut
        // off in advance.
        if (ty < c.top() || ty > c.bottom() || fy < from.top() || fy > from.bottom())
            continue;
        QRgb* target = row(*m_image, ty);
        const QRgb* pixels = row(opaque, fy);
        for (int i = 0; i < dw; ++i) {
            const int tx = x + i * dxStep;
            const int fx = sx + (i * aw / dw) * sxStep;
            if (tx < c.left() || tx > c.right() || fx < from.left() || fx > from.right())
                continue;
            target[tx] = (op == RasterOp::And ? (target[tx] & pixels[fx]) : pixels[fx]) | 0xff000000u;
        }
    }
}
