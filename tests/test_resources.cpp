// The program's pictures as data: the bitmaps, their mapping to the button colours, the toolbar
// strips and the icon.

#include "ui/resources.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>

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
