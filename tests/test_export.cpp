// The rule on paper: an SVG and a PDF of the rule hold D from 1 to 10 and the check bar at their
// true lengths in millimetres, with every scale's name as text; a bad request writes nothing.
#include "drawing/rule_export.h"
#include "controllers/actions.h"
#include "controllers/export_controller.h"
#include "controllers/status_line.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include "test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kD = 250.0;  // the default length of D 1-10

struct Segment {
    QLineF local;  // in the drawing's own units
    QLineF page;   // in millimetres on the page
    double scale;  // of the group: 1 for millimetres, less for the face's pixels
};

// The SVG's lines, each in its group's units and on the page, and its texts; and the page's
// width in millimetres against its view box, which must agree for a unit to be a millimetre.
struct SvgPage {
    std::vector<Segment> segments;
    QStringList texts;
    int pictures = 0;
    double widthMm = 0, viewWidth = 0;
};

SvgPage readSvg(const QString& path)
{
    SvgPage page;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QTransform> groups{QTransform()};
    const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g") {
            groups.pop_back();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"svg") {
            page.widthMm = attributes.value("width").toString().remove("mm").toDouble();
            page.viewWidth = attributes.value("viewBox").toString().split(u' ').value(2).toDouble();
        } else if (xml.name() == u"g") {
            QTransform t = groups.back();
            const auto m = matrix.match(attributes.value("transform").toString());
            if (m.hasMatch()) {
                const QStringList v = m.captured(1).split(u',');
                t = QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                               v[5].toDouble()) * t;
            }
            groups.push_back(t);
        } else if (xml.name() == u"polyline") {
            const QStringList points = attributes.value("points").toString().split(u' ', Qt::SkipEmptyParts);
            for (qsizetype i = 0; i + 1 < points.size(); ++i) {
                const QStringList a = points[i].split(u','), b = points[i + 1].split(u',');
                const QLineF local(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble());
                page.segments.push_back({local, groups.back().map(local), groups.back().m11()});
            }
        } else if (xml.name() == u"image") {
            ++page.pictures;
        } else if (xml.name() == u"text") {
            page.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return page;
}

// The ticks of the single-sided rule's D hang from its line, row 102 of the face, at D 1 and 10.
double dLength(const SvgPage& page)
{
    double first = 1e9, last = -1e9;
    for (const Segment& s : page.segments)
        if (s.scale < 1 && s.local.x1() == s.local.x2() && std::abs(s.local.y1() - 102.5) < 1e-9) {
            first = std::min(first, s.page.x1());
            last = std::max(last, s.page.x1());
        }
    return last - first;
}

double longestLevelLine(const SvgPage& page)
{
    double longest = 0;
    for (const Segment& s : page.segments)
        if (s.scale == 1 && std::abs(s.page.y1() - s.page.y2()) < 1e-9)
            longest = std::max(longest, s.page.length());
    return longest;
}

RuleSnapshot singleSided()
{
    RuleSnapshot snapshot;
    snapshot.name = QStringLiteral("single-sided rule");
    return snapshot;
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

TEST(Export, SvgHoldsTheTrueLengthsAndTheNames)
{
    for (const double length : {kD, 180.0}) {
        const QString path = testsupport::testDir() + QStringLiteral("/rule-%1.svg").arg(length);
        ExportRequest request{path, length, ExportFaces::Both, false};
        RuleSnapshot snapshot = singleSided();
        snapshot.state.slidePos = calc::kHome - 400000;  // the slide stands off home: D does not move
        ASSERT_EQ(exportRule(request, snapshot), QString());
        const SvgPage page = readSvg(path);
        EXPECT_NEAR(page.widthMm, page.viewWidth, 1e-3) << "a unit of the drawing is a millimetre";
        EXPECT_NEAR(dLength(page), length, 0.1);
        EXPECT_NEAR(longestLevelLine(page), kCheckBarMm, 0.1);
        for (const char* name : {"K", "DF", "CF", "CIF", "CI", "C", "D", "A", "TI2", "TI1", "L", "SI"})
            EXPECT_TRUE(page.texts.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(page.texts.contains("this bar is 100 mm: measure it"));
        EXPECT_GT(page.pictures, 0) << "the gauge marks, such as c and √10";
    }
}

// A PDF's words through poppler's pdftotext, each with its middle in millimetres.
struct PdfWord {
    QString text;
    double x, y;
};
std::vector<PdfWord> pdfWords(const QString& path)
{
    int status = -1;
    const QString words = run("pdftotext", {"-bbox", path, "-"}, &status);
    EXPECT_EQ(status, 0) << "poppler's pdftotext";
    std::vector<PdfWord> found;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const double mm = 25.4 / 72;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        found.push_back({m.captured(5), (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 * mm,
                         (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * mm});
    }
    return found;
}

// The check bar between its figures 0 and 10, centred on its ends, and D between its 1 and 10,
// centred on its indexes.
void expectTrueLengths(const std::vector<PdfWord>& found, double d)
{
    double barY = 0, dY = 0;
    for (const PdfWord& w : found) {
        if (w.text == "measure")
            barY = w.y;
        if (w.text == "D" && dY == 0)
            dY = w.y;
    }
    ASSERT_GT(barY, 0);
    const auto span = [&](double y, double within) {
        std::vector<double> xs;
        for (const PdfWord& w : found)
            if (std::abs(w.y - y) < within && (w.text == "1" || w.text == "10" || w.text == "0"))
                xs.push_back(w.x);
        EXPECT_GE(xs.size(), 2u);
        return xs.size() < 2 ? 0.0 : *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
    };
    EXPECT_NEAR(span(barY + 9.5, 1.0), kCheckBarMm, 0.1);
    EXPECT_NEAR(span(dY, 1.0), d, 0.1);
}

// Every D mark between the indexes stands where its logarithm puts it on a long rule, not on the
// screen face's grid of 2100 to the decade (0.48 mm at a metre).
TEST(Export, InteriorMarksStandAtTheirLogarithms)
{
    const double length = 1000;
    const QString path = testsupport::testDir() + "/long.svg";
    ASSERT_EQ(exportRule({path, length, ExportFaces::Front, true}, singleSided()), QString());
    std::vector<double> marks;
    for (const Segment& s : readSvg(path).segments)
        if (s.scale < 1 && s.local.x1() == s.local.x2() && std::abs(s.local.y1() - 102.5) < 1e-9)
            marks.push_back(s.page.x1());
    ASSERT_FALSE(marks.empty());
    const double one = *std::min_element(marks.begin(), marks.end());
    for (int n = 2; n <= 9; ++n) {
        const double wanted = one + std::log10(n) * length;
        const double nearest = *std::min_element(marks.begin(), marks.end(), [wanted](double a, double b) {
            return std::abs(a - wanted) < std::abs(b - wanted);
        });
        EXPECT_NEAR(nearest, wanted, 0.06) << "D " << n;
    }
}

TEST(Export, PdfHoldsTheTrueLengthsAsText)
{
    const QString path = testsupport::testDir() + "/rule.pdf";
    ASSERT_EQ(exportRule({path, kD, ExportFaces::Front, true}, singleSided()), QString());
    const std::vector<PdfWord> found = pdfWords(path);
    expectTrueLengths(found, kD);
    for (const char* name : {"K", "DF", "CF", "CIF", "CI", "C", "D", "A"})
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const PdfWord& w) { return w.text == name; })) << name;
}

// A PNG at 600 dots per inch; a described rule's faces; and requests that cannot be met write
// nothing, whatever stood at the path before.
TEST(Export, PngDescribedRulesAndRefusals)
{
    const QString png = testsupport::testDir() + "/rule.png";
    RuleSnapshot duplex;
    duplex.rule = &calc::duplexRule();
    duplex.name = QStringLiteral("duplex log-log rule");
    ASSERT_EQ(exportRule({png, 120, ExportFaces::Both, false}, duplex), QString());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.dotsPerMeterX(), 600 / 0.0254, 1);
    const QString svg = testsupport::testDir() + "/duplex.svg";
    ASSERT_EQ(exportRule({svg, kD, ExportFaces::Both, false}, duplex), QString());
    const SvgPage page = readSvg(svg);
    for (const char* name : {"LL01", "LL1", "S", "T", "ST", "LL02", "LL03", "LL2", "LL3"})
        EXPECT_TRUE(page.texts.contains(QString::fromLatin1(name))) << name;

    const struct {
        ExportRequest request;
        const char* says;
    } refused[] = {
        {{testsupport::testDir() + "/rule.doc"}, "must end in .svg, .pdf or .png"},
        {{testsupport::testDir() + "/rule.pdf", 49.9}, "from 50 to 2000 mm"},
        {{testsupport::testDir() + "/rule.pdf", 2000.1}, "from 50 to 2000 mm"},
        {{testsupport::testDir() + "/rule.pdf", std::nan("")}, "from 50 to 2000 mm"},
        {{testsupport::testDir() + "/no/such/folder/rule.svg"}, "cannot be written"},
    };
    // A file at the path stays as it was.
    for (const auto& r : refused) {
        QFile old(r.request.path);
        const bool kept = old.open(QIODevice::WriteOnly | QIODevice::Truncate) && old.write("old") == 3;
        old.close();
        const QString problem = exportRule(r.request, singleSided());
        EXPECT_TRUE(problem.contains(QString::fromLatin1(r.says))) << problem.toStdString();
        if (kept) {
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "old") << r.request.path.toStdString();
        } else {
            EXPECT_FALSE(QFileInfo::exists(r.request.path)) << r.request.path.toStdString();
        }
    }
    EXPECT_TRUE(exportRule({testsupport::testDir() + "/two\nlines.pdf"}, singleSided()).contains("line break"));
}

// A print through the printer's own path gives the same true lengths; fitted to a smaller page it
// is smaller, and its check bar says by how much.
TEST(Export, PrintHoldsTheTrueLengthUnlessFitted)
{
    const auto printed = [](const QString& path, QPageSize size, bool fit) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(size);
        printer.setPageOrientation(QPageLayout::Landscape);
        ExportController::printRule(printer, rulePage({path, kD, ExportFaces::Front, true}, singleSided()), fit);
        int status = -1;
        const QString text = run("pdftotext", {path, "-"}, &status);
        EXPECT_EQ(status, 0);
        return text;
    };
    const QString a3 = testsupport::testDir() + "/print-a3.pdf";
    EXPECT_TRUE(printed(a3, QPageSize(QPageSize::A3), false).contains("this bar is 100 mm: measure it"));
    expectTrueLengths(pdfWords(a3), kD);
    const QString small = printed(testsupport::testDir() + "/print-a5.pdf", QPageSize(QPageSize::A5), true);
    const QRegularExpression scaled(QStringLiteral("this bar is ([\\d.]+) mm: the rule is printed at ([\\d.]+) % of its true length"));
    const auto m = scaled.match(small);
    ASSERT_TRUE(m.hasMatch()) << small.toStdString();
    EXPECT_LT(m.captured(1).toDouble(), 100.0);
    EXPECT_NEAR(m.captured(2).toDouble(), m.captured(1).toDouble(), 0.1);
    // The maker line names the length printed, not the one asked for.
    const QRegularExpression maker(QStringLiteral("D 1 to 10 is ([\\d.]+) mm"));
    const auto made = maker.match(small);
    ASSERT_TRUE(made.hasMatch()) << small.toStdString();
    EXPECT_NEAR(made.captured(1).toDouble(), kD * m.captured(2).toDouble() / 100, 0.1);
}

// The page's own margins give way to the printer's: a 250 mm single-sided rule (274 mm with its
// names) prints whole on landscape A4 with margins of 10 mm; on Letter with a quarter inch, or on
// A5, it does not fit, and Print asks before it is cut.
TEST(Export, TheTrueLengthFitsLandscapeA4)
{
    const RulePage page = rulePage({QString(), 250, ExportFaces::Front, true}, singleSided());
    struct Case {
        QPageSize::PageSizeId size;
        double marginMm;
        bool fits;
    } cases[] = {{QPageSize::A4, 10, true}, {QPageSize::Letter, 6.35, false}, {QPageSize::A4, 15, false}, {QPageSize::A5, 5, false}};
    for (const Case& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(c.size), QPageLayout::Landscape,
                                          QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm), QPageLayout::Millimeter));
        EXPECT_EQ(ExportController::fitsPage(printer, page), c.fits)
            << QPageSize(c.size).name().toStdString() << " with margins of " << c.marginMm << " mm";
    }
}

// Operation > Export... asks for the file and its options and writes the rule as it stands; a
// request it cannot meet keeps the dialog open with a message and writes nothing.
TEST(Export, TheDialogWritesTheRuleAsItStands)
{
    auto w = testsupport::makeWindow();
    const QString path = testsupport::testDir() + "/dialog.svg";
    QFile::remove(path);
    bool refusedFirst = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = w->findChild<QDialog*>("exportDialog");
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("path")->setText(testsupport::testDir() + "/dialog.doc");
        dialog->findChild<QDoubleSpinBox*>("length")->setValue(180);
        // The refusal's message box first, closed; then a good name.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusedFirst = box->text().contains(".svg, .pdf or .png");
                box->accept();
            }
            QTimer::singleShot(0, [&, dialog] {
                dialog->findChild<QLineEdit*>("path")->setText(path);
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w->actions().exportRule->trigger();
    EXPECT_TRUE(refusedFirst);
    EXPECT_FALSE(QFileInfo::exists(testsupport::testDir() + "/dialog.doc"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_NEAR(dLength(readSvg(path)), 180.0, 0.1);
    EXPECT_EQ(w->statusLine().text(), "The rule was exported to " + path + ".");
}

// A kit: stock, slide and cursor as strips with cut and fold lines, each page with its check bar,
// the strips at their true length; only as a PDF, and only as long as a page is wide.
TEST(Export, KitPagesToCutOut)
{
    for (const bool duplex : {false, true}) {
        const QString path = testsupport::testDir() + (duplex ? "/kit-duplex.pdf" : "/kit.pdf");
        RuleSnapshot snapshot = singleSided();
        if (duplex)
            snapshot.rule = &calc::duplexRule();
        ExportRequest request{path, kD, ExportFaces::InView, false, true};
        ASSERT_EQ(exportRule(request, snapshot), QString()) << duplex;
        int status = -1;
        const QString info = run("pdfinfo", {path}, &status);
        ASSERT_EQ(status, 0);
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        ASSERT_GE(pages, 1);
        for (int page = 1; page <= pages; ++page) {
            const QString text = run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
            EXPECT_TRUE(text.contains("this bar is 100 mm: measure it")) << "page " << page;
        }
        const QString all = run("pdftotext", {path, "-"});
        EXPECT_TRUE(all.contains("cut") && all.contains("fold"));
        if (!duplex)
            expectTrueLengths(pdfWords(path), kD);
    }
    const QString svg = testsupport::testDir() + "/kit.svg";
    EXPECT_TRUE(exportRule({svg, kD, ExportFaces::InView, false, true}, singleSided()).contains(".pdf"));
    const QString wide = testsupport::testDir() + "/kit-wide.pdf";
    EXPECT_TRUE(exportRule({wide, 400, ExportFaces::InView, false, true}, singleSided()).contains("at most"));
    EXPECT_FALSE(QFileInfo::exists(svg) || QFileInfo::exists(wide));
}
