// The rule on paper: an SVG and a PDF of the rule hold D from 1 to 10 and the check bar at their
// true lengths in millimetres, with every scale's name as text; a bad request writes nothing.
#include "drawing/rule_export.h"

#include "test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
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
    }
}

TEST(Export, PdfHoldsTheTrueLengthsAsText)
{
    const QString path = testsupport::testDir() + "/rule.pdf";
    ASSERT_EQ(exportRule({path, kD, ExportFaces::Front, true}, singleSided()), QString());
    int status = -1;
    const QString words = run("pdftotext", {"-bbox", path, "-"}, &status);
    ASSERT_EQ(status, 0) << "poppler's pdftotext";
    // Each word's middle, in millimetres, and its line.
    struct Word {
        QString text;
        double x, y;
    };
    std::vector<Word> found;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        const double mm = 25.4 / 72;
        found.push_back({m.captured(5), (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 * mm,
                         (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * mm});
    }
    const auto at = [&](const QString& text, double y, bool last) {
        std::vector<double> xs;
        for (const Word& w : found)
            if (w.text == text && std::abs(w.y - y) < 1.0)
                xs.push_back(w.x);
        EXPECT_FALSE(xs.empty()) << text.toStdString();
        return xs.empty() ? 0.0 : last ? *std::max_element(xs.begin(), xs.end()) : *std::min_element(xs.begin(), xs.end());
    };
    double barY = 0, dY = 0;
    for (const Word& w : found) {
        if (w.text == "measure")
            barY = w.y;
        if (w.text == "D" && dY == 0)
            dY = w.y;
    }
    ASSERT_GT(barY, 0);
    // The bar's figures 0 and 10 stand centred on its ends, D's 1 and 10 on its indexes.
    const double figuresY = barY + 9.5;
    EXPECT_NEAR(at("10", figuresY, true) - at("0", figuresY, false), kCheckBarMm, 0.1);
    std::vector<double> dFigures;
    for (const Word& w : found)
        if (std::abs(w.y - dY) < 1.0 && (w.text == "1" || w.text == "10"))
            dFigures.push_back(w.x);
    ASSERT_GE(dFigures.size(), 2u);
    EXPECT_NEAR(*std::max_element(dFigures.begin(), dFigures.end()) - *std::min_element(dFigures.begin(), dFigures.end()),
                kD, 0.1);
    for (const char* name : {"K", "DF", "CF", "CIF", "CI", "C", "D", "A"})
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Word& w) { return w.text == name; })) << name;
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
    for (const auto& r : refused) {
        QFile::remove(r.request.path);
        const QString problem = exportRule(r.request, singleSided());
        EXPECT_TRUE(problem.contains(QString::fromLatin1(r.says))) << problem.toStdString();
        EXPECT_FALSE(QFileInfo::exists(r.request.path)) << r.request.path.toStdString();
    }
}
