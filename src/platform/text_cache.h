#pragma once
// What a Dc keeps between texts so that the next one costs less: fonts with their metrics, advance
// widths, and pictures of the texts met more than once. Whoever draws the same texts paint after
// paint keeps one and hands it to each Dc; a Dc given none uses its own. Bounded, as texts come
// and go with the values shown. A copy starts empty.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

class QPainter;

struct Font {
    QString face = QStringLiteral("Arial");
    int height = 12;    // character height in pixels
    int weight = 400;   // 400 normal, 700 bold
};

// The Qt font a Dc draws a Font with at `scale`: pixel size times scale, full hinting, no kerning,
// antialiased only above scale 1.
QFont qtFont(const Font& font, double scale = 1.0);

// Draws a text with a painter as a Dc does: no shape antialiasing, text antialiasing as asked.
void paintText(QPainter& painter, const QFont& font, QRgb colour, bool antialiased, QPoint at, const QString& text);

// A font and its metrics, made once per face, height, weight and scale: building them per text
// costs more than drawing the text.
struct CachedFont {
    static constexpr qsizetype kMaxAdvances = 4000;

    Font key;
    double scale;
    QFont font;
    QFontMetrics metrics;
    mutable QHash<QString, int> advances;  // shaping a text costs more than drawing it

    int advance(const QString& text) const;
};

// A text as drawn: its glyphs, font, scale and colours.
struct TextPictureKey {
    QString text;
    QString face;
    int height, weight;
    double scale;
    QRgb colour;
    QRgb background;  // of an opaque text's cell; ignored by the glyph pictures
    bool operator==(const TextPictureKey&) const = default;
};

// The picture of a text: its glyphs in their colour on a transparent ground (premultiplied),
// drawn once and laid over the target afterwards, which costs far less than shaping and drawing
// it again. `origin` is where the reference point of the drawing (left, baseline) lies in it. A
// text whose glyphs reach the edge of the picture is never kept (null picture).
struct TextPicture {
    QImage image;
    QPoint origin;
};

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&);
    TextCache& operator=(const TextCache&);

    const CachedFont& font(const Font& font, double scale);
    // The picture of a text's glyphs (key.background ignored); a null picture for a text met the
    // first time, or one whose glyphs reach out of the picture.
    const TextPicture& picture(const TextPictureKey& key, const CachedFont& cached);
    // An opaque text's whole cell, the glyphs laid on its background: copied as it is, the cheapest
    // of all. Null for a text met the first time, or when the glyphs reach out of the cell.
    const QImage& cell(const TextPictureKey& key, const CachedFont& cached);

private:
    struct Store;
    Store& store();  // made at the first text
    std::unique_ptr<Store> m_store;
};
