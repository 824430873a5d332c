#include "platform/text_cache.h"

#include "platform/dc.h"

#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <deque>

QFont qtFont(const Font& font, double scale)
{
    QFont q(font.face);
    q.setPixelSize(std::max(1, int(std::lround(font.height * scale))));
    q.setWeight(QFont::Weight(font.weight));
    q.setStyleStrategy(scale > 1.0 ? QFont::PreferAntialias : QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setKerning(false);
    return q;
}

void paintText(QPainter& painter, const QFont& font, QRgb colour, bool antialiased, QPoint at, const QString& text)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(at, text);
}

int CachedFont::advance(const QString& text) const
{
    if (const auto found = advances.constFind(text); found != advances.cend())
        return *found;
    if (advances.size() >= kMaxAdvances)
        advances.clear();
    return *advances.insert(text, metrics.horizontalAdvance(text));
}

static size_t qHash(const TextPictureKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.face, k.height, k.weight, k.scale, k.colour, k.background);
}

namespace {

const TextPicture kNoPicture;
const QImage kNoCell;

}  // namespace

struct TextCache::Store {
    // Texts come and go with the values shown; the bounds keep memory flat.
    static constexpr std::size_t kMaxFonts = 16;
    static constexpr qsizetype kMaxSeen = 8000;
    static constexpr qsizetype kMaxKept = 4000;  // pictures, and cells

    std::deque<CachedFont> fonts;  // a deque keeps the others in place as one is added
    QSet<TextPictureKey> seen;
    QHash<TextPictureKey, TextPicture> pictures;
    QHash<TextPictureKey, QImage> cells;

    bool firstSight(const TextPictureKey& key);
    template <class Value>
    const Value* keptFor(QHash<TextPictureKey, Value>& kept, const TextPictureKey& key, const Value& none);
};

TextCache::TextCache() = default;
TextCache::~TextCache() = default;
TextCache::TextCache(const TextCache&) {}
TextCache& TextCache::operator=(const TextCache& other)
{
    if (this != &other)
        m_store.reset();
    return *this;
}

TextCache::Store& TextCache::store()
{
    if (!m_store)
        m_store = std::make_unique<Store>();
    return *m_store;
}

const CachedFont& TextCache::font(const Font& font, double scale)
{
    std::deque<CachedFont>& fonts = store().fonts;
    for (const CachedFont& entry : fonts)
        if (entry.key.face == font.face && entry.key.height == font.height && entry.key.weight == font.weight &&
            entry.scale == scale)
            return entry;
    if (fonts.size() >= Store::kMaxFonts)
        fonts.clear();
    const QFont q = qtFont(font, scale);
    const QImage device(1, 1, QImage::Format_RGB32);
    fonts.push_back(CachedFont{font, scale, q, QFontMetrics(q, &device), {}});
    return fonts.back();
}

// A picture laid gives the pixels of drawing the text (the blend is the raster engine's own), so
// a text is kept only when it comes a second time: one drawn once (most of a composition, all of
// a first paint) costs no more than drawing it.
bool TextCache::Store::firstSight(const TextPictureKey& key)
{
    if (seen.contains(key))
        return false;
    if (seen.size() >= kMaxSeen)
        seen.clear();
    seen.insert(key);
    return true;
}

// The entry kept for a text, `none` for a text seen the first time, or null when the caller is
// to make the entry.
template <class Value>
const Value* TextCache::Store::keptFor(QHash<TextPictureKey, Value>& kept, const TextPictureKey& key, const Value& none)
{
    if (const auto found = kept.constFind(key); found != kept.cend())
        return &*found;
    if (firstSight(key))
        return &none;
    if (kept.size() >= kMaxKept)
        kept.clear();
    return nullptr;
}

const TextPicture& TextCache::picture(const TextPictureKey& key, const CachedFont& cached)
{
    Store& kept = store();
    if (const TextPicture* found = kept.keptFor(kept.pictures, key, kNoPicture))
        return *found;
    const QFontMetrics& metrics = cached.metrics;
    const int height = metrics.ascent() + metrics.descent(), margin = height;
    QImage drawn(cached.advance(key.text) + 2 * margin, height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    const QPoint origin(margin, margin + metrics.ascent());
    {
        QPainter painter(&drawn);
        paintText(painter, cached.font, key.colour, key.scale > 1.0, origin, key.text);
    }
    // Cropped to the glyphs (one clear pixel when there are none); glyphs on the edge may have
    // been cut, so they are drawn directly.
    int left = drawn.width(), top = drawn.height(), right = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    const QRect ink = right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
    const bool cut = right >= 0 && (left == 0 || top == 0 || right == drawn.width() - 1 || bottom == drawn.height() - 1);
    return *kept.pictures.insert(key, cut ? TextPicture{} : TextPicture{drawn.copy(ink), origin - ink.topLeft()});
}

const QImage& TextCache::cell(const TextPictureKey& key, const CachedFont& cached)
{
    Store& kept = store();
    if (const QImage* found = kept.keptFor(kept.cells, key, kNoCell))
        return *found;
    TextPictureKey glyphs = key;
    glyphs.background = 0;
    const TextPicture& glyphPicture = picture(glyphs, cached);
    const QRect area(0, 0, cached.advance(key.text), cached.metrics.ascent() + cached.metrics.descent());
    const QPoint at = QPoint(0, cached.metrics.ascent()) - glyphPicture.origin;
    QImage image;
    if (!glyphPicture.image.isNull() && area.contains(QRect(at, glyphPicture.image.size()))) {
        image = QImage(area.size(), QImage::Format_RGB32);
        image.fill(key.background | 0xff000000u);
        Dc(image).lay(glyphPicture.image, at);
    }
    return *kept.cells.insert(key, image);
}
