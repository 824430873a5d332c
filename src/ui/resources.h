#pragma once
// The program's pictures: the bitmaps of the window and its toolbars, and the icon.
// The buttons' pictures have vector sources as well, drawn on screens of more than one device
// pixel per pixel; at one the bitmaps are shown as they are.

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
// The same pictures as icons: the mapped bitmap at its own size, and at any other size (a
// screen's device pixels) the vector source drawn in the same mapped colours.
std::vector<QIcon> toolbarIcons(Bitmap strip, const QPalette& palette);
// The home or the reverse button's picture, as such an icon.
QIcon buttonIcon(Bitmap bitmap, const QPalette& palette);
// The vector source of a picture (a strip's button `button`), drawn mapped at `ratio` device
// pixels per pixel; a null image for a bitmap without one.
QImage drawnPicture(Bitmap bitmap, const QPalette& palette, double ratio, int button = 0);
// Turn the Rule Over: the rule seen end on, with an arrow round it, in the button text colour.
QIcon turnOverIcon(const QPalette& palette);
// The program's icon: every PNG size rendered from the SVG, 16 to 256 pixels.
QIcon applicationIcon();

}  // namespace resources
