// The program's pictures as data: the bitmaps, their mapping to the button colours, the toolbar
// strips and the icon.

#include "ui/resources.h"

#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

using namespace resources;

namespace {

// A palette whose four button colours differ from every colour the bitmaps use.
QPalette testPalette()
{
    QPalette palette;
    palette.setColor(QPalette::ButtonText, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x40, 0x50, 0x60));
    palette.setColor(QPalette::Button, QColor(0x70, 0x80, 0x90));
    palette.setColor(QPalette::Light, QColor(0xA0, 0xB0, 0xC0));
    return palette;
}

}  // namespace

TEST(ResourceBitmaps, EachBitmapHasItsDocumentedSize)
{
    struct Case {
        Bitmap bitmap;
        QSize size;
        size_t buttons;  // a toolbar strip's images; 0 for the others
    };
    const Case cases[] = {
        {Bitmap::HomeButton, {32, 19}, 0},
        {Bitmap::Background, {48, 48}, 0},
        {Bitmap::ReverseButton, {30, 19}, 0},
        {Bitmap::BarBackground, {12, 30}, 0},
        // Toolbar strips: 18 x 17 per image, side by side; one strip serves both languages.
        {Bitmap::NumberingToolbar, {36, 17}, 2},
        {Bitmap::EditToolbar, {162, 17}, 9},
        {Bitmap::ModeToolbar, {72, 17}, 4},
    };
    for (const Case& c : cases) {
        const QImage image = loadBitmap(c.bitmap);
        EXPECT_EQ(image.size(), c.size) << "bitmap " << static_cast<int>(c.bitmap);
        if (!c.buttons)
            continue;
        const std::vector<QPixmap> images = toolbarImages(c.bitmap, testPalette());
        EXPECT_EQ(images.size(), c.buttons) << "toolbar " << static_cast<int>(c.bitmap);
        for (const QPixmap& button : images)
            EXPECT_EQ(button.size(), QSize(18, 17)) << "toolbar " << static_cast<int>(c.bitmap);
    }
    EXPECT_TRUE(loadBitmap(static_cast<Bitmap>(999)).isNull());
    const QIcon icon = applicationIcon();
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

TEST(ResourceBitmaps, MappingReplacesExactlyTheFourStandardColours)
{
    const QPalette palette = testPalette();
    QImage image(6, 1, QImage::Format_RGB32);
    const QRgb drawn[] = {0xFF000000, 0xFF808080, 0xFFC0C0C0, 0xFFFFFFFF, 0xFFFF0000, 0xFFC0C0C1};
    for (int x = 0; x < 6; ++x)
        image.setPixel(x, 0, drawn[x]);
    const QRgb expected[] = {palette.color(QPalette::ButtonText).rgb(),
                             palette.color(QPalette::Dark).rgb(),
                             palette.color(QPalette::Button).rgb(),
                             palette.color(QPalette::Light).rgb(), 0xFFFF0000, 0xFFC0C0C1};
    for (const QImage& source : {image, image.convertToFormat(QImage::Format_Indexed8)}) {
        const QImage result = mapButtonColours(source, palette);
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(result.pixel(x, 0), expected[x]) << "x " << x << " format " << source.format();
    }
}

TEST(ResourceBitmaps, LoadedMappedBitmapsTakeThePaletteColours)
{
    const QPalette palette = testPalette();
    const QRgb text = palette.color(QPalette::ButtonText).rgb();
    const QRgb face = palette.color(QPalette::Button).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();

    const QImage home = loadMappedBitmap(Bitmap::HomeButton, palette);
    EXPECT_EQ(home.pixel(0, 0), face);   // light grey ground
    EXPECT_EQ(home.pixel(15, 9), text);  // the black bar in the middle
    EXPECT_EQ(home.pixel(6, 12), dark);  // the left triangle

    const QImage reverse = loadMappedBitmap(Bitmap::ReverseButton, palette);
    EXPECT_EQ(reverse.pixel(0, 0), face);
    EXPECT_EQ(reverse.pixel(15, 4), text);  // the arrow's upper arm

    // Red stays red: the hairline of the cursor-paste picture (third image of the edit strip).
    const std::vector<QPixmap> edit = toolbarImages(Bitmap::EditToolbar, palette);
    const QImage cursorPaste = edit.at(2).toImage();
    EXPECT_EQ(cursorPaste.pixel(9, 12) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(cursorPaste.pixel(0, 0), face);
}

TEST(ResourceBitmaps, ApplicationIconHasEverySizeOfTheDrawnMark)
{
    const QIcon icon = applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " px";
    // The mark itself, not an empty image: clear corners, the cursor's red hairline in the middle.
    for (int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size << " px";
        const QColor hairline = image.pixelColor(size * 168 / 256, size / 2);
        EXPECT_GT(hairline.red(), 150) << size << " px";
        EXPECT_LT(hairline.green(), 110) << size << " px";
    }
}

// ---------------------------------------------------------------- at two device pixels per pixel

namespace {
struct Picture {
    std::string name;
    QIcon icon;
    QImage bitmap;  // the mapped bitmap the icon shows at one device pixel per pixel
    bool straight;  // rectangles only, which its pixels doubled draw exactly
};

std::vector<Picture> buttonPictures(const QPalette& palette)
{
    std::vector<Picture> pictures;
    for (Bitmap bitmap : {Bitmap::HomeButton, Bitmap::ReverseButton})
        pictures.push_back({"button " + std::to_string(static_cast<int>(bitmap)), buttonIcon(bitmap, palette),
                            loadMappedBitmap(bitmap, palette), false});
    for (Bitmap strip : {Bitmap::NumberingToolbar, Bitmap::EditToolbar, Bitmap::ModeToolbar}) {
        const std::vector<QIcon> icons = toolbarIcons(strip, palette);
        const std::vector<QPixmap> images = toolbarImages(strip, palette);
        EXPECT_EQ(icons.size(), images.size());
        for (size_t i = 0; i < std::min(icons.size(), images.size()); ++i)
            pictures.push_back({"toolbar " + std::to_string(static_cast<int>(strip)) + " image " + std::to_string(i),
                                icons[i], images[i].toImage(),
                                // the Double and Fast cursors
                                strip == Bitmap::ModeToolbar && (i == 1 || i == 2)});
    }
    return pictures;
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// How far a colour is from another, the largest of the three channels.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}  // namespace

TEST(VectorPictures, AtOnePixelTheIconsShowTheBitmaps)
{
    for (const Picture& p : buttonPictures(testPalette())) {
        const QPixmap shown = p.icon.pixmap(p.bitmap.size(), 1.0);
        EXPECT_EQ(argb(shown.toImage()), argb(p.bitmap)) << p.name;
        EXPECT_EQ(p.icon.availableSizes(), QList<QSize>{p.bitmap.size()}) << p.name;
    }
}

// Drawn from the vector source at the device pixels: the same shapes in the same mapped colours,
// sharp (a blown-up bitmap either repeats its pixels or blurs every edge), and none missing.
TEST(VectorPictures, AtRatioTwoTheIconsAreDrawnSharpFromTheirSources)
{
    const QPalette palette = testPalette();
    const QRgb colours[] = {palette.color(QPalette::ButtonText).rgb(), palette.color(QPalette::Dark).rgb(),
                            palette.color(QPalette::Button).rgb(), palette.color(QPalette::Light).rgb(),
                            qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (const Picture& p : buttonPictures(palette)) {
        const QPixmap shown = p.icon.pixmap(p.bitmap.size(), 2.0);
        EXPECT_EQ(shown.devicePixelRatio(), 2.0) << p.name;
        ASSERT_EQ(shown.size(), p.bitmap.size() * 2) << p.name;
        const QImage image = argb(shown.toImage());
        if (!p.straight) {
            EXPECT_NE(image, argb(p.bitmap.scaled(p.bitmap.size() * 2))) << p.name << " is the bitmap's pixels doubled";
        }

        // Each bitmap pixel against the mean of the four device pixels it became.
        int alike = 0, pure = 0;
        for (int y = 0; y < p.bitmap.height(); ++y)
            for (int x = 0; x < p.bitmap.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int i = 0; i < 4; ++i) {
                    const QRgb d = image.pixel(2 * x + i % 2, 2 * y + i / 2);
                    r += qRed(d), g += qGreen(d), b += qBlue(d);
                    pure += std::any_of(std::begin(colours), std::end(colours),
                                        [d](QRgb c) { return distance(c, d) == 0; });
                }
                alike += distance(qRgb(r / 4, g / 4, b / 4), p.bitmap.pixel(x, y)) < 64;
            }
        const int pixels = p.bitmap.width() * p.bitmap.height();
        EXPECT_GT(alike, pixels * 85 / 100) << p.name << " is not the bitmap's picture";
        // A smooth enlargement keeps under four fifths of its pixels in the pictures' colours.
        EXPECT_GT(pure, 4 * pixels * 84 / 100) << p.name << " is blurred";
    }
}

TEST(VectorPictures, EveryRatioGetsItsOwnDevicePixels)
{
    const QPalette palette = testPalette();
    const QIcon home = buttonIcon(Bitmap::HomeButton, palette);
    for (const double ratio : {1.25, 1.5, 1.75, 3.0}) {
        const QPixmap shown = home.pixmap(QSize(32, 19), ratio);
        EXPECT_EQ(shown.size(), (QSizeF(32, 19) * ratio).toSize()) << ratio;
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(argb(shown.toImage()), argb(drawnPicture(Bitmap::HomeButton, palette, ratio))) << ratio;
    }
    // Textures have no vector source: they are tiled as they are.
    EXPECT_TRUE(drawnPicture(Bitmap::Background, palette, 2).isNull());
}
