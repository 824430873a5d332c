#pragma once
// The program's pictures: the bitmaps of the window and its toolbars, and the icon.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

class QPalette;
struct ButtonColours;

namespace resources {

enum class Bitmap {
    HomeButton,        // 32 × 19
    Background,        // 48 × 48, tiled behind the controls
    ReverseButton,     // 30 × 19
    BarBackground,     // 12 × 30, the bars' pattern
    NumberingToolbar,  // strips of 18 × 17 images, one per button
    EditToolbar,
    ModeToolbar,
};
inline constexpr QSize kToolbarImageSize(18, 17);

QImage loadBitmap(Bitmap bitmap);
// The bitmap "loaded mapped": black, #808080, #C0C0C0 and white become the palette's
// ButtonText, Dark, Button and Light colours; every other colour stays.
QImage loadMappedBitmap(Bitmap bitmap, const QPalette& palette);
QImage mapButtonColours(const QImage& image, const QPalette& palette);
QImage mapButtonColours(const QImage& image, const ButtonColours& colours);
// A toolbar strip cut into its buttons' images, mapped.
std::vector<QPixmap> toolbarImages(Bitmap strip, const QPalette& palette);
// The program's icon: every PNG size rendered from the SVG, 16 to 256 pixels.
QIcon applicationIcon();

}  // namespace resources
