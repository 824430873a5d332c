/*
 * Lays out and paints a described rule's face. The face has a column of names, three views onto an
 * image of the whole face (around the left index, under the cursor and around the right index),
 * and cells for the readings between them. faceImage draws the whole face; paint copies slices of
 * it into the views, each placed so that a chosen column of the whole face lands at a chosen
 * client x. The hit tests use the same columns and row tops as paint. extraWidth is the client
 * width beyond the base: half of it shifts the middle columns and all of it shifts the right ones.
 */
#include "drawing/described_face.h"

#include "drawing/rule_face_drawing.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace described {

namespace {
constexpr int kSingleSidedFaceBottom = 174;
constexpr int kColumnWidth = 74;
constexpr int kIndexMargin = 30;  // the face shown beyond an index, as the whole face has it

RuleFaceGeometry geometry(double scale)
{
    RuleFaceGeometry g;
    g.rowHeight = kRowHeight;
    g.scale = scale;
    return g;
}

struct Columns {
    int leftColumn, leftView, hairlineColumn, cursorView, rightView, rightColumn, end;
};

Columns columnsAt(int extraWidth)
{
    const int half = extraWidth / 2;
    // For example, extraWidth 100 puts the hairline column at 254, the cursor view at 328, the
    // right view at 468, the right column at 640 and the end at 714.
    return {kNamesRight,       kNamesRight + kColumnWidth, 278 + half - kColumnWidth, 278 + half,
            418 + half, 540 + extraWidth, 540 + extraWidth + kColumnWidth};
}

// One pixel below kFaceTop, clear of the top line drawn at kFaceTop - 0.5.
int rowTop(int row) { return kFaceTop + 1 + row * kRowHeight; }

int rowCount(const calc::RuleDescription& rule)
{
    size_t rows = 0;
    // The tallest face sets the row count, so turning the slide does not change the face's height.
    for (const calc::RuleFace& face : rule.faces)
        rows = std::max(rows, face.rows.size());
    return static_cast<int>(rows);
}
}  // namespace

int faceBottom(const calc::RuleDescription& rule) { return rowTop(rowCount(rule)); }

int rowAt(QPoint client, int rows)
{
    if (client.y() < rowTop(0))
        return -1;
    // Integer division maps each y to a row; a row past the last one gives -1.
    const int row = (client.y() - rowTop(0)) / kRowHeight;
    return row < rows ? row : -1;
}

int faceShift(const calc::RuleDescription* rule)
{
    // How far a described face reaches below the single-sided face's bottom; with no rule, 0.
    return rule ? faceBottom(*rule) - kSingleSidedFaceBottom : 0;
}

QRect cellOf(const calc::ScaleReading& reading, int extraWidth)
{
    const Columns c = columnsAt(extraWidth);
    const int left = reading.place == calc::ReadingPlace::LeftIndex ? c.leftColumn
                     : reading.place == calc::ReadingPlace::Hairline ? c.hairlineColumn
                                                                     : c.rightColumn;
    // Inset by a pixel so the cell stays inside the grid lines.
    return QRect(left + 1, rowTop(reading.row), kColumnWidth - 2, kRowHeight - 1);
}

int readingAt(QPoint client, const std::vector<calc::ScaleReading>& readings, int extraWidth)
{
    for (size_t i = 0; i < readings.size(); ++i)
        if (cellOf(readings[i], extraWidth).contains(client))
            return static_cast<int>(i);
    return -1;
}

int dragPartAt(QPoint client, const calc::RuleFace& face, int clientWidth)
{
    const Columns c = columnsAt(clientWidth - 625);
    const int x = client.x();
    // Presses on the name column, the readings' columns or outside the rows give -1. On a view, a
    // slide row gives 0 and any other row gives 1.
    const bool onView = (c.leftView <= x && x < c.hairlineColumn) || (c.cursorView <= x && x < c.rightColumn);
    const int row = rowAt(client, static_cast<int>(face.rows.size()));
    if (!onView || row < 0)
        return -1;
    return face.rows[static_cast<size_t>(row)].part == calc::RulePart::Slide ? 0 : 1;
}

QImage faceImage(const calc::RuleDescription& rule, const calc::RuleFace& face, int32_t slidePos,
                 int32_t cursorPos, double scale)
{
    return drawRuleFace(face, rule, {calc::slideOffsetFraction(slidePos), calc::hairlineFraction(cursorPos)},
                        geometry(scale));
}

void paint(QPainter& painter, const QImage& image, const Paint& p)
{
    // The image's device pixel ratio is the scale from client pixels to image pixels.
    const RuleFaceGeometry g = geometry(image.devicePixelRatio());
    const Columns c = columnsAt(p.extraWidth);
    const int rows = static_cast<int>(p.face->rows.size());
    const int bottom = rowTop(rows);
    const int faceHeight = bottom - kFaceTop;
    const double scale = g.scale;
    const double offset = calc::slideOffsetFraction(p.slidePos), hairline = calc::hairlineFraction(p.cursorPos);
    const int origin = g.nameWidth + g.margin;  // D's 1 in the whole face

    // A view shows the whole face's column `anchor` at client x `at`.
    const auto view = [&](int from, int to, double anchor, int at) {
        const QRectF target(from, kFaceTop, to - from, faceHeight);
        painter.fillRect(target, p.background);
        // The view's left edge lies `at - from` columns left of `anchor`. Scaling that and
        // rounding to a whole image pixel gives the source's left edge; when `at` equals `from`,
        // the source starts at the anchor itself.
        const double sourceX = std::round((anchor - (at - from)) * scale);
        painter.drawImage(target, image, QRectF(sourceX, 0, (to - from) * scale, faceHeight * scale));
    };
    painter.fillRect(QRect(0, kFaceTop, c.end + 19, faceHeight), p.background);
    // The names, from the whole face's name column.
    painter.drawImage(QRectF(0, kFaceTop, kNamesRight, faceHeight), image,
                      QRectF((g.nameWidth - kNamesRight) * scale, 0, kNamesRight * scale, faceHeight * scale));
    // The left view starts kIndexMargin columns left of the slide's left index, placed at origin +
    // offset × scale length.
    view(c.leftView, c.hairlineColumn, origin + offset * g.scaleLength - kIndexMargin, c.leftView);
    // The cursor view puts the hairline's column at the client x where the red hairline is drawn.
    view(c.cursorView, c.rightView, origin + std::round(hairline * g.scaleLength), kHairlineX + p.extraWidth / 2);
    // Here `at` is the view's right end, so the right index shows kIndexMargin columns before the
    // right column.
    view(c.rightView, c.rightColumn, origin + (offset + 1) * g.scaleLength + kIndexMargin, c.rightColumn);

    // The readings.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (size_t i = 0; i < p.readings->size(); ++i) {
        const calc::ScaleReading& reading = (*p.readings)[i];
        const QRect cell = cellOf(reading, p.extraWidth);
        const bool focused = static_cast<int>(i) == p.focused;
        if (focused)
            painter.fillRect(cell, p.highlight);
        // With the figures hidden, the focused cell is still highlighted but no cell gets text.
        if (p.figuresHidden)
            continue;
        painter.setPen(focused ? p.highlightedText : p.text);
        painter.drawText(cell.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, calc::readingText(reading));
    }

    // The outlines of the face and the slide, the cursor's frame and the hairline.
    painter.setPen(QColor(0, 0, 0));
    // The half-pixel offsets put each one-pixel line on a single pixel row or column.
    painter.drawLine(QLineF(0, kFaceTop - 0.5, c.end + 19, kFaceTop - 0.5));
    painter.drawLine(QLineF(0, bottom - 0.5, c.end + 19, bottom - 0.5));
    for (int x : {c.leftView, c.hairlineColumn, c.rightColumn, c.end})
        painter.drawLine(QLineF(x - 0.5, kFaceTop, x - 0.5, bottom));
    painter.setPen(QColor(128, 128, 128));
    for (int x : {c.cursorView, c.rightView})
        painter.drawLine(QLineF(x - 0.5, kFaceTop - 1, x - 0.5, bottom));
    painter.setPen(QColor(255, 0, 0));
    const double hairlineX = kHairlineX + p.extraWidth / 2 + 0.5;
    painter.drawLine(QLineF(hairlineX, kFaceTop - 1, hairlineX, bottom));
}

}  // namespace described
