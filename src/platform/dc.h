#pragma once
// A device context in the manner of the Windows GDI, drawing into a QImage (Format_RGB32).
// It keeps the Windows pixel rules that the face, the painter and the readout rely on:
//
//  - a line from A to B draws A and stops one pixel before B (moveTo / lineTo);
//  - rectangle() outlines left..right-1, top..bottom-1 with the pen and fills the inside with
//    the brush; with the null pen it fills left..right-2, top..bottom-2;
//  - fillRect() fills left..right-1, top..bottom-1;
//  - textOut() aligns left / centre / right at the top or the baseline; an opaque background
//    fills the text's cell (advance width × ascent + descent);
//  - copies are plain, AND (white leaves the destination, black stays black) or mirrored by
//    negative extents;
//  - a clipping rectangle limits every drawing.
//
// Coordinates are logical pixels; the image holds `scale` device pixels for each of them (the
// screen's device pixel ratio). A coordinate lands on the nearest device pixel, so a coordinate
// that is a whole number of device pixels (a fraction of a logical one) is drawn exactly there. A
// one-pixel line is lineWidth() device pixels wide, its first at the coordinate's device pixel;
// text is drawn with the font at scale times its size. At scale 1 every coordinate is a pixel of
// the image and nothing is antialiased.
// Like a GDI device context, a Dc keeps its selected pen, brush, font, colours and alignment
// between drawings; select...() returns what was selected before, so it can be put back.

#include "platform/text_cache.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

// The device pixel of a logical coordinate at `scale` device pixels per pixel: the nearest one,
// halves upwards. The small allowance keeps a whole number of device pixels, given as a
// fraction, whole.
inline int devicePixel(double logical, double scale)
{
    const double v = logical * scale + 0.5 + 1e-9;
    const int truncated = static_cast<int>(v);
    return truncated - (v < truncated);  // the floor, without a library call
}

struct Pen {
    enum class Style { Solid, Null };
    Style style = Style::Solid;
    QRgb colour = qRgb(0, 0, 0);  // one pixel wide

    static Pen solid(QRgb colour) { return {Style::Solid, colour}; }
    static Pen null() { return {Style::Null, 0}; }
};

struct Brush {
    enum class Style { Solid, Null, Pattern };
    Style style = Style::Solid;
    QRgb colour = qRgb(255, 255, 255);
    QImage pattern;  // Pattern: tiled from the image's (0, 0)

    static Brush solid(QRgb colour) { return {Style::Solid, colour, {}}; }
    static Brush null() { return {Style::Null, 0, {}}; }
    static Brush fromPattern(const QImage& image)
    {
        return {Style::Pattern, 0, image.convertToFormat(QImage::Format_RGB32)};
    }
};

// Text alignment flags, with the values of the Windows TA_ constants.
namespace TextAlign {
inline constexpr unsigned Left = 0;
inline constexpr unsigned Right = 2;
inline constexpr unsigned Centre = 6;
inline constexpr unsigned Top = 0;
inline constexpr unsigned Bottom = 8;
inline constexpr unsigned Baseline = 24;
}  // namespace TextAlign

enum class BackgroundMode { Transparent, Opaque };

enum class RasterOp {
    Copy,  // the source replaces the destination
    And,   // destination AND source, bit by bit
};

// Told what a Dc draws, for measuring it or drawing it again on another device: every visible
// line (logical pixels, end point excluded), every text at its reference point, every rectangle
// and every picture copied in. The Dc's pen, brush, font, colours and alignment are those the
// drawing is made with while it tells.
class DrawingObserver {
public:
    virtual ~DrawingObserver() = default;
    virtual void lineDrawn(const QLineF& line) = 0;
    virtual void textDrawn(QPointF at, const QString& text) = 0;
    virtual void rectangleDrawn(const QRectF& /*outline*/) {}
    virtual void pictureDrawn(const QRectF& /*target*/, const QImage& /*picture*/) {}
};

class Dc {
public:
    // Draws into `target`, which must outlive the Dc; it is converted to Format_RGB32 if needed.
    // `texts`, when given, must outlive the Dc too.
    explicit Dc(QImage& target, double scale = 1.0, TextCache* texts = nullptr);

    double scale() const { return m_scale; }
    int device(double logical) const { return devicePixel(logical, m_scale); }
    int lineWidth() const { return m_lineWidth; }

    QImage& image() { return *m_image; }
    const QImage& image() const { return *m_image; }

    // Selected objects and attributes; each returns the previous one.
    Pen selectPen(const Pen& pen);
    Brush selectBrush(const Brush& brush);
    Font selectFont(const Font& font);
    QRgb setTextColour(QRgb colour);
    QRgb setBackgroundColour(QRgb colour);
    BackgroundMode setBackgroundMode(BackgroundMode mode);
    unsigned setTextAlign(unsigned align);
    DrawingObserver* setObserver(DrawingObserver* observer);  // null, the default: none

    const Pen& pen() const { return m_pen; }
    const Brush& brush() const { return m_brush; }
    const Font& font() const { return m_font; }
    QRgb textColour() const { return m_textColour; }
    unsigned textAlign() const { return m_textAlign; }

    // Clipping rectangle (right and bottom excluded); every drawing stays inside it.
    void setClipRect(double left, double top, double right, double bottom);
    void clearClip();

    // Lines with the current pen, end point excluded.
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void line(double x1, double y1, double x2, double y2)
    {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }

    void rectangle(double left, double top, double right, double bottom);
    void fillRect(double left, double top, double right, double bottom, const Brush& brush);
    // A dot as wide as a line.
    void setPixel(double x, double y, QRgb colour);

    // Text at the reference point (x, y) with the current alignment, font and colours.
    void textOut(double x, double y, const QString& text);
    // The text's cell: advance width × (ascent + descent) of the current font, in logical pixels.
    QSize textExtent(const QString& text) const;

    // Block copies. copy() takes w × h pixels from (sx, sy) of a source at the same scale to (x, y).
    void copy(double x, double y, double w, double h, const QImage& source, double sx, double sy,
              RasterOp op = RasterOp::Copy);
    void copy(double x, double y, double w, double h, const Dc& source, double sx, double sy,
              RasterOp op = RasterOp::Copy)
    {
        copy(x, y, w, h, source.image(), sx, sy, op);
    }
    // A premultiplied picture laid over the image (source over) at device pixel `at`.
    void lay(const QImage& picture, QPoint at);
    // Stretched copy in device pixels. A negative extent runs from its origin towards smaller
    // coordinates, the origin included; when a source and a destination extent differ in sign the
    // picture is mirrored in that direction. Different magnitudes scale by nearest pixel.
    void stretchCopy(int x, int y, int w, int h, const QImage& source, int sx, int sy, int sw, int sh,
                     RasterOp op = RasterOp::Copy);
    void stretchCopy(int x, int y, int w, int h, const Dc& source, int sx, int sy, int sw, int sh,
                     RasterOp op = RasterOp::Copy)
    {
        stretchCopy(x, y, w, h, source.image(), sx, sy, sw, sh, op);
    }

private:
    QRect clip() const;  // clipping rectangle within the image, device pixels
    // Device pixels, right and bottom excluded.
    void fillDevice(int left, int top, int right, int bottom, const Brush& brush);
    void plot(int x, int y, QRgb colour, const QRect& clip);  // a line-wide dot at device (x, y)
    TextCache& texts() const { return m_texts ? *m_texts : m_ownTexts; }

    QImage* m_image;
    double m_scale = 1.0;
    int m_lineWidth = 1;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    QRgb m_textColour = qRgb(0, 0, 0);
    QRgb m_backgroundColour = qRgb(255, 255, 255);
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    unsigned m_textAlign = TextAlign::Left | TextAlign::Top;
    QPointF m_current;
    bool m_clipped = false;
    QRect m_clip;
    TextCache* m_texts = nullptr;
    mutable TextCache m_ownTexts;  // measuring a text fills it too
    DrawingObserver* m_observer = nullptr;
};
