/*
 * Draws the whole rule small by scaling down the client area's composed canvas, then repainting
 * the slide band shifted by the model's slide position and a hairline at the cursor position. The
 * scaled copy is kept in m_scaled and made again only when the canvas's cache key or the wanted
 * size in device pixels differs from the last one. The model's position and face signals both
 * refresh the accessible description, made from the readout's D readings, and schedule a repaint.
 */
#include "view/overview_strip.h"

#include "calc/items.h"
#include "calc/position.h"
#include "calc/readout.h"
#include "drawing/face_colours.h"
#include "drawing/face_composer.h"
#include "drawing/layout.h"
#include "model/rule_model.h"
#include "view/client_area.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The face's height in canvas rows, used with face::kWidth to keep the canvas's proportions at any
// strip width.
constexpr int kFaceRows = layout::kCanvasHeight;
// The slide's interior on the canvas, between the outlines it shares with the stators.
constexpr int kSlideTop = layout::kSlideTopY - layout::kFaceTopY + 2;
constexpr int kSlideBottom = layout::kSlideBottomY - layout::kFaceTopY;  // excluded
constexpr double kLeftIndexX = 100;  // D's 1 and, at home, C's 1 on the canvas

// Keeps the canvas's proportions: a face kWidth columns wide and kFaceRows rows high gets this
// many rows per faceWidth.
double faceHeightFor(double faceWidth) { return faceWidth * kFaceRows / face::kWidth; }

// As a person reads a scale: three figures, "2.00", "0.967", "10.3".
QString threeFigures(double value)
{
    // Rounding to three significant figures first lets a carry move the point: 9.996 becomes 10,
    // so the count below is 2 and the result is "10.0", not "10.00".
    const double rounded = QString::number(value, 'g', 3).toDouble();
    // Values below 1 keep three decimals (0.9674 gives "0.967"), and this test also keeps log10
    // away from zero; 2 gives floor(log10 2) + 1 = 1, so "2.00".
    const int beforePoint = rounded < 1 ? 0 : int(std::floor(std::log10(rounded))) + 1;
    return QString::number(rounded, 'f', std::max(0, 3 - beforePoint));
}
}  // namespace

OverviewStrip::OverviewStrip(ClientArea& face, QWidget* parent)
    : QWidget(parent), m_face(face), m_model(face.model())
{
    setFocusPolicy(Qt::NoFocus);  // a picture: the keys stay with the bars
    // The paint fills the whole widget itself, so Qt needn't clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Overview of the rule"));
    describe();
    // One refresh for both signals: the description follows the readings, and update() schedules
    // the repaint.
    const auto refresh = [this] {
        describe();
        update();
    };
    connect(&m_model, &RuleModel::positionChanged, this, refresh);
    connect(&m_model, &RuleModel::faceChanged, this, refresh);
}

int OverviewStrip::heightFor(int width)
{
    // Rounded up so the face's last row is never cut off; the margin is added above and below.
    return int(std::ceil(faceHeightFor(width - 2 * kMargin))) + 2 * kMargin;
}

QRectF OverviewStrip::faceRect() const
{
    const double faceWidth = width() - 2 * kMargin;
    return {double(kMargin), double(kMargin), faceWidth, faceHeightFor(faceWidth)};
}

const QImage& OverviewStrip::scaledFace(double scale)
{
    const QImage& canvas = m_face.canvas();
    const QRectF face = faceRect();
    // Both sides are at least one device pixel, so scaling never gets an empty size on a tiny
    // strip.
    const QSize size(std::max(1, qRound(face.width() * scale)), std::max(1, qRound(face.height() * scale)));
    if (canvas.cacheKey() != m_scaledFrom || m_scaled.size() != size) {
        // The canvas may be stored in device pixels; its width over layout::kCanvasWidth gives the
        // factor, e.g. 2 on a doubled canvas, so the copied region doubles too.
        const double canvasScale = double(canvas.width()) / layout::kCanvasWidth;
        const QRect whole(0, 0, qRound(face::kWidth * canvasScale), qRound(kFaceRows * canvasScale));
        // Only the face's columns and rows are copied, clipped to the canvas so a smaller canvas
        // is not read past its edge.
        m_scaled = canvas.copy(whole.intersected(canvas.rect()))
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledFrom = canvas.cacheKey();
    }
    return m_scaled;
}

void OverviewStrip::paintEvent(QPaintEvent*)
{
    const double scale = devicePixelRatioF();
    // Composed in device pixels, so the slide moves and the hairline stands by whole ones.
    QImage picture = scaledFace(scale);
    // Device pixels per canvas column and per row, used to place the slide band and the hairline.
    const double perColumn = double(picture.width()) / face::kWidth;
    const double perRow = double(picture.height()) / kFaceRows;
    const int slideTop = qRound(kSlideTop * perRow), slideHeight = qRound(kSlideBottom * perRow) - slideTop;
    // At home the shift is zero; each kUnitsPerPixel of slide position away from home moves the
    // band by one canvas column, i.e. perColumn device pixels.
    const int slideShift = qRound((calc::kHome - m_model.slidePosition()) * perColumn / calc::kUnitsPerPixel);
    const double hairlineX = kLeftIndexX + double(m_model.cursorPosition()) / calc::kUnitsPerPixel;
    {
        QPainter onPicture(&picture);
        // The slide band is blanked first so the columns uncovered by the shift show the window
        // colour, not the slide at home.
        onPicture.fillRect(0, slideTop, picture.width(), slideHeight, palette().color(QPalette::Window));
        onPicture.drawImage(QPoint(slideShift, slideTop), m_scaled, QRect(0, slideTop, m_scaled.width(), slideHeight));
        // At least one device pixel wide, and one logical pixel at the current ratio.
        onPicture.fillRect(qRound(hairlineX * perColumn), 0, std::max(1, qRound(scale)), picture.height(),
                           QColor(colours::kHairline));
    }
    // With the ratio set, drawImage places the device-pixel picture at its logical size.
    picture.setDevicePixelRatio(scale);

    QPainter painter(this);
    // The margins around the face get the window colour, as the opaque-paint attribute leaves them
    // unpainted otherwise.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(faceRect().topLeft(), picture);
}

void OverviewStrip::changeEvent(QEvent* event)
{
    // Name and description are translated again in the new language.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Overview of the rule"));
        describe();
    }
    QWidget::changeEvent(event);
}

// Where the slide and the hairline stand, in the D readings the readout gives (without a
// conversion, under which the index cells name units instead).
void OverviewStrip::describe()
{
    // Only the slide and cursor positions are filled in; the other inputs keep their defaults.
    calc::ReadoutInput in;
    in.slidePos = m_model.slidePosition();
    in.cursorPos = m_model.cursorPosition();
    const calc::ReadoutValues readings = calc::readoutValues(in);
    const QString hairline = threeFigures(readings[calc::kHairlineD]);
    // When the readout has no value for the left index over D, the right index is described
    // instead.
    setAccessibleDescription(
        readings[calc::kLeftD] != calc::kNoValue
            ? tr("Slide's left index over D %1, hairline over D %2").arg(threeFigures(readings[calc::kLeftD]), hairline)
            : tr("Slide's right index over D %1, hairline over D %2").arg(threeFigures(readings[calc::kRightD]), hairline));
}
