#include "view/client_area.h"

#include "drawing/described_face.h"
#include "drawing/layout.h"
#include "calc/items.h"
#include "calc/position.h"
#include "drawing/painting.h"
#include "drawing/readout_panel.h"
#include "model/rule_model.h"
#include "model/settings.h"
#include "platform/fresh_memory.h"
#include "platform/system_colours.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace layout;

namespace {
QSize deviceSize(QSize size, double scale)
{
    return {devicePixel(size.width(), scale), devicePixel(size.height(), scale)};
}

// The formulas of the eight rows: front, back (black / red numbering), end for end (black / red).
struct CaptionRow {
    const char* front;
    const char* back[2];
    const char* endForEnd[2];
};
const CaptionRow kCaptionRows[8] = {
    {QT_TRANSLATE_NOOP("ClientArea", "K=D^3"), {QT_TRANSLATE_NOOP("ClientArea", "K=D^3"), QT_TRANSLATE_NOOP("ClientArea", "K=D^3")},
     {QT_TRANSLATE_NOOP("ClientArea", "K=D^3"), QT_TRANSLATE_NOOP("ClientArea", "K=D^3")}},
    {QT_TRANSLATE_NOOP("ClientArea", "DF=D*sqrt(10)"),
     {QT_TRANSLATE_NOOP("ClientArea", "DF=D*sqrt(10)"), QT_TRANSLATE_NOOP("ClientArea", "DF=D*sqrt(10)")},
     {QT_TRANSLATE_NOOP("ClientArea", "DF=D*sqrt(10)"), QT_TRANSLATE_NOOP("ClientArea", "DF=D*sqrt(10)")}},
    {QT_TRANSLATE_NOOP("ClientArea", "CF=nD*sqrt(10)"),
     {QT_TRANSLATE_NOOP("ClientArea", "TI2=atan(10/nD)"), QT_TRANSLATE_NOOP("ClientArea", "TI2=acot(10/nD)")},
     {QT_TRANSLATE_NOOP("ClientArea", "S=asin(nD/10)"), QT_TRANSLATE_NOOP("ClientArea", "S=acos(nD/10)")}},
    {QT_TRANSLATE_NOOP("ClientArea", "CIF=10/(nD*sqrt(10))"),
     {QT_TRANSLATE_NOOP("ClientArea", "TI1=atan(1/nD)"), QT_TRANSLATE_NOOP("ClientArea", "TI1=acot(1/nD)")},
     {QT_TRANSLATE_NOOP("ClientArea", "LI=log(nD)"), QT_TRANSLATE_NOOP("ClientArea", "LI=log(nD)")}},
    {QT_TRANSLATE_NOOP("ClientArea", "CI=10/nD"),
     {QT_TRANSLATE_NOOP("ClientArea", "L=1-log(nD)"), QT_TRANSLATE_NOOP("ClientArea", "L=1-log(nD)")},
     {QT_TRANSLATE_NOOP("ClientArea", "T1=acot(10/nD)"), QT_TRANSLATE_NOOP("ClientArea", "T1=atan(10/nD)")}},
    {QT_TRANSLATE_NOOP("ClientArea", "C=nD"),
     {QT_TRANSLATE_NOOP("ClientArea", "SI=asin(1/nD)"), QT_TRANSLATE_NOOP("ClientArea", "SI=acos(1/nD)")},
     {QT_TRANSLATE_NOOP("ClientArea", "T2=acot(1/nD)"), QT_TRANSLATE_NOOP("ClientArea", "T2=atan(1/nD)")}},
    {QT_TRANSLATE_NOOP("ClientArea", "D=D"), {QT_TRANSLATE_NOOP("ClientArea", "D=D"), QT_TRANSLATE_NOOP("ClientArea", "D=D")},
     {QT_TRANSLATE_NOOP("ClientArea", "D=D"), QT_TRANSLATE_NOOP("ClientArea", "D=D")}},
    {QT_TRANSLATE_NOOP("ClientArea", "A=D^2"), {QT_TRANSLATE_NOOP("ClientArea", "A=D^2"), QT_TRANSLATE_NOOP("ClientArea", "A=D^2")},
     {QT_TRANSLATE_NOOP("ClientArea", "A=D^2"), QT_TRANSLATE_NOOP("ClientArea", "A=D^2")}},
};

const QColor kTipBackground(240, 240, 240);
const QColor kTipText(16, 16, 16);
const QColor kTipGreen(0, 128, 0);
const QColor kTipRed(240, 0, 0);
}  // namespace

ClientArea::ClientArea(const RuleModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);  // the pointer shows where the rule can be dragged
    m_paint.paintedSlidePos = model.slidePosition();
    m_paint.paintedCursorPos = model.cursorPosition();
    m_paintScale = devicePixelRatioF();  // the face itself is made by the first paint

    // A move repaints the views it moved; anything else changes the readout or the face.
    connect(&model, &RuleModel::positionChanged, this, [this] { update(faceRect()); });
    const auto repaintAll = [this] {
        m_paint.mask = painting::kRepaintAll;
        update(faceRect());
    };
    connect(&model, &RuleModel::focusChanged, this, repaintAll);
    connect(&model, &RuleModel::conversionChanged, this, repaintAll);
    connect(&model, &RuleModel::figuresHiddenChanged, this, repaintAll);
    connect(&model, &RuleModel::faceChanged, this, &ClientArea::faceChanged);
    connect(&model, &RuleModel::ruleChanged, this, [this] {
        m_backgroundChanged = true;
        update();
    });
}

ClientArea::~ClientArea() = default;

QRect ClientArea::faceRect() const
{
    return toWidget(QRect(QPoint(0, kFaceTopY - 1), QPoint(faceWidth() - 1, kFaceBottomY + faceShift())));
}

int ClientArea::faceShift() const { return described::faceShift(m_model.description()); }
int ClientArea::clientHeight() const { return kClientHeight + belowFaceShift(); }
QSize ClientArea::layoutSize() const { return {faceWidth(), kClientHeight + faceShift()}; }

void ClientArea::setZoom(double zoom)
{
    if (zoom == m_zoom || !(zoom > 0) || !std::isfinite(zoom))
        return;
    m_zoom = zoom;
    m_frameStale = true;
    m_paint.mask = painting::kRepaintAll;
    update();
}

// Zoomed out, the controls below keep the narrowest window: the face fills it, as wide as a face goes.
int ClientArea::faceWidth() const
{
    if (m_zoom == 1.0)
        return width();
    return std::min(int(std::floor(width() / m_zoom + 1e-9)), kBaseClientWidth + kMaxExtraWidth);
}
int ClientArea::faceExtraWidth() const { return faceWidth() - kBaseClientWidth; }
int ClientArea::widgetWidthFor(int faceWidth, double zoom)
{
    const int width = int(std::ceil(faceWidth * zoom - 1e-9));
    return zoom == 1.0 ? width : std::max(width, int(kBaseClientWidth));
}

int ClientArea::bandHeight() const { return kFaceBandBottomY + faceShift() - kFaceBandTopY; }
int ClientArea::bandWidgetHeight() const { return int(std::lround(bandHeight() * m_zoom)); }
int ClientArea::zoomShift() const { return bandWidgetHeight() - bandHeight(); }

QPoint ClientArea::toLayout(QPointF widget) const
{
    if (m_zoom == 1.0)
        return widget.toPoint();
    const double y = widget.y();
    if (y < kFaceBandTopY)
        return widget.toPoint();
    if (y >= kFaceBandTopY + bandWidgetHeight())
        return QPointF(widget.x(), y - zoomShift()).toPoint();
    const auto shrink = [this](double v) { return int(std::floor(v / m_zoom + 1e-9)); };
    return {shrink(widget.x()), kFaceBandTopY + shrink(y - kFaceBandTopY)};
}

QRect ClientArea::toWidget(const QRect& r) const
{
    if (m_zoom == 1.0 || r.isNull())
        return r;
    // Every widget pixel the rectangle reaches into.
    const auto low = [this](int v) { return int(std::floor(v * m_zoom + 1e-9)); };
    const auto high = [this](int v) { return int(std::ceil(v * m_zoom - 1e-9)); };
    const int top = kFaceBandTopY + low(r.top() - kFaceBandTopY);
    const int bottom = kFaceBandTopY + high(r.bottom() + 1 - kFaceBandTopY);
    return QRect(low(r.left()), top, high(r.right() + 1) - low(r.left()), bottom - top);
}

int ClientArea::dragPartAt(QPoint client) const
{
    if (const calc::RuleFace* face = m_model.faceInView())
        return described::dragPartAt(client, *face, faceWidth());
    return layout::dragPartAt(client, faceWidth());
}

int ClientArea::describedReadingAt(QPoint client) const
{
    return described::readingAt(client, m_model.scaleReadings(), faceExtraWidth());
}

QRect ClientArea::describedCell(int reading) const
{
    const auto& readings = m_model.scaleReadings();
    return reading >= 0 && reading < static_cast<int>(readings.size())
               ? described::cellOf(readings[static_cast<size_t>(reading)], faceExtraWidth())
               : QRect();
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    faceMayBeCovered();
    m_frameStale = true;
    emit resized(width());
}

bool ClientArea::prepareImage(double scale)
{
    // Made at the paint, not at every resize: a window is resized several times before it is
    // shown, and every new image costs the pages it is written to.
    const QSize wanted = deviceSize(layoutSize(), scale);
    if (scale == m_scale && m_image.size() == wanted)
        return false;
    m_scale = scale;
    m_image = newPreparedImage(wanted);  // the paint that follows draws it all
    return true;
}

void ClientArea::setBackground(const QImage& pattern)
{
    m_backgroundBrush = pattern.isNull() ? Brush::solid(palette().color(QPalette::Window).rgb())
                                         : Brush::fromPattern(pattern);
    m_backgroundChanged = true;
    m_frameStale = true;
    m_paint.mask = painting::kRepaintAll;
    update();
}

void ClientArea::repaintFace() { update(faceRect()); }

int16_t ClientArea::nextRepaint() const
{
    int16_t mask = m_paint.mask;
    // The device columns the painter shows the positions at: at a finer ratio a smaller move
    // shows. Truncating instead would miss moves below position 0 (-4499 and 1499 would share a
    // column) and leave a view one pixel stale.
    const auto moved = [this](int32_t now, int32_t painted) {
        return calc::nearestDevicePixel(now, m_paintScale) != calc::nearestDevicePixel(painted, m_paintScale);
    };
    if (moved(m_model.slidePosition(), m_paint.paintedSlidePos))
        mask |= painting::kSlideMoved;
    if (moved(m_model.cursorPosition(), m_paint.paintedCursorPos))
        mask |= painting::kCursorMoved;
    return mask;
}

void ClientArea::adoptPaintScale(double scale)
{
    m_paintScale = scale;
    m_tables = GraduationTables::build(scaleLengthAt(scale));
    m_composer = FaceComposer();
    m_canvas = newCanvas(scale);
    m_canvasDc = std::make_unique<Dc>(m_canvas, scale);
    composeFace();
}

const QImage& ClientArea::canvas()
{
    if (!m_canvasDc)
        adoptPaintScale(m_paintScale);
    return m_canvas;
}

void ClientArea::composeFace()
{
    m_composer.compose(*m_canvasDc, m_tables, FaceState{m_model.face(), m_model.sinNum()});
}

void ClientArea::faceChanged()
{
    if (m_canvasDc)  // else the first paint composes it
        composeFace();
    m_paint.mask = painting::kRepaintAll;
    update(faceRect());
}

void ClientArea::paintFace()
{
    if (m_model.described()) {
        paintDescribedFace();
        return;
    }
    // The first paint, a window moved to a screen of another ratio, a ratio changed under it or a zoom.
    if (!m_canvasDc || paintScaleWanted() != m_paintScale)
        adoptPaintScale(paintScaleWanted());
    const bool newImage = prepareImage(m_paintScale);
    Dc dc(m_image, m_paintScale, &m_paint.texts);
    const int extraWidth = faceExtraWidth();
    const Brush& background = m_backgroundBrush;

    // The image keeps what the last paint drew, as a window keeps what is not invalidated. The
    // first paint, a paint into a new image or at a new width (the hairline column and the right
    // column have moved) and one after the background changed start from the background, as an
    // erased window does, and draw all.
    int16_t mask = nextRepaint();
    if (!m_paint.paintedOnce || newImage || extraWidth != m_paint.views.extraWidth || m_backgroundChanged) {
        mask = painting::kRepaintAll;
        dc.fillRect(0, 0, layoutSize().width(), layoutSize().height(), background);
        m_backgroundChanged = false;
    }

    const int32_t slide = m_model.slidePosition(), cursor = m_model.cursorPosition();
    if (mask == painting::kRepaintAll)
        painting::copyNameColumnAndEndCap(dc, m_canvas, extraWidth);
    dc.selectFont(normalFont());
    painting::copyViews(dc, m_canvas, background, {extraWidth, slide, cursor, mask}, m_paint.views);

    drawing::ReadoutPanelInput readout;
    readout.reading.slidePos = slide;
    readout.reading.cursorPos = cursor;
    readout.reading.slideRev = m_model.slideRev();
    readout.reading.sinNum = m_model.sinNum();
    readout.reading.conversion = m_model.conversion();
    readout.paintedSlidePos = m_paint.paintedSlidePos;
    readout.paintedCursorPos = m_paint.paintedCursorPos;
    readout.focusedItem = static_cast<int16_t>(m_model.focusedItem());
    readout.repaintMask = mask;
    readout.extraWidth = extraWidth;
    readout.figuresHidden = m_model.figuresHidden();
    drawing::drawReadout(dc, readout, m_paint.readout);

    if (mask == painting::kRepaintAll)
        painting::drawMargins(dc, background, extraWidth);  // outside the face, like the labels
    painting::drawOutlines(dc, extraWidth);
    painting::drawCursorFrame(dc, extraWidth);
    painting::drawHairline(dc, extraWidth);
    // The bar labels lie outside the face: a paint of the face alone leaves them as they are.
    if (mask == painting::kRepaintAll)
        painting::drawBarLabels(dc, systemButtonColours().text.rgb(), tr("SLIDE"), tr("CURSOR"));
    painting::copyNameColumnAndEndCap(dc, m_canvas, extraWidth);

    m_paint.paintedSlidePos = slide;
    m_paint.paintedCursorPos = cursor;
    m_paint.mask = 0;
    m_paint.paintedOnce = true;
}

// A described face is drawn whole at every paint (make bench: DuplexFaces) and cut into the views.
void ClientArea::paintDescribedFace()
{
    // At the window's ratio now; the single-sided canvas keeps its own until its next paint.
    const double ratio = paintScaleWanted();
    prepareImage(ratio);
    const QImage face = described::faceImage(*m_model.description(), *m_model.faceInView(), m_model.slidePosition(),
                                             m_model.cursorPosition(), ratio);
    QPainter painter(&m_image);
    painter.scale(m_scale, m_scale);
    const QColor background = palette().color(QPalette::Window);
    painter.fillRect(QRect(QPoint(0, 0), layoutSize()), background);
    described::Paint paint;
    paint.face = m_model.faceInView();
    paint.readings = &m_model.scaleReadings();
    paint.slidePos = m_model.slidePosition();
    paint.cursorPos = m_model.cursorPosition();
    paint.focused = m_model.focusedScale();
    paint.figuresHidden = m_model.figuresHidden();
    paint.extraWidth = faceExtraWidth();
    paint.background = background;
    paint.text = palette().color(QPalette::WindowText);
    paint.highlight = palette().color(QPalette::Highlight);
    paint.highlightedText = palette().color(QPalette::HighlightedText);
    described::paint(painter, face, paint);
    drawDescribedBarLabels(painter, faceShift());
    m_paint.paintedSlidePos = m_model.slidePosition();
    m_paint.paintedCursorPos = m_model.cursorPosition();
    m_paint.paintedOnce = true;
    // Back on the single-sided rule, its paint starts from the background.
    m_paint.mask = painting::kRepaintAll;
    m_backgroundChanged = true;
}

// The bar labels, as the single-sided rule has them, lower by `lower`.
void ClientArea::drawDescribedBarLabels(QPainter& painter, int lower)
{
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(-kBoldFontHeight);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& [label, y] : {std::pair{tr("SLIDE"), kSlideLabelY}, std::pair{tr("CURSOR"), kCursorLabelY}})
        painter.drawText(QPoint(kBarLabelX, y + lower + bold.pixelSize()), label);
}

double ClientArea::paintScaleWanted() const { return devicePixelRatioF() * m_zoom; }

// Zoomed, the background and the bars' labels come at the window's own ratio, and the face's band
// over them device pixel for device pixel from the image drawn at the zoom.
void ClientArea::drawFrame()
{
    const double ratio = devicePixelRatioF();
    const QSize wanted = deviceSize(size(), ratio);
    if (!m_frameStale && m_frame.size() == wanted)
        return;
    m_frameStale = false;
    if (m_frame.size() != wanted)
        m_frame = newPreparedImage(wanted);
    Dc dc(m_frame, ratio);
    dc.fillRect(0, 0, width(), height(), m_backgroundBrush);
    if (m_model.described()) {
        QPainter painter(&m_frame);
        painter.scale(ratio, ratio);
        drawDescribedBarLabels(painter, belowFaceShift());
    } else {
        painting::drawBarLabels(dc, systemButtonColours().text.rgb(), tr("SLIDE"), tr("CURSOR"), zoomShift());
    }
}

void ClientArea::paintZoomed(QPainter& painter, const QRegion& region)
{
    drawFrame();
    const double ratio = devicePixelRatioF();
    for (const QRect& r : region)
        painter.drawImage(QRectF(r), m_frame, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    const int top = devicePixel(kFaceBandTopY, m_scale);
    const int columns = std::min(m_image.width(), devicePixel(width(), ratio));
    const int rows = std::min(m_image.height() - top, devicePixel(bandWidgetHeight(), ratio));
    painter.setClipRegion(region);
    painter.drawImage(QRectF(0, kFaceBandTopY, columns / ratio, rows / ratio), m_image, QRectF(0, top, columns, rows));
}

// Qt's backing image of the window is new at the first paint and after a resize, and that paint
// writes all of it: its pages are brought in on a second thread while the face is drawn. Measured
// (make bench): start-up 1.17 x the empty window with it at k = 1 and 2, 1.27 x and 1.39 x without.
std::future<void> ClientArea::faultInNewBackingImage()
{
    QBackingStore* store = backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* shown = static_cast<const QImage*>(device);
    const std::pair<const uchar*, qsizetype> backing(shown->constBits(), shown->sizeInBytes());
    // A platform may take turns with a few images: each is new only once.
    if (std::find(m_faultedBackings.begin(), m_faultedBackings.end(), backing) != m_faultedBackings.end())
        return {};
    std::rotate(m_faultedBackings.rbegin(), m_faultedBackings.rbegin() + 1, m_faultedBackings.rend());
    m_faultedBackings.front() = backing;
    return faultInForWritingAside(backing.first, size_t(backing.second));
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    std::future<void> faulting = faultInNewBackingImage();
    paintFace();
    if (faulting.valid())
        faulting.wait();
    QPainter painter(this);
    if (m_zoom != 1.0) {
        paintZoomed(painter, event->region());
        return;
    }
    for (const QRect& r : event->region()) {
        if (m_scale == 1.0)
            painter.drawImage(r.topLeft(), m_image, r);
        else  // device pixel for device pixel
            painter.drawImage(QRectF(r), m_image,
                              QRectF(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale, r.height() * m_scale));
    }
}

bool ClientArea::event(QEvent* event)
{
    // The bar labels are of another width in the new language: the next paint starts afresh.
    if (event->type() == QEvent::LanguageChange) {
        m_backgroundChanged = true;
        m_frameStale = true;
        update();
    }
    if (event->type() == QEvent::ToolTip && m_model.described()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = describedNameTip(toLayout(QPointF(help->pos())));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        showCaptionTip(toLayout(QPointF(help->pos())), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

// Resting on a described rule's scale name shows what the scale reads against D or C.
QString ClientArea::describedNameTip(QPoint client) const
{
    const calc::RuleFace* face = m_model.faceInView();
    const int row = described::rowAt(client, face ? static_cast<int>(face->rows.size()) : 0);
    if (!face || row < 0 || client.x() >= described::kNamesRight)
        return {};
    const calc::Row& r = face->rows[static_cast<size_t>(row)];
    const calc::Scale* scale = m_model.description()->scale(r.scale);
    return scale ? calc::scaleFormula(*scale, r.part == calc::RulePart::Slide) : QString();
}

QString ClientArea::captionTipText(int row) const
{
    const CaptionRow& r = kCaptionRows[row];
    const int numbering = m_model.numbering() == AngleNumbering::Red ? 1 : 0;
    const char* formula = m_model.face() == Face::Back        ? r.back[numbering]
                          : m_model.face() == Face::EndForEnd ? r.endForEnd[numbering]
                                                              : r.front;
    return QCoreApplication::translate("ClientArea", formula);
}

// Resting on a scale name at the face's left edge shows its formula.
void ClientArea::showCaptionTip(const QPoint& clientPos, const QPoint& globalPos)
{
    const int x = clientPos.x();
    const int y = clientPos.y();
    if (x < 1 || x >= kLeftColumnX || y < kRowY[0] || y >= kFaceBottomY) {
        QToolTip::hideText();
        return;
    }
    int row = 7;
    while (row > 0 && y < kRowY[row])
        --row;
    QColor text = kTipText;
    if (m_model.face() == Face::Front && row == 3)
        text = kTipGreen;
    else if (m_model.face() == Face::Front && row == 4)
        text = kTipRed;
    QPalette colours = QToolTip::palette();
    colours.setColor(QPalette::ToolTipBase, kTipBackground);
    colours.setColor(QPalette::ToolTipText, text);
    QToolTip::setPalette(colours);
    const int bottom = row == 7 ? kFaceBottomY : kRowY[row + 1];
    const QRect tool(1, kRowY[row], kLeftColumnX - 1, bottom - kRowY[row]);
    QToolTip::showText(globalPos, captionTipText(row), this, toWidget(tool));
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = toLayout(event->position());
    if (event->button() == Qt::LeftButton)
        emit leftPressed(at);
    else if (event->button() == Qt::RightButton)
        emit rightPressed(at, event->globalPosition().toPoint());
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = toLayout(event->position());
    // The rule follows the pointer wherever it goes, counted as a press on the face counts it.
    if (event->buttons() & Qt::LeftButton)
        emit dragMoved({toLayout(QPointF(event->position().x(), kFaceTopY)).x(), at.y()});
    else
        setCursor(dragPartAt(at) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftReleased();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftDoubleClicked(toLayout(event->position()));
}
