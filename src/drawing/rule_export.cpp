#include "drawing/rule_export.h"

#include "kestrin_config.h"

#include "calc/rule_readings.h"
#include "drawing/face_composer.h"
#include "drawing/graduation_drawing.h"
#include "drawing/layout.h"
#include "drawing/rule_face_drawing.h"
#include "platform/dc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The texts a person reads in the window; the command line's are these untranslated.
struct RuleExport {
    Q_DECLARE_TR_FUNCTIONS(RuleExport)
};

constexpr double kMarginMm = 10.0;
constexpr double kGapMm = 6.0;        // between faces, and above the check bar
constexpr double kBarBlockMm = 22.0;  // the check bar with its words and the maker line
constexpr int kPngDpi = 600;
constexpr double kMmPerInch = 25.4;
constexpr int kLeftIndex = 100;  // the single-sided face's column of D's 1


// The single-sided face as its composer draws it, each drawing with what it was drawn with; the
// slide's drawings apart from the stock's, so that the slide can stand at its offset.
class FaceRecording : public DrawingObserver {
public:
    explicit FaceRecording(const Dc& dc) : m_dc(&dc) {}
    // The Dc is gone: what was recorded stays.
    void detach() { m_dc = nullptr; }

    void lineDrawn(const QLineF& line) override
    {
        add({Kind::Line, line, {}, {}, {}, m_dc->pen().colour, {}, {}, 0, {}}, (line.y1() + line.y2()) / 2);
    }
    void textDrawn(QPointF at, const QString& text) override
    {
        add({Kind::Text, {}, {}, at, text, m_dc->textColour(), {}, m_dc->font(), m_dc->textAlign(), {}}, at.y());
    }
    void rectangleDrawn(const QRectF& outline) override
    {
        const bool outlined = m_dc->pen().style != Pen::Style::Null;
        Drawing d{Kind::Rectangle, {}, outline, {}, {}, outlined ? m_dc->pen().colour : 0, m_dc->brush().colour, {}, 0, {}};
        d.outlined = outlined;
        add(d, outline.center().y());
    }
    void pictureDrawn(const QRectF& target, const QImage& picture) override
    {
        add({Kind::Picture, {}, target, {}, {}, 0, {}, {}, 0, picture}, target.center().y());
    }

    // In the face's pixels; the slide's drawings moved by `slide`; the stock's or the slide's alone.
    void paint(QPainter& painter, const QTransform& slide, bool stock = true, bool slideToo = true) const
    {
        for (const bool onSlide : {false, true}) {
            if (!(onSlide ? slideToo : stock))
                continue;
            painter.save();
            if (onSlide)
                painter.setTransform(slide, true);
            for (const Drawing& d : m_drawings)
                if (d.onSlide == onSlide)
                    paintOne(painter, d);
            painter.restore();
        }
    }

private:
    enum class Kind { Line, Text, Rectangle, Picture };
    struct Drawing {
        Kind kind;
        QLineF line;
        QRectF rect;
        QPointF at;
        QString text;
        QRgb colour;
        QRgb fill;
        Font font;
        unsigned align;
        QImage picture;
        bool outlined = true;
        bool onSlide = false;
    };

    void add(Drawing d, double middle)
    {
        // The slide band lies between the stock's outlines, rows 35 to 100 of the face.
        const int top = layout::kSlideTopY - layout::kFaceTopY + 1, bottom = layout::kSlideBottomY - layout::kFaceTopY + 1;
        d.onSlide = middle >= top && middle < bottom;
        m_drawings.push_back(std::move(d));
    }

    static void paintOne(QPainter& painter, const Drawing& d)
    {
        switch (d.kind) {
        case Kind::Line:
            // A one-pixel line fills the column it stands on: its middle is half a pixel on.
            painter.setPen(QPen(QColor(d.colour), 1.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(d.line.translated(0.5, 0.5));
            break;
        case Kind::Rectangle:
            painter.setPen(d.outlined ? QPen(QColor(d.colour), 1.0) : QPen(Qt::NoPen));
            painter.setBrush(QColor(d.fill));
            painter.drawRect(d.rect.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setBrush(Qt::NoBrush);
            break;
        case Kind::Text: {
            // The font the screen draws with; its hinting is the screen's, not the page's.
            QFont font = qtFont(d.font);
            font.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(d.text);
            double x = d.at.x();
            if ((d.align & TextAlign::Centre) == TextAlign::Centre)
                x -= width / 2;
            else if (d.align & TextAlign::Right)
                x -= width;
            double y = d.at.y() + metrics.ascent();
            if ((d.align & TextAlign::Baseline) == TextAlign::Baseline)
                y = d.at.y();
            else if (d.align & TextAlign::Bottom)
                y = d.at.y() - metrics.descent();
            painter.setFont(font);
            painter.setPen(QColor(d.colour));
            painter.drawText(QPointF(x, y), d.text);
            break;
        }
        case Kind::Picture: {
            // A gauge glyph, black on white laid over the face: its white lets the face through.
            QImage glyph = d.picture.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < glyph.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
                for (int x = 0; x < glyph.width(); ++x)
                    if (qGray(line[x]) > 127)
                        line[x] = qRgba(0, 0, 0, 0);
            }
            painter.drawImage(d.rect, glyph);
            break;
        }
        }
    }

    const Dc* m_dc;
    std::vector<Drawing> m_drawings;
};

// The single-sided rule's face as its composer draws it on a screen of `mmPerPixel` millimetres to
// the face's pixel: its marks stand on that screen's device pixels, a grid of 0.1 mm on the page or
// finer (coarser only for a rule over 840 mm), not on the face's own 2100 to the decade.
std::shared_ptr<const FaceRecording> recordFace(Face face, int16_t sinNum, double mmPerPixel)
{
    const double scale = std::clamp(std::ceil(mmPerPixel / 0.1), 1.0, 4.0);
    QImage canvas = newCanvas(scale);
    Dc dc(canvas, scale);
    auto record = std::make_shared<FaceRecording>(dc);
    dc.setObserver(record.get());
    FaceComposer().compose(dc, GraduationTables::build(scaleLengthAt(scale)), FaceState{face, sinNum});
    dc.setObserver(nullptr);
    record->detach();
    return record;
}

// One face of the page: its size in millimetres, and how it is painted there from its top left.
struct PageFace {
    double widthMm = 0, heightMm = 0;
    std::function<void(QPainter&)> paint;
};

std::vector<PageFace> singleSidedFaces(const RuleSnapshot& snapshot, ExportFaces which, double mmPerPixel,
                                       double slidePixels, double hairlinePixels)
{
    std::vector<Face> faces;
    switch (which) {
    case ExportFaces::InView: faces = {calc::faceOf(snapshot.state.slideRev)}; break;
    case ExportFaces::Front: faces = {Face::Front}; break;
    case ExportFaces::Back: faces = {Face::Back}; break;
    case ExportFaces::Both: faces = {Face::Front, Face::Back}; break;
    }
    std::vector<PageFace> pages;
    const double left = std::max(0.0, -slidePixels), width = face::kWidth + std::abs(slidePixels);
    for (const Face f : faces) {
        // End for end is the back turned round: drawn as the back, turned on the page.
        const auto recording = recordFace(f == Face::EndForEnd ? Face::Back : f, snapshot.state.sinNum, mmPerPixel);
        QTransform slide = QTransform::fromTranslate(slidePixels, 0);
        if (f == Face::EndForEnd)
            slide = QTransform(-1, 0, 0, -1, face::kWidth, layout::kCanvasHeight) * slide;
        const double height = layout::kCanvasHeight;
        pages.push_back({width * mmPerPixel, height * mmPerPixel, [=](QPainter& painter) {
                             painter.save();
                             painter.scale(mmPerPixel, mmPerPixel);
                             painter.translate(left, 0);
                             recording->paint(painter, slide);
                             const double x = kLeftIndex + hairlinePixels + 0.5;
                             painter.setPen(QPen(QColor(255, 0, 0), 1.0));
                             painter.drawLine(QLineF(x, 0, x, height));
                             painter.restore();
                         }});
    }
    return pages;
}

std::vector<PageFace> describedFaces(const RuleSnapshot& snapshot, ExportFaces which, double mmPerPixel,
                                     const RuleFaceState& state)
{
    const calc::RuleDescription& rule = *snapshot.rule;
    const int count = static_cast<int>(rule.faces.size());
    std::vector<int> faces;
    switch (which) {
    case ExportFaces::InView: faces = {std::clamp(snapshot.ruleFace, 0, count - 1)}; break;
    case ExportFaces::Front: faces = {0}; break;
    case ExportFaces::Back: faces = {count > 1 ? 1 : 0}; break;
    case ExportFaces::Both:
        for (int i = 0; i < count; ++i)
            faces.push_back(i);
        break;
    }
    std::vector<PageFace> pages;
    const RuleFaceGeometry g;
    const double slidePixels = state.slideOffset * g.scaleLength;
    for (const int f : faces) {
        const calc::RuleFace& face = rule.faces[static_cast<std::size_t>(f)];
        const double left = std::max(0.0, -slidePixels), width = g.width() + std::abs(slidePixels);
        const double height = g.height(static_cast<int>(face.rows.size()));
        pages.push_back({width * mmPerPixel, height * mmPerPixel, [=, &rule, &face](QPainter& painter) {
                             painter.save();
                             painter.scale(mmPerPixel, mmPerPixel);
                             painter.translate(left, 0);
                             paintRuleFace(painter, face, rule, state, g);
                             painter.restore();
                         }});
    }
    return pages;
}

// The maker line under the check bar: the program, the rule and the length of its D.
QString makerLine(const QString& rule, const QString& length)
{
    return QStringLiteral("Kestrin %1 · %2 · D 1 to 10 is %3 mm").arg(QStringLiteral(KESTRIN_VERSION), rule, length);
}

// A bar of exactly 100 mm with a tick at every millimetre, the words that ask to measure it, and
// the maker line; in millimetres from its top left.
void paintCheckBar(QPainter& painter, const QString& maker, double printScale)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(0, 8, kCheckBarMm, 8));
    for (int mm = 0; mm <= kCheckBarMm; ++mm) {
        const double length = mm % 10 == 0 ? 3.5 : mm % 5 == 0 ? 2.5 : 1.5;
        painter.drawLine(QLineF(mm, 8, mm, 8 + length));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(3);  // millimetres, under the page's scale
    painter.setFont(font);
    // Printed smaller to fit a page, the bar says how much: it measures that, not 100 mm.
    painter.drawText(QPointF(0, 5), printScale == 1.0
                                        ? QStringLiteral("this bar is 100 mm: measure it")
                                        : QStringLiteral("this bar is %1 mm: the rule is printed at %2 % of its true length")
                                              .arg(QString::number(kCheckBarMm * printScale, 'f', 1),
                                                   QString::number(100 * printScale, 'f', 1)));
    font.setPixelSize(2);
    painter.setFont(font);
    // Each centimetre's figure centred on its tick.
    const QFontMetricsF metrics(font);
    for (int mm = 0; mm <= kCheckBarMm; mm += 10) {
        const QString figure = QString::number(mm / 10);
        painter.drawText(QPointF(mm - metrics.horizontalAdvance(figure) / 2, 14.5), figure);
    }
    font.setPixelSize(3);
    painter.setFont(font);
    painter.drawText(QPointF(0, 20), maker);
    painter.restore();
}



// One face as a kit draws it: its stock with the slide's channel empty, and its slide alone, both
// with the slide at home; in millimetres.
struct KitFace {
    double widthMm, heightMm, slideTopMm, slideHeightMm;
    std::function<void(QPainter&, bool stock)> paint;  // the slide's drawing from the face's top
};

std::vector<KitFace> kitFaces(const RuleSnapshot& snapshot, double mmPerPixel)
{
    std::vector<KitFace> faces;
    if (!snapshot.rule) {
        for (const Face f : {Face::Front, Face::Back}) {
            const auto recording = recordFace(f, snapshot.state.sinNum, mmPerPixel);
            const double top = layout::kSlideTopY - layout::kFaceTopY + 1, bottom = layout::kSlideBottomY - layout::kFaceTopY + 1;
            faces.push_back({face::kWidth * mmPerPixel, layout::kCanvasHeight * mmPerPixel, top * mmPerPixel,
                             (bottom - top) * mmPerPixel, [=](QPainter& painter, bool stock) {
                                 painter.save();
                                 painter.scale(mmPerPixel, mmPerPixel);
                                 recording->paint(painter, QTransform(), stock, !stock);
                                 painter.restore();
                             }});
            // The single-sided rule's stock has one face: its back is the slide's alone.
        }
        return faces;
    }
    const calc::RuleDescription& rule = *snapshot.rule;
    const RuleFaceGeometry g;
    for (const calc::RuleFace& face : rule.faces) {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(face.rows.size()); ++i)
            if (face.rows[static_cast<std::size_t>(i)].part == calc::RulePart::Slide) {
                first = first < 0 ? i : first;
                last = i;
            }
        const double top = first < 0 ? 0 : 1 + first * g.rowHeight;
        const double height = first < 0 ? 0 : (last - first + 1) * g.rowHeight;
        faces.push_back({g.width() * mmPerPixel, g.height(static_cast<int>(face.rows.size())) * mmPerPixel,
                         top * mmPerPixel, height * mmPerPixel, [=, &rule, &face](QPainter& painter, bool stock) {
                             painter.save();
                             painter.scale(mmPerPixel, mmPerPixel);
                             paintRuleFace(painter, face, rule, RuleFaceState{0, 0}, g,
                                           RuleFaceParts{stock, !stock, false});
                             painter.restore();
                         }});
    }
    return faces;
}

// A strip's outline to cut along, or a line to fold on, with its word beside it.
void markCut(QPainter& painter, const QRectF& strip)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(strip);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(2);
    painter.setFont(font);
    painter.drawText(QPointF(strip.left(), strip.top() - 0.8), QStringLiteral("cut"));
    painter.restore();
}

void markFold(QPainter& painter, double left, double right, double y)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.2, Qt::DashDotLine));
    painter.drawLine(QLineF(left, y, right, y));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(2);
    painter.setFont(font);
    painter.drawText(QPointF(right + 1, y + 0.7), QStringLiteral("fold"));
    painter.restore();
}

// Strips drawn one under the other from the top, each folded onto the one before, the whole inside
// a cut line; `draw` draws a strip of `height` from its top. Returns the height of the stack.
template <class Height, class Draw>
double stackStrips(QPainter& painter, const std::vector<KitFace>& faces, std::size_t count, Height height, Draw draw)
{
    double y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        painter.save();
        painter.translate(0, y);
        draw(faces[i]);
        painter.restore();
        if (i > 0)
            markFold(painter, 0, faces[i].widthMm, y);
        y += height(faces[i]);
    }
    markCut(painter, QRectF(0, 0, faces.front().widthMm, y));
    return y;
}

// A group of strips cut out as one piece: its height, and how it is drawn from its top left.
struct KitPiece {
    double heightMm;
    std::function<void(QPainter&)> paint;
};

std::vector<KitPiece> kitPieces(const RuleSnapshot& snapshot, double mmPerPixel)
{
    const std::vector<KitFace> faces = kitFaces(snapshot, mmPerPixel);
    std::vector<KitPiece> pieces;
    // The stock: each face of it, folded back to back where it has two.
    const std::size_t stockFaces = snapshot.rule ? faces.size() : 1;
    double stockHeight = 0;
    for (std::size_t i = 0; i < stockFaces; ++i)
        stockHeight += faces[i].heightMm;
    pieces.push_back({stockHeight, [faces, stockFaces](QPainter& painter) {
                          stackStrips(
                              painter, faces, stockFaces, [](const KitFace& f) { return f.heightMm; },
                              [&painter](const KitFace& f) { f.paint(painter, true); });
                      }});
    // The slide: its faces back to back, joined by a fold.
    double slideHeight = 0;
    for (const KitFace& f : faces)
        slideHeight += f.slideHeightMm;
    pieces.push_back({slideHeight, [faces](QPainter& painter) {
                          stackStrips(
                              painter, faces, faces.size(), [](const KitFace& f) { return f.slideHeightMm; },
                              [&painter](const KitFace& f) {
                                  painter.translate(0, -f.slideTopMm);
                                  painter.setClipRect(QRectF(0, f.slideTopMm, f.widthMm, f.slideHeightMm));
                                  f.paint(painter, false);
                              });
                      }});
    // The cursor: a band round the stock, its hairline across both faces, folded at the edges.
    const double face = faces.front().heightMm;
    const double width = 30.0, height = 2 * face + 8;
    pieces.push_back({height, [width, height, face](QPainter& painter) {
                          painter.save();
                          painter.setPen(QPen(QColor(255, 0, 0), 0.15));
                          painter.drawLine(QLineF(width / 2, 0, width / 2, 2 * face));
                          painter.restore();
                          markFold(painter, 0, width, face);
                          markFold(painter, 0, width, 2 * face);
                          markCut(painter, QRectF(0, 0, width, height));
                      }});
    return pieces;
}


// A PDF in millimetres on pages of `size`, the program named as its maker.
void preparePdf(QPdfWriter& pdf, const QPageSize& size, const QString& title)
{
    pdf.setResolution(1200);
    pdf.setPageSize(size);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Kestrin " KESTRIN_VERSION));
}

// The file kept only when it was drawn whole and its last bytes written: a full disk shows at the
// flush, and any file there before stays.
QString finishFile(QSaveFile& file, bool drawn, const QString& path)
{
    if (!drawn) {
        file.cancelWriting();
        return RuleExport::tr("cannot export to '%1': the drawing could not be written").arg(path);
    }
    if (!file.flush() || !file.commit()) {
        file.cancelWriting();
        return RuleExport::tr("cannot export to '%1': %2").arg(path, file.errorString());
    }
    return {};
}

QString exportKit(const ExportRequest& request, const RuleSnapshot& snapshot)
{
    const double mmPerPixel = request.lengthMm / calc::kScaleLength;
    const std::vector<KitPiece> pieces = kitPieces(snapshot, mmPerPixel);
    // Letter where the locale measures in inches, A4 elsewhere; landscape.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const QPageSize size(letter ? QPageSize::Letter : QPageSize::A4);
    const QSizeF page = size.size(QPageSize::Millimeter).transposed();
    // The strips lie across the page, whole.
    const double stripWidth = (snapshot.rule ? RuleFaceGeometry().width() : face::kWidth) * mmPerPixel;
    if (stripWidth > page.width() - 2 * kMarginMm) {
        const double longest = std::floor((page.width() - 2 * kMarginMm) / stripWidth * request.lengthMm);
        return RuleExport::tr("a kit's strips must fit across the page (%1): its length may be at most %2 mm")
            .arg(letter ? QStringLiteral("Letter") : QStringLiteral("A4"))
            .arg(longest);
    }
    const QString maker = makerLine(snapshot.name, QString::number(request.lengthMm)) + QStringLiteral(" · a kit to cut out");
    const double usable = page.height() - 2 * kMarginMm - kBarBlockMm - 3;
    for (const KitPiece& piece : pieces)
        if (piece.heightMm > usable)
            return RuleExport::tr("a kit's strips must fit on a page: this rule's faces are too tall for it");
    QSaveFile file(request.path);
    if (!file.open(QIODevice::WriteOnly))
        return RuleExport::tr("cannot export to '%1': %2").arg(request.path, file.errorString());
    QPdfWriter pdf(&file);
    preparePdf(pdf, size, QStringLiteral("Kestrin: %1, a kit").arg(snapshot.name));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&pdf))
        return finishFile(file, false, request.path);
    painter.scale(pdf.resolution() / kMmPerInch, pdf.resolution() / kMmPerInch);
    painter.setRenderHint(QPainter::Antialiasing);
    const double bottom = page.height() - kMarginMm - kBarBlockMm;
    const auto finishPage = [&] {
        painter.save();
        painter.translate(kMarginMm, bottom + 2);
        paintCheckBar(painter, maker, 1.0);
        painter.restore();
    };
    double y = kMarginMm + 3;  // room for a strip's word "cut" above it
    for (const KitPiece& piece : pieces) {
        if (y + piece.heightMm > bottom && y > kMarginMm + 3) {
            finishPage();
            pdf.newPage();
            y = kMarginMm + 3;
        }
        painter.save();
        painter.translate(kMarginMm, y);
        piece.paint(painter);
        painter.restore();
        y += piece.heightMm + kGapMm;
    }
    finishPage();
    return finishFile(file, painter.end(), request.path);
}
}  // namespace

RuleSnapshot ruleSnapshot(const calc::RuleDescription* rule, const calc::RuleState& state, int ruleFace)
{
    return {rule, state, ruleFace, rule ? QString::fromStdString(rule->name) : RuleExport::tr("single-sided rule")};
}

QString exportProblem(const ExportRequest& request)
{
    if (std::any_of(request.path.begin(), request.path.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return RuleExport::tr("cannot export to a file whose name holds a line break or another control character");
    const QString suffix = QFileInfo(request.path).suffix().toLower();
    if (suffix != u"svg" && suffix != u"pdf" && suffix != u"png")
        return RuleExport::tr("cannot export to '%1': the file's name must end in .svg, .pdf or .png").arg(request.path);
    if (!(request.lengthMm >= kMinExportLength && request.lengthMm <= kMaxExportLength))
        return RuleExport::tr("the length must be from %1 to %2 mm").arg(kMinExportLength).arg(kMaxExportLength);
    if (request.kit && suffix != u"pdf")
        return RuleExport::tr("a kit has pages of its own: export it as .pdf, not '%1'").arg(request.path);
    const QFileInfo folder(QFileInfo(request.path).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return RuleExport::tr("cannot export to '%1': the folder %2 cannot be written")
            .arg(request.path, QDir::toNativeSeparators(folder.filePath()));
    return {};
}

RulePage rulePage(const ExportRequest& request, const RuleSnapshot& snapshot)
{
    const double length = std::clamp(std::isfinite(request.lengthMm) ? request.lengthMm : 250.0, kMinExportLength,
                                     kMaxExportLength);
    const double mmPerPixel = length / calc::kScaleLength;
    const calc::RuleState state = request.home ? calc::RuleState{calc::kHome, calc::kHome, snapshot.state.slideRev,
                                                                 snapshot.state.sinNum}
                                               : snapshot.state;
    const double slide = calc::slideOffsetFraction(state.slidePos), hairline = calc::hairlineFraction(state.cursorPos);
    const std::vector<PageFace> faces =
        snapshot.rule ? describedFaces(snapshot, request.faces, mmPerPixel, RuleFaceState{slide, hairline})
                      : singleSidedFaces(snapshot, request.faces, mmPerPixel, slide * calc::kScaleLength,
                                         hairline * calc::kScaleLength);
    double widthMm = kCheckBarMm, heightMm = kBarBlockMm;
    for (const PageFace& f : faces) {
        widthMm = std::max(widthMm, f.widthMm);
        heightMm += f.heightMm + kGapMm;
    }
    // A whole number of dots at 600 dpi: the page's size in millimetres is then exactly its dots'.
    const double dot = kMmPerInch / kPngDpi;
    widthMm = std::ceil((widthMm + 2 * kMarginMm) / dot) * dot;
    heightMm = std::ceil((heightMm + 2 * kMarginMm) / dot) * dot;
    const QString name = snapshot.name;
    RulePage page;
    page.sizeMm = QSizeF(widthMm, heightMm);
    page.marginMm = kMarginMm;
    page.paint = [faces, name, length, widthMm, heightMm](QPainter& painter, double printScale) {
        // Fitted to a page, the rule's length is what was printed, not what was asked for.
        const QString maker =
            makerLine(name, printScale == 1.0 ? QString::number(length) : QString::number(length * printScale, 'f', 1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, widthMm, heightMm), Qt::white);
        double y = kMarginMm;
        for (const PageFace& f : faces) {
            painter.save();
            painter.translate(kMarginMm, y);
            f.paint(painter);
            painter.restore();
            y += f.heightMm + kGapMm;
        }
        painter.save();
        painter.translate(kMarginMm, y);
        paintCheckBar(painter, maker, printScale);
        painter.restore();
    };
    return page;
}

QString exportRule(const ExportRequest& request, const RuleSnapshot& snapshot)
{
    if (const QString problem = exportProblem(request); !problem.isEmpty())
        return problem;
    if (request.kit)
        return exportKit(request, snapshot);
    const RulePage page = rulePage(request, snapshot);
    const double widthMm = page.sizeMm.width(), heightMm = page.sizeMm.height();
    const double dot = kMmPerInch / kPngDpi;
    const auto paintPage = [&page](QPainter& painter) { page.paint(painter, 1.0); };

    QSaveFile file(request.path);
    if (!file.open(QIODevice::WriteOnly))
        return RuleExport::tr("cannot export to '%1': %2").arg(request.path, file.errorString());
    const QString suffix = QFileInfo(request.path).suffix().toLower();
    bool painted = false;
    if (suffix == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(kPngDpi);
        svg.setSize(QSize(int(std::lround(widthMm / dot)), int(std::lround(heightMm / dot))));
        svg.setViewBox(QRectF(0, 0, widthMm, heightMm));
        svg.setTitle(QStringLiteral("Kestrin: %1").arg(snapshot.name));
        QPainter painter;
        painted = painter.begin(&svg);
        if (painted) {
            paintPage(painter);
            painted = painter.end();
        }
    } else if (suffix == u"pdf") {
        QPdfWriter pdf(&file);
        preparePdf(pdf, QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                   QStringLiteral("Kestrin: %1").arg(snapshot.name));
        QPainter painter;
        painted = painter.begin(&pdf);
        if (painted) {
            painter.scale(pdf.resolution() / kMmPerInch, pdf.resolution() / kMmPerInch);
            paintPage(painter);
            painted = painter.end();
        }
    } else {
        // A picture past this many dots is no use as a PNG, and would take gigabytes to draw.
        constexpr double kMaxPngDots = 200e6;
        const double dotsPerMm = kPngDpi / kMmPerInch;
        QImage image;
        if ((widthMm / dot) * (heightMm / dot) <= kMaxPngDots)
            image = QImage(int(std::lround(widthMm / dot)), int(std::lround(heightMm / dot)), QImage::Format_RGB32);
        if (image.isNull()) {
            file.cancelWriting();
            return RuleExport::tr("the rule is too large for a PNG at 600 dpi: export it as .svg or .pdf");
        }
        image.setDotsPerMeterX(int(std::lround(dotsPerMm * 1000)));
        image.setDotsPerMeterY(int(std::lround(dotsPerMm * 1000)));
        QPainter painter(&image);
        painter.scale(dotsPerMm, dotsPerMm);
        paintPage(painter);
        painter.end();
        painted = image.save(&file, "PNG");
    }
    return finishFile(file, painted, request.path);
}
