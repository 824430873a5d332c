/*
 * Puts the rule on screen by copying pieces of the composed face canvas into the client area, then
 * drawing margins, outlines, the cursor frame, the hairline and the bar labels over them.
 * columnsOf turns slide and cursor positions into pixel columns. copyViews uses those columns and
 * the repaint mask to choose which bands to copy, and keeps the follows and reading column in
 * PaintMemory so the next paint can skip bands whose source has not moved. Each helper selects the
 * previous pen, brush, font or text state back before returning.
 */
#include "drawing/painting.h"

#include "drawing/layout.h"
#include "calc/position.h"
#include "drawing/face_colours.h"
#include "drawing/face_composer.h"

#include <algorithm>

using namespace layout;

namespace painting {

namespace {
// columnsOf divides positions by 3000 per pixel, which holds only while a decade in position units
// equals 3000 times the scale length.
static_assert(calc::kUnitsPerPixel == calc::kDecade / kScaleLength, "3000 position units per pixel");

// The three bands of a view: client y, height, canvas y.
struct Band {
    int clientY;
    int height;
    int canvasY;
};
constexpr Band kUpperStator{kFaceTopY, kSlideTopY - kFaceTopY, 1};
// Each band maps client y to canvas y less 39. The slide band runs from y 74 to 139, leaving out y
// 73 and 140, where drawOutlines puts the slide's outline.
constexpr Band kSlide{kSlideTopY + 1, kSlideBottomY - kSlideTopY - 2, kSlideTopY - kFaceTopY + 2};
constexpr Band kLowerStator{kSlideBottomY, kFaceBottomY - kSlideBottomY, kSlideBottomY - kFaceTopY + 1};

void copyBand(Dc& dc, const QImage& canvas, const Band& band, double clientX, double width, double canvasX)
{
    dc.copy(clientX, band.clientY, width, band.height, canvas, canvasX, band.canvasY);
}

void copyStator(Dc& dc, const QImage& canvas, double clientX, double width, double canvasX)
{
    copyBand(dc, canvas, kUpperStator, clientX, width, canvasX);
    copyBand(dc, canvas, kLowerStator, clientX, width, canvasX);
}

// The cursor view's slide band when the slide's left or right end lies in the view.
void slideEndsInCursorView(Dc& dc, const QImage& canvas, const Brush& background, double r, int h)
{
    // The null pen turns each rectangle into a plain background fill, one pixel short on the right
    // and bottom.
    const Pen previousPen = dc.selectPen(Pen::null());
    const Brush previousBrush = dc.selectBrush(background);
    const int viewLeft = kHairlineColumnRightX + h + 2;                 // 279 + h
    const int viewColumns = kCursorRightX - kHairlineColumnRightX - 3;  // 137
    // Canvas x r + 112, the column the view's left edge would read, is negative here. Example: r =
    // −132 gives n = −21; background fills from 279 + h, and the slide's 116 columns from canvas x
    // 0 land at 299 + h. From a 137-column gap on, n = −137, the view is all background and the
    // copy is skipped, since −137 + 136 is not positive.
    if (r + 112 < 0) {
        // The slide's left end: background left of it, the slide from its canvas column 0.
        const double n = -112 - r < viewColumns ? r + 111 : -viewColumns;
        rectangle(dc, viewLeft, kSlideTopY + 1, viewLeft - n, kSlideBottomY);
        if (n + kCursorRightX - kHairlineColumnRightX - 4 > 0)
            copyBand(dc, canvas, kSlide, kHairlineColumnRightX + h + 1 - n, viewColumns + n, r + 111 - n);
    } else {
        // The slide's right end: the slide up to the face's last column 2300, then background.
        const double m = r - kScaleLength - 88 < 0 ? r - kScaleLength - 89 : 0;
        rectangle(dc, viewLeft - m, kSlideTopY + 1, kCursorRightX + h - 1, kSlideBottomY);
        if (m < 0)
            copyBand(dc, canvas, kSlide, viewLeft, -m, r + 112);
    }
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
}
}  // namespace

Columns columnsOf(int32_t slidePos, int32_t cursorPos, double scale)
{
    return {calc::slideShift(slidePos, scale), calc::cursorColumn(cursorPos, scale),
            calc::readingColumn(slidePos, cursorPos, scale), calc::leftFollow(slidePos, scale),
            calc::rightFollow(slidePos, scale)};
}

void rectangle(Dc& dc, double x1, double y1, double x2, double y2)
{
    dc.rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void copyNameColumnAndEndCap(Dc& dc, const QImage& canvas, int extraWidth)
{
    const int height = kFaceBottomY - kFaceTopY;
    dc.copy(1, kFaceTopY, kLeftColumnX - 1, height, canvas, 1, 1);
    // The end cap is the 20 canvas columns from x 27, placed at 604 + W so it follows the right
    // index column at any width.
    dc.copy(kRightColumnRightX + extraWidth - 1, kFaceTopY, kBaseClientWidth - kRightColumnRightX, height,
            canvas, kScaleNameX, 1);
}

void copyViews(Dc& dc, const QImage& canvas, const Brush& background, const ViewRequest& request,
               PaintMemory& memory)
{
    const int w = request.extraWidth;
    const int h = w / 2;
    // Compared before memory is overwritten; a changed width forces the right view's stator and
    // slide band.
    const bool widthChanged = w != memory.extraWidth;
    memory.extraWidth = w;
    const Columns c = columnsOf(request.slidePos, request.cursorPos, dc.scale());
    const int16_t mask = request.repaintMask;
    const bool all = mask == kRepaintAll;
    const bool slideMoved = (mask & kSlideMoved) != 0;
    const bool cursorMoved = (mask & kCursorMoved) != 0;

    // Left view: client x 88, the stator from canvas x 69 − left follow.
    if (slideMoved) {
        const int x = kLeftColumnRightX - 1;
        const int width = kHairlineColumnX - kLeftColumnRightX + h;
        const double statorX = kPaintOffset + 89 - c.leftFollow;
        // With no left follow now or in the last paint, the stator stays at canvas x 69 and is
        // left as painted.
        if (c.leftFollow != 0 || memory.leftFollow != 0 || all)
            copyStator(dc, canvas, x, width, statorX);
        // While the left follow holds, the slide band reads canvas x 69 − (shift + 30) + shift =
        // 39 whatever the shift. If it also held in the last paint, the band already shows these
        // pixels.
        if (!(c.leftFollow != 0 && memory.leftFollow != 0 && !all))
            copyBand(dc, canvas, kSlide, x, width, statorX + c.slideShift);
    }

    // Right view: client x 418 + h, the stator from canvas x 2101 + h − W − right follow.
    if (slideMoved || widthChanged) {
        const int x = kCursorRightX + h + 1;
        const int width = kRightColumnX - kCursorRightX - h + w - 1;
        const double statorX = kScaleLength + kPaintOffset + 21 + h - w - c.rightFollow;
        if (c.rightFollow != 0 || memory.rightFollow != 0 || all || widthChanged)
            copyStator(dc, canvas, x, width, statorX);
        // Likewise the right follow pins the slide band at canvas x 2131 + h − W, which only a
        // width change moves.
        if (!(c.rightFollow != 0 && memory.rightFollow != 0 && !all && !widthChanged))
            copyBand(dc, canvas, kSlide, x, width, statorX + c.slideShift);
    }

    // Cursor view, left part from client x 279 + h and right part from 345 + h, the hairline's
    // column, which the hairline covers: where a pixel is more device pixels than the line is
    // wide (a ratio of 1.25 or 2.25), the rest of its column shows the face, not what was there.
    const int leftPartX = kHairlineColumnRightX + h + 2;
    const int leftPartWidth = kHairlineX - kHairlineColumnRightX - 2;  // 66
    const int rightPartX = kHairlineX + h;
    const int rightPartWidth = kCursorRightX - kHairlineX - 2;  // 70
    const int leftPartOffset = kPaintOffset + 54;                // 34
    const int rightPartOffset = kPaintOffset + 120;              // 100
    if (cursorMoved) {
        // The stator under the cursor view depends only on the cursor column, so only a cursor
        // move recopies it.
        copyStator(dc, canvas, leftPartX, leftPartWidth, c.cursorColumn + leftPartOffset);
        copyStator(dc, canvas, rightPartX, rightPartWidth, c.cursorColumn + rightPartOffset);
    }
    // r is the reading column less 78, the form PaintMemory keeps. The left part then reads from
    // canvas x r + 112, and the right part ends at r + 247.
    const double r = c.readingColumn - 58 + kPaintOffset;
    if (slideMoved || cursorMoved || r != memory.readingColumn) {
        // For r from −112 to 2052, both parts read canvas columns between 0 and 2299. Beyond
        // either end, a slide end is in view and the rest must be background.
        if (r + 112 >= 0 && r - kScaleLength - 88 <= kHairlineColumnRightX - kCursorRightX + 4) {
            copyBand(dc, canvas, kSlide, leftPartX, leftPartWidth, c.readingColumn + leftPartOffset);
            copyBand(dc, canvas, kSlide, rightPartX, rightPartWidth, c.readingColumn + rightPartOffset);
        } else {
            slideEndsInCursorView(dc, canvas, background, r, h);
        }
    }

    memory.leftFollow = c.leftFollow;
    memory.rightFollow = c.rightFollow;
    memory.readingColumn = r;
}

void drawMargins(Dc& dc, const Brush& background, int extraWidth)
{
    const Brush previousBrush = dc.selectBrush(background);
    const Pen previousPen = dc.selectPen(Pen::null());
    const int right = kBaseClientWidth + extraWidth;
    // Corners come in either order: this fills y 36 to 39 and the next call y 175 to 178, the zoom
    // band's rows outside the face.
    rectangle(dc, kLeftColumnRightX, kFaceTopY, right, kFaceTopY - 4);
    rectangle(dc, kLeftColumnRightX, kFaceBottomY + 1, right, kFaceBottomY + 5);
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
}

void drawOutlines(Dc& dc, int extraWidth)
{
    const Pen previousPen = dc.selectPen(Pen::solid(colours::kInk));
    const Brush previousBrush = dc.selectBrush(Brush::null());
    const int right = kBaseClientWidth + extraWidth;
    rectangle(dc, 0, kFaceTopY - 1, right, kFaceBottomY + 1);
    rectangle(dc, 0, kSlideTopY, right, kSlideBottomY);
    dc.selectBrush(previousBrush);
    dc.selectPen(previousPen);
}

void drawCursorFrame(Dc& dc, int extraWidth)
{
    const int h = extraWidth / 2;
    const Pen previousPen = dc.selectPen(Pen::solid(colours::kCursorFrame));
    const Brush previousBrush = dc.selectBrush(Brush::null());
    const int left = kHairlineColumnX + h;
    const int right = kCursorRightX + h;
    rectangle(dc, left - 1, kFaceTopY - 3, right + 1, kFaceBottomY + 3);
    rectangle(dc, left, kFaceTopY - 4, right, kFaceBottomY + 4);
    rectangle(dc, left + 1, kFaceTopY - 2, right - 1, kFaceBottomY + 2);
    // The triple line at x 276 + h to 278 + h ends just left of the cursor view, which starts at
    // 279 + h.
    for (int x = kHairlineColumnRightX + h - 1; x <= kHairlineColumnRightX + h + 1; ++x)
        dc.line(x, kFaceTopY - 2, x, kFaceBottomY + 1);
    dc.selectBrush(previousBrush);
    dc.selectPen(previousPen);
}

void drawHairline(Dc& dc, int extraWidth)
{
    // The hairline's column is the right cursor part's first column. It must therefore be drawn
    // after copyViews, or the copy would cover it.
    const int x = kHairlineX + extraWidth / 2;
    const Pen previousPen = dc.selectPen(Pen::solid(colours::kHairline));
    dc.line(x, kFaceTopY - 1, x, kFaceBottomY + 1);
    dc.selectPen(previousPen);
}

void drawBarLabels(Dc& dc, QRgb textColour, const QString& slide, const QString& cursor, int lower)
{
    const Font previousFont = dc.selectFont(boldFont());
    const BackgroundMode previousMode = dc.setBackgroundMode(BackgroundMode::Transparent);
    const unsigned previousAlign = dc.setTextAlign(TextAlign::Left | TextAlign::Top);
    const QRgb previousColour = dc.setTextColour(colours::kWhite);
    // The white pass comes first so the coloured text lands over it, leaving white only at the
    // two-pixel offset. The transparent mode keeps each pass from blanking the other's text box.
    dc.textOut(kBarLabelX + 2, kSlideLabelY + lower + 2, slide);
    dc.textOut(kBarLabelX + 2, kCursorLabelY + lower + 2, cursor);
    dc.setTextColour(textColour);
    dc.textOut(kBarLabelX, kSlideLabelY + lower, slide);
    dc.textOut(kBarLabelX, kCursorLabelY + lower, cursor);
    dc.setTextColour(previousColour);
    dc.setTextAlign(previousAlign);
    dc.setBackgroundMode(previousMode);
    dc.selectFont(previousFont);
}

}  // namespace painting
