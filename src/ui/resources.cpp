// The program's pictures: the bitmaps, built in from XPM text, and the icon rendered from its SVG.

#include "ui/resources.h"

#include "platform/system_colours.h"

#include "kestrin_config.h"

#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <map>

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
    return mapButtonColours(image, ButtonColours{palette.color(QPalette::ButtonText),
                                                 palette.color(QPalette::Dark),
                                                 palette.color(QPalette::Button),
                                                 palette.color(QPalette::Light)});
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

}  // namespace resources
