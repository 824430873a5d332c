// The program's pictures: the bitmaps, built in from XPM text, the buttons' vector sources, and
// the icon rendered from its SVG.

#include "ui/resources.h"

#include "platform/system_colours.h"

#include "kestrin_config.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace resources {
namespace {

// Built in rather than read as files: reading the first picture file makes Qt load every image
// plugin, a noticeable part of the start.
#include "../../res/bitmaps/bmp110.xpm"
#include "../../res/bitmaps/bmp132.xpm"
#include "../../res/bitmaps/bmp158.xpm"
#include "../../res/bitmaps/bmp187.xpm"
#include "../../res/bitmaps/toolbar_edit.xpm"
#include "../../res/bitmaps/toolbar_mode.xpm"
#include "../../res/bitmaps/toolbar_numbering.xpm"

const char* const* xpmOf(Bitmap bitmap)
{
    switch (bitmap) {
    case Bitmap::HomeButton: return bmp110_xpm;
    case Bitmap::Background: return bmp132_xpm;
    case Bitmap::ReverseButton: return bmp158_xpm;
    case Bitmap::BarBackground: return bmp187_xpm;
    case Bitmap::NumberingToolbar: return toolbar_numbering_xpm;
    case Bitmap::EditToolbar: return toolbar_edit_xpm;
    case Bitmap::ModeToolbar: return toolbar_mode_xpm;
    }
    return nullptr;
}

QString svgOf(Bitmap bitmap)
{
    switch (bitmap) {
    case Bitmap::HomeButton: return QStringLiteral(":/res/bitmaps/bmp110.svg");
    case Bitmap::ReverseButton: return QStringLiteral(":/res/bitmaps/bmp158.svg");
    case Bitmap::NumberingToolbar: return QStringLiteral(":/res/bitmaps/toolbar_numbering.svg");
    case Bitmap::EditToolbar: return QStringLiteral(":/res/bitmaps/toolbar_edit.svg");
    case Bitmap::ModeToolbar: return QStringLiteral(":/res/bitmaps/toolbar_mode.svg");
    case Bitmap::Background:
    case Bitmap::BarBackground: break;  // textures, tiled
    }
    return {};
}

QRgb opaque(const QColor& colour) { return colour.rgb() | 0xFF000000u; }

QRgb mapped(QRgb pixel, const ButtonColours& colours)
{
    switch (pixel) {
    case 0xFF000000u: return opaque(colours.text);
    case 0xFF808080u: return opaque(colours.shadow);
    case 0xFFC0C0C0u: return opaque(colours.face);
    case 0xFFFFFFFFu: return opaque(colours.highlight);
    default: return pixel;
    }
}

}  // namespace

QImage loadBitmap(Bitmap bitmap) { return QImage(xpmOf(bitmap)); }

namespace {
ButtonColours buttonColours(const QPalette& palette)
{
    return ButtonColours{palette.color(QPalette::ButtonText), palette.color(QPalette::Dark),
                         palette.color(QPalette::Button), palette.color(QPalette::Light)};
}

// The SVG text with its four standard colours put in as the bitmaps are mapped, before it is
// drawn: a mapped drawing would leave the blended edges in the old colours.
QByteArray mappedSvg(const QString& file, const ButtonColours& colours)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = source.readAll();
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && i + 8 < text.size() && text[i + 1] == '#' && text[i + 8] == '"') {
            bool isHex = false;
            const QRgb drawn = text.mid(i + 2, 6).toUInt(&isHex, 16) | 0xFF000000u;
            if (isHex) {
                result += '"' + QColor(mapped(drawn, colours)).name().toLatin1() + '"';
                i += 8;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

QImage drawn(QSvgRenderer& renderer, const QRectF& cell, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    renderer.setViewBox(cell);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), size));
    return image;
}

// A vector source in mapped colours, read and parsed only when first drawn: a screen of one
// device pixel per pixel never needs it.
class VectorSource {
public:
    VectorSource(Bitmap bitmap, const QPalette& palette) : m_file(svgOf(bitmap)), m_colours(buttonColours(palette)) {}

    QSvgRenderer* renderer()
    {
        if (!m_renderer && !m_file.isEmpty())
            m_renderer = std::make_unique<QSvgRenderer>(mappedSvg(m_file, m_colours));
        return m_renderer && m_renderer->isValid() ? m_renderer.get() : nullptr;
    }

private:
    QString m_file;
    ButtonColours m_colours;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// A picture that is its bitmap at the bitmap's size and its vector source drawn afresh at any
// other, so a screen of 1.5 or 2 device pixels per pixel gets sharp edges, not a blown-up bitmap.
class VectorPicture : public QIconEngine {
public:
    VectorPicture(QPixmap bitmap, std::shared_ptr<VectorSource> source, QRectF cell)
        : m_bitmap(std::move(bitmap)), m_source(std::move(source)), m_cell(cell)
    {
    }

    // The size is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        QPixmap& made = m_made[{size.width(), size.height(), mode}];
        if (made.isNull()) {
            QSvgRenderer* renderer = size == m_bitmap.size() ? nullptr : m_source->renderer();
            QPixmap normal = renderer ? QPixmap::fromImage(drawn(*renderer, m_cell, size))
                                      : m_bitmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            made = mode == QIcon::Normal ? normal : styled(mode, normal);
        }
        return made;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return m_bitmap.size().boundedTo(size) == m_bitmap.size() ? m_bitmap.size()
                                                                  : m_bitmap.size().scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_bitmap.size()}; }
    bool isNull() override { return m_bitmap.isNull(); }
    QString key() const override { return QStringLiteral("VectorPicture"); }
    QIconEngine* clone() const override { return new VectorPicture(*this); }

private:
    // Disabled and selected pictures as the style makes them of any icon's pixmap.
    static QPixmap styled(QIcon::Mode mode, const QPixmap& normal)
    {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style() ? QApplication::style()->generatedIconPixmap(mode, normal, &option) : normal;
    }

    QPixmap m_bitmap;
    std::shared_ptr<VectorSource> m_source;  // shared by the buttons of a strip
    QRectF m_cell;                           // the picture's place in the source
    std::map<std::tuple<int, int, int>, QPixmap> m_made;
};
}  // namespace

std::vector<QIcon> toolbarIcons(Bitmap strip, const QPalette& palette)
{
    const auto source = std::make_shared<VectorSource>(strip, palette);
    std::vector<QIcon> icons;
    int x = 0;
    for (QPixmap& image : toolbarImages(strip, palette)) {
        icons.emplace_back(new VectorPicture(std::move(image), source, QRectF(QPoint(x, 0), kToolbarImageSize)));
        x += kToolbarImageSize.width();
    }
    return icons;
}

QIcon buttonIcon(Bitmap bitmap, const QPalette& palette)
{
    QPixmap image = QPixmap::fromImage(loadMappedBitmap(bitmap, palette));
    const QRectF cell(QPointF(), image.size());
    return QIcon(new VectorPicture(std::move(image), std::make_shared<VectorSource>(bitmap, palette), cell));
}

QImage drawnPicture(Bitmap bitmap, const QPalette& palette, double ratio, int button)
{
    VectorSource source(bitmap, palette);
    QSvgRenderer* renderer = source.renderer();
    if (!renderer)
        return {};
    const bool strip = bitmap == Bitmap::NumberingToolbar || bitmap == Bitmap::EditToolbar ||
                       bitmap == Bitmap::ModeToolbar;
    const QRectF cell = strip ? QRectF(QPoint(button * kToolbarImageSize.width(), 0), kToolbarImageSize)
                              : QRectF(renderer->viewBoxF());
    QImage image = drawn(*renderer, cell, (cell.size() * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    return image;
}

std::vector<QPixmap> toolbarImages(Bitmap strip, const QPalette& palette)
{
    const QImage image = loadMappedBitmap(strip, palette);
    std::vector<QPixmap> images;
    for (int x = 0; x + kToolbarImageSize.width() <= image.width(); x += kToolbarImageSize.width())
        images.push_back(QPixmap::fromImage(image.copy(QRect(QPoint(x, 0), kToolbarImageSize))));
    return images;
}

QImage mapButtonColours(const QImage& image, const ButtonColours& colours)
{
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_Indexed8) {
        QImage result = image;
        QList<QRgb> table = result.colorTable();
        for (QRgb& entry : table)
            entry = mapped(entry, colours);
        result.setColorTable(table);
        return result;
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = mapped(line[x], colours);
    }
    return result;
}

QImage mapButtonColours(const QImage& image, const QPalette& palette)
{
    return mapButtonColours(image, buttonColours(palette));
}

QImage loadMappedBitmap(Bitmap bitmap, const QPalette& palette)
{
    return mapButtonColours(loadBitmap(bitmap), palette);
}

namespace {
// An icon of PNG files, one per size, read only when a size of it is drawn: QIcon reads every
// file it is given at once, and the large sizes cost a noticeable part of the start.
class LazyFileIcon : public QIconEngine {
public:
    void addSize(int size, const QString& file) { m_files[size] = file; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_files.empty() || size.isEmpty())
            return {};
        const int wanted = std::max(size.width(), size.height());
        const auto fitting = m_files.lower_bound(wanted);  // the smallest one as large, else the largest
        const auto& [fileSize, file] = fitting == m_files.end() ? *m_files.rbegin() : *fitting;
        QPixmap& read = m_read[fileSize];
        if (read.isNull())
            read.load(file);
        return fileSize == wanted && size.width() == size.height()
                   ? read
                   : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& entry : m_files)
            sizes.append(QSize(entry.first, entry.first));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return m_files.empty(); }
    QIconEngine* clone() const override { return new LazyFileIcon(*this); }

private:
    std::map<int, QString> m_files;
    std::map<int, QPixmap> m_read;
};
}  // namespace

QIcon applicationIcon()
{
    // The sizes that the build rendered, the same the desktop shows.
    auto* engine = new LazyFileIcon;
    for (int size : {KESTRIN_ICON_SIZES})
        engine->addSize(size, QStringLiteral(":/icon/kestrin%1.png").arg(size));
    return QIcon(engine);
}

QIcon turnOverIcon(const QPalette& palette)
{
    QIcon icon;
    const QColor ink = palette.color(QPalette::ButtonText);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QPixmap picture(kToolbarImageSize * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.2));
        // The rule end on: a flat bar; the arrow goes over it and under it.
        painter.drawRect(QRectF(4.5, 7.5, 9, 2));
        painter.drawArc(QRectF(1.5, 2.5, 15, 12), 30 * 16, 300 * 16);
        const QPointF tip(15.0, 5.0);
        painter.drawLine(tip, tip + QPointF(-3.2, -0.6));
        painter.drawLine(tip, tip + QPointF(0.4, 3.2));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace resources
