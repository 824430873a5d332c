/*
 * Renders one face of a described rule, either into a new image sized from the geometry or onto
 * any painter a caller gives. drawRuleFace makes an RGB32 image at the geometry's device pixel
 * ratio and hands its painter to paintRuleFace, which does all the drawing in layout pixels. The
 * drawing goes in order: the stock fill, the slide band, each row's ticks, labels, gauge marks and
 * name, and last the hairline. The parts flags let a kit draw the stock, the slide and the
 * hairline apart.
 */
#include "drawing/rule_face_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

const QColor kStock(238, 238, 232);
const QColor kSlide(250, 250, 245);
const QColor kInk(0, 0, 0);
const QColor kRed(200, 0, 0);
const QColor kHairline(255, 0, 0);

// As a rule prints it: no trailing zeros, and no zero before the point of a fraction.
QString labelText(double value)
{
    // With 'g' a whole value loses its point, so 2.0 gives "2", and 0.5 gives "0.5", which the
    // next step turns into ".5".
    QString text = QString::number(value, 'g', 6);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

}  // namespace

QImage drawRuleFace(const calc::RuleFace& face, const calc::RuleDescription& rule, const RuleFaceState& state,
                    const RuleFaceGeometry& g)
{
    const int rows = static_cast<int>(face.rows.size());
    // The buffer is the layout size times the scale. With the defaults and 5 rows that is 2201 by
    // 112, so at scale 2 it is 4402 by 224 device pixels. setDevicePixelRatio then lets the
    // painter keep working in layout pixels.
    QImage image(QSize(g.width(), g.height(rows)) * g.scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(g.scale);
    QPainter painter(&image);  // which fills it with the stock's colour first
    paintRuleFace(painter, face, rule, state, g);
    return image;
}

void paintRuleFace(QPainter& painter, const calc::RuleFace& face, const calc::RuleDescription& rule,
                   const RuleFaceState& state, const RuleFaceGeometry& g, const RuleFaceParts& parts)
{
    const int rows = static_cast<int>(face.rows.size());
    if (parts.stock)
        painter.fillRect(QRectF(0, 0, g.width(), g.height(rows)), kStock);
    // With the defaults this is 40 + 30 = 70, so position 0 of a scale falls at x 70.
    const int left = g.nameWidth + g.margin;  // the left index
    // An offset of 0.25 on a scale length of 2100 moves the slide 525 pixels right.
    const double slideShift = state.slideOffset * g.scaleLength;

    // These start values mean no slide rows. The band spans from the first slide row to the last,
    // so it also covers any row between them.
    int firstSlide = rows, lastSlide = -1;
    for (int i = 0; i < rows; ++i) {
        if (face.rows[static_cast<std::size_t>(i)].part == calc::RulePart::Slide) {
            firstSlide = std::min(firstSlide, i);
            lastSlide = std::max(lastSlide, i);
        }
    }
    if (lastSlide >= 0 && parts.slide) {
        // The band reaches a margin past each index and starts at 1 + row * rowHeight, the same
        // top that each row uses below.
        const QRectF slide(left + slideShift - g.margin, 1 + firstSlide * g.rowHeight, g.scaleLength + 2 * g.margin,
                           (lastSlide - firstSlide + 1) * g.rowHeight);
        painter.fillRect(slide, kSlide);
        painter.setPen(kInk);
        painter.drawLine(QLineF(0, slide.top(), g.width(), slide.top()));
        painter.drawLine(QLineF(0, slide.bottom(), g.width(), slide.bottom()));
    }
    // Ticks hang from the edge that faces the middle of the slide, as on a rule where each scale
    // meets its partner across the edge.
    const double middle = lastSlide >= 0 ? 1 + (firstSlide + lastSlide + 1) * g.rowHeight / 2.0 : g.height(rows) / 2.0;

    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < rows; ++i) {
        const calc::Row& row = face.rows[static_cast<std::size_t>(i)];
        const calc::Scale* scale = rule.scale(row.scale);
        // A row is skipped when its scale is not in the rule or when its part is not being drawn.
        if (!scale || !(row.part == calc::RulePart::Slide ? parts.slide : parts.stock))
            continue;
        const QColor ink = scale->ink == calc::Ink::Red ? kRed : kInk;
        painter.setPen(ink);
        const int top = 1 + i * g.rowHeight, bottom = top + g.rowHeight - 1;
        // Take slide rows 1 and 2 at a height of 22: middle is 1 + 4 * 22 / 2 = 45. Row 0's bottom
        // at 22 is above that, so its ticks hang from its bottom edge. Row 3's top at 67 is below
        // it, so its ticks hang from its top.
        const bool fromBottom = bottom <= middle;
        const double origin = left + (row.part == calc::RulePart::Slide ? slideShift : 0.0);
        // Rounding to a whole pixel and adding 0.5 puts a one-pixel pen on a pixel centre, so the
        // line is not smeared over two columns.
        const auto column = [&](double position) { return std::round(origin + position * g.scaleLength) + 0.5; };
        for (const calc::Tick& tick : calc::ticksOf(*scale)) {
            const double x = column(tick.position);
            const int length = tick.length;
            const double base = fromBottom ? bottom + 0.5 : top + 0.5;
            const double end = fromBottom ? base - length : base + length;
            painter.drawLine(QLineF(x, base, x, end));
            if (!tick.labelled)
                continue;
            const QString text = labelText(tick.value);
            const double width = metrics.horizontalAdvance(text);
            // A label sits one pixel beyond the tick's end, above it for ticks that hang down from
            // the top and below it for ticks that rise from the bottom.
            const double y = fromBottom ? end - 1 : end + metrics.ascent();
            painter.drawText(QPointF(x - width / 2, y), text);
        }
        for (const calc::GaugeMark& mark : scale->marks) {
            const double x = column(calc::positionOf(*scale, mark.value));
            // A gauge mark's name sits 9 pixels in from the row's edge and 2 pixels right of its
            // position.
            const double y = fromBottom ? bottom - 9 - 1 : top + 9 + metrics.ascent();
            painter.drawText(QPointF(x + 2, y), QString::fromStdString(mark.name));
        }
        // This runs after the row's ticks, so it covers any slide ticks that were shifted left
        // under the names before the name is written.
        painter.fillRect(QRectF(0, top, g.nameWidth, g.rowHeight - 1), kStock);
        painter.drawText(QRectF(0, top, g.nameWidth - 4, g.rowHeight - 1), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(scale->name));
    }
    // The hairline comes last so it lies over every row.
    if (!parts.hairline)
        return;
    // The hairline is placed from the left index alone, whatever the slide offset.
    const double hairline = left + std::round(state.hairline * g.scaleLength) + 0.5;
    painter.setPen(kHairline);
    painter.drawLine(QLineF(hairline, 0, hairline, g.height(rows)));
}
