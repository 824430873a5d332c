// What a user does all day, timed on the real window and the code that ships: slide and cursor
// steps, thumb drags, Show how's animated moves, full repaints, the face composition and the
// readout. Shared machines are
// noisy, so each figure is printed as a ratio against a floor timed in the same process.
//
//   kestrin-bench [benchmark flags] [--figures=FILE]
//
// The figure lines go to stdout at the end, and to FILE when given.

#include "dc_recording.h"

#include "model/settings.h"
#include "drawing/layout.h"
#include "calc/position.h"
#include "drawing/readout_panel.h"
#include "platform/dc.h"
#include "calc/rule_description.h"
#include "drawing/face_composer.h"
#include "drawing/rule_face_drawing.h"
#include "drawing/rule_export.h"
#include "calc/demonstration.h"
#include "calc/graduation_tables.h"
#include "controllers/bar_controller.h"
#include "controllers/demonstration_controller.h"
#include "view/client_area.h"
#include "window/main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTransform>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
MainWindow* g_window = nullptr;

// A thumb drag of 50 pixels that stays between the two follow thresholds (3 060 000 and
// 3 240 000), where the index views stand still.
constexpr int32_t kDragFrom = 3'230'000;
constexpr int32_t kDragTo = kDragFrom - 150'000;

// The device pixel ratio the window paints at (QT_SCALE_FACTOR), and what is built for it.
ClientArea* client() { return g_window->clientArea(); }
double scale() { return client()->imageScale(); }

// The handler's column is p × k / 3000 rounded, so at k = 1 3000 c - 1500 lies in column c and
// one unit less in column c - 1 (at k = 2, 1500 c - 750): a line step across this boundary moves
// the picture by a device pixel every time.
int32_t columnBoundary() { return calc::kHome - int32_t(std::lround(1500 / scale())); }

const GraduationTables& tables()
{
    static const GraduationTables built = GraduationTables::build(scaleLengthAt(scale()));
    return built;
}

// The composition's and the readout's one-pixel lines and texts, drawn plainly at the scale.
QPainter& plainPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing, scale() > 1.0);
    const int width = std::max(1, int(std::lround(scale())));
    painter.setPen(QPen(Qt::black, width == 1 ? 0 : width));  // 0: the raster engine's fast cosmetic lines
    painter.setFont(qtFont(normalFont(), scale()));
    return painter;
}

// Puts the rule at the given positions and paints it whole, so that the painted positions,
// the readout values and the window image match them.
void placeRule(int32_t slidePos, int32_t cursorPos)
{
    g_window->model().setPosition(Part::Slide, slidePos);
    g_window->model().setPosition(Part::Cursor, cursorPos);
    client()->paintState().mask = painting::kRepaintAll;
    client()->paintFace();
    client()->paintState().paintedSlidePos = slidePos;
    client()->paintState().paintedCursorPos = cursorPos;
}

bool formatsHold(benchmark::State& state)
{
    if (client()->canvas().format() != QImage::Format_RGB32 || client()->image().format() != QImage::Format_RGB32) {
        state.SkipWithError("canvas or window image is not RGB32");
        return false;
    }
    return true;
}

// Floor of figures 1 to 4: one plain copy of the face-sized area, canvas to window image, in
// device pixels.
void FaceCopyFloor(benchmark::State& state)
{
    if (!formatsHold(state))
        return;
    QImage& image = client()->image();
    const QImage& canvas = client()->canvas();
    const double k = scale();
    const QRect area(0, 0, devicePixel(client()->width(), k), devicePixel(layout::kCanvasHeight, k));
    const QPoint to(0, devicePixel(layout::kFaceTopY - 1, k));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(to, canvas, area);
    }
}

// One line step of a bar through the real handler, then the paint of the face. The steps
// alternate right and left across a column boundary; "moved" is the share of steps whose
// paint was to draw the moved part again.
void lineStep(benchmark::State& state, Part bar)
{
    if (!formatsHold(state))
        return;
    // The slide bar runs against the slide position: a right step lowers it.
    if (bar == Part::Slide)
        placeRule(columnBoundary(), calc::kHome);
    else
        placeRule(calc::kHome, columnBoundary() - 1);
    const int bit = bar == Part::Slide ? painting::kSlideMoved : painting::kCursorMoved;
    bool right = true;
    int64_t moved = 0;
    for (auto _ : state) {
        g_window->bars().scroll(bar, right ? calc::ScrollCode::LineRight : calc::ScrollCode::LineLeft);
        moved += (client()->nextRepaint() & bit) != 0;
        client()->paintFace();
        right = !right;
    }
    state.counters["moved"] = benchmark::Counter(double(moved), benchmark::Counter::kAvgIterations);
}

void SlideStep(benchmark::State& state) { lineStep(state, Part::Slide); }
void CursorStep(benchmark::State& state) { lineStep(state, Part::Cursor); }

// A drag notification as the bar sends it: the thumb is already where the mouse put it.
void ThumbDragStep(benchmark::State& state)
{
    if (!formatsHold(state))
        return;
    placeRule(kDragFrom, calc::kHome);
    QScrollBar* bar = g_window->bars().bar(Part::Slide);
    const int32_t barPositions[2] = {calc::kDecade - kDragTo, calc::kDecade - kDragFrom};
    int next = 0;
    int64_t moved = 0;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(bar);  // the handler is called once, below
            bar->setSliderPosition(barPositions[next]);
        }
        g_window->bars().scroll(Part::Slide, calc::ScrollCode::ThumbTrack);
        moved += (client()->nextRepaint() & painting::kSlideMoved) != 0;
        client()->paintFace();
        next ^= 1;
    }
    state.counters["moved"] = benchmark::Counter(double(moved), benchmark::Counter::kAvgIterations);
}

// A frame of Show how's move: the slide's index from D 1 towards D 2.5, the first move of
// 2.5 × 3.2, through the frames of a half-second move at 60 Hz (about 28 pixels a frame, twice
// that mid-way), to and fro, each painted as the window paints it.
void AnimatedStepFrame(benchmark::State& state)
{
    if (!formatsHold(state))
        return;
    placeRule(calc::kHome, calc::kHome);
    DemonstrationController& show = g_window->demonstration();
    show.setTiming(24 * 3600 * 1000, 0);  // no move ends by the clock: the loop draws the frames
    show.open();
    show.expressionField()->setText(QStringLiteral("2.5*3.2"));
    show.show();
    while (!show.isMoving() && show.currentStep() + 1 < int(show.demonstration().steps.size()))
        show.next();
    if (!show.isMoving()) {
        state.SkipWithError("no step of 2.5*3.2 moves the rule");
        return;
    }
    constexpr int kFrames = 30;
    int frame = 1, direction = 1;
    int64_t moved = 0;
    for (auto _ : state) {
        show.moveFrame(double(frame) / kFrames);
        moved += (client()->nextRepaint() & painting::kSlideMoved) != 0;
        client()->paintFace();
        if (frame + direction < 1 || frame + direction >= kFrames)
            direction = -direction;
        frame += direction;
    }
    show.stop();
    state.counters["moved"] = benchmark::Counter(double(moved), benchmark::Counter::kAvgIterations);
}

void FullRepaint(benchmark::State& state)
{
    if (!formatsHold(state))
        return;
    placeRule(calc::kHome, calc::kHome);
    for (auto _ : state) {
        client()->paintState().mask = painting::kRepaintAll;
        client()->paintFace();
    }
}

// Both stators and the front slide: a composer that has drawn nothing yet draws all three bands.
void FaceComposition(benchmark::State& state)
{
    QImage canvas = newCanvas(scale());
    Dc dc(canvas, scale());
    for (auto _ : state) {
        FaceComposer composer;
        composer.compose(dc, tables(), FaceState{Face::Front, 0});
        benchmark::ClobberMemory();
    }
}

const DcRecording& faceRecording()
{
    static const DcRecording recording = [] {
        DcRecording r;
        QImage canvas = newCanvas(scale());
        Dc dc(canvas, scale());
        const DcRecorder recorder(dc, r);
        FaceComposer().compose(dc, tables(), FaceState{Face::Front, 0});
        return r;
    }();
    return recording;
}

// The composition's own lines, in one batch, and its texts, drawn plainly by one painter.
void FaceCompositionFloor(benchmark::State& state)
{
    const DcRecording& recording = faceRecording();
    QImage canvas = newCanvas(scale());
    // At device pixels, as the Dc draws them.
    const QTransform toDevice = QTransform::fromScale(scale(), scale());
    std::vector<QLine> lines;
    for (const QLineF& line : recording.lines)
        lines.push_back(toDevice.map(line).toLine());
    std::vector<QPoint> at;
    for (const DcRecording::Text& text : recording.texts)
        at.push_back(toDevice.map(text.at).toPoint());
    for (auto _ : state) {
        QPainter painter(&canvas);
        plainPainter(painter).drawLines(lines.data(), int(lines.size()));
        for (size_t i = 0; i < at.size(); ++i)
            painter.drawText(at[i], recording.texts[i].text);
    }
    state.counters["lines"] = double(recording.lines.size());
    state.counters["texts"] = double(recording.texts.size());
}

// Both faces of the duplex rule drawn from its description, ticks, labels and names.
void DuplexFaces(benchmark::State& state)
{
    const calc::RuleDescription& rule = calc::duplexRule();
    RuleFaceGeometry geometry;
    geometry.scale = scale();
    for (auto _ : state) {
        for (const calc::RuleFace& face : rule.faces)
            benchmark::DoNotOptimize(drawRuleFace(face, rule, RuleFaceState{}, geometry));
    }
}

// The single-sided rule exported as a PDF of both faces at 250 mm: composed through the vector
// surface and written.
void ExportPdf(benchmark::State& state)
{
    const QString path = QDir::temp().filePath(QStringLiteral("kestrin-bench-export.pdf"));
    RuleSnapshot snapshot;
    snapshot.name = QStringLiteral("single-sided rule");
    for (auto _ : state)
        benchmark::DoNotOptimize(exportRule({path, 250.0, ExportFaces::Both, false}, snapshot));
    QFile::remove(path);
}

// A line step of the slide bar on the duplex rule and the window's paint, which draws the face in
// view whole and cuts the three views from it.
void DuplexSlideStep(benchmark::State& state)
{
    g_window->showRule(calc::RuleKind::Duplex);
    g_window->model().setPosition(Part::Slide, calc::kHome);
    bool right = true;
    for (auto _ : state) {
        g_window->bars().scroll(Part::Slide, right ? calc::ScrollCode::LineRight : calc::ScrollCode::LineLeft);
        client()->paintFace();
        right = !right;
    }
    g_window->showRule(calc::RuleKind::SingleSided);
    client()->faceMayBeCovered();
}

// The readout panel alone, every section reprinted, into a copy of the window image.
void Readout(benchmark::State& state)
{
    placeRule(calc::kHome, calc::kHome);
    QImage image = client()->image().copy();
    Dc dc(image, scale());
    dc.selectFont(normalFont());
    drawing::ReadoutPanelInput input;
    const RuleModel& model = g_window->model();
    input.reading = {model.slidePosition(), model.cursorPosition(), model.slideRev(), model.sinNum(),
                     model.conversion()};
    input.paintedSlidePos = model.slidePosition();
    input.paintedCursorPos = model.cursorPosition();
    input.focusedItem = static_cast<int16_t>(model.focusedItem());
    input.repaintMask = 7;
    input.extraWidth = g_window->settings().extraWidth;
    drawing::ReadoutChangeMemory memory;
    DcRecording printed;  // one untimed pass, to tell how many texts a readout prints
    {
        const DcRecorder recorder(dc, printed);
        drawing::drawReadout(dc, input, memory);
    }
    for (auto _ : state) {
        drawing::drawReadout(dc, input, memory);
        benchmark::ClobberMemory();
    }
    int printedCells = 0;
    for (const drawing::PrintedCell& cell : memory.cells)
        printedCells += cell.valid;
    state.counters["items"] = printedCells;
    state.counters["texts"] = double(printed.texts.size());
}

// Sixteen seven-character texts where the readout prints its items, by one painter.
void ReadoutFloor(benchmark::State& state)
{
    QImage image = client()->image().copy();
    const int w = g_window->settings().extraWidth, h = w / 2;
    const int columns[3] = {(layout::kLeftColumnX + layout::kLeftColumnRightX) / 2,
                            (layout::kHairlineColumnX + layout::kHairlineColumnRightX) / 2 + h,
                            (layout::kRightColumnX + layout::kRightColumnRightX) / 2 + w};
    std::vector<DcRecording::Text> texts;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 8; ++row) {
            if (column != 1 && row != 0 && row != 1 && row != 6 && row != 7)
                continue;
            const QString text = QString::number(1.0 + 0.12345 * double(texts.size()), 'f', 5);
            texts.push_back({(QPointF(columns[column] - 25, layout::kRowY[size_t(row)] + 12) * scale()).toPoint(), text});
        }
    for (auto _ : state) {
        QPainter painter(&image);
        plainPainter(painter);
        for (const DcRecording::Text& text : texts)
            painter.drawText(text.at, text.text);
    }
    state.counters["texts"] = double(texts.size());
}

// The product of n operands, among a fixed set of random ones, whose plan searches the most moves:
// the orders of its operands are what a plan's time grows with.
struct LongProduct {
    QString text;
    int moves = 0;
};
const LongProduct& worstProduct(int n)
{
    static std::map<int, LongProduct> worst;
    LongProduct& found = worst[n];
    if (!found.text.isEmpty())
        return found;
    std::mt19937 random(2026u + unsigned(n));
    std::uniform_int_distribution<int> mantissa(100, 999), decade(-3, 1), divides(0, 2);
    for (int round = 0; round < 40; ++round) {
        QString text;
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                text += divides(random) == 0 ? u'/' : u'*';
            text += QString::number(mantissa(random) * std::pow(10.0, decade(random)), 'g', 3);
        }
        const int moves = calc::planDemonstration(text, calc::RuleState{}).searchMoves;
        if (found.text.isEmpty() || moves > found.moves)
            found = {text, moves};
    }
    return found;
}

constexpr int kLongestProduct = int(calc::kMaxFactors);

void PlanProduct(benchmark::State& state, int n)
{
    const LongProduct& product = worstProduct(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::planDemonstration(product.text, calc::RuleState{}));
    state.counters["moves"] = product.moves;
}

std::string planProductName(int n) { return "PlanProduct/" + std::to_string(n); }

struct Figure {
    const char* label;
    const char* benchmark;
    const char* floor;
};
constexpr Figure kFigures[] = {
    {"slide step", "SlideStep", "FaceCopyFloor"},
    {"cursor step", "CursorStep", "FaceCopyFloor"},
    {"thumb drag step", "ThumbDragStep", "FaceCopyFloor"},
    {"animated step frame", "AnimatedStepFrame", "FaceCopyFloor"},
    {"full repaint", "FullRepaint", "FaceCopyFloor"},
    {"face composition", "FaceComposition", "FaceCompositionFloor"},
    {"readout", "Readout", "ReadoutFloor"},
};

// Keeps the median CPU time per iteration of every benchmark (the single run without repetitions).
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single)
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double seconds(const std::string& name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? -1 : found->second;
    }

private:
    std::map<std::string, double> m_seconds;
};

std::string duration(double seconds)
{
    char text[32];
    if (seconds < 1e-6)
        std::snprintf(text, sizeof text, "%.3g ns", seconds * 1e9);
    else if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.3g µs", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
    return text;
}

// A temporary configuration and runtime folder, so that nothing of the user's is read or written.
void isolate(const QTemporaryDir& dir)
{
    const QString config = dir.filePath("config"), runtime = dir.filePath("runtime");
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::string figuresFile;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strncmp(argv[i], "--figures=", 10))
            figuresFile = argv[i] + 10;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QTemporaryDir dir;
    isolate(dir);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName("kestrin");

    g_window = new MainWindow(Settings{});
    g_window->show();
    g_window->repaint();
    for (int i = 0; i < 100 && !client()->paintState().paintedOnce; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    benchmark::RegisterBenchmark("FaceCopyFloor", FaceCopyFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SlideStep", SlideStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CursorStep", CursorStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ThumbDragStep", ThumbDragStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FullRepaint", FullRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaceComposition", FaceComposition)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaceCompositionFloor", FaceCompositionFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DuplexFaces", DuplexFaces)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DuplexSlideStep", DuplexSlideStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ExportPdf", ExportPdf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Readout", Readout)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadoutFloor", ReadoutFloor)->Unit(benchmark::kMicrosecond);
    for (int n = 2; n <= kLongestProduct; ++n)
        benchmark::RegisterBenchmark(planProductName(n).c_str(), PlanProduct, n)->Unit(benchmark::kMicrosecond);
    // Last: it leaves Show how's focused reading and undo point behind.
    benchmark::RegisterBenchmark("AnimatedStepFrame", AnimatedStepFrame)->Unit(benchmark::kMicrosecond);

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::string lines;
    if (reporter.seconds("FaceCompositionFloor") > 0) {
        const DcRecording& recording = faceRecording();
        lines += "# the face composition draws " + std::to_string(recording.lines.size()) +
                 " one-pixel lines and " + std::to_string(recording.texts.size()) +
                 " texts (recorded by the Dc's observer)\n";
    }
    // Figures at another ratio are named for it, so that both runs can stand in one table.
    const std::string at = scale() == 1.0 ? std::string() : " at k=" + QString::number(scale()).toStdString();
    for (const Figure& figure : kFigures) {
        const double value = reporter.seconds(figure.benchmark), floor = reporter.seconds(figure.floor);
        if (value <= 0 || floor <= 0)
            continue;  // filtered out or failed
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", value / floor);
        lines += std::string(figure.label) + at + ": " + ratio + " x floor (" + duration(value) + ", floor " +
                 duration(floor) + ")\n";
    }
    // Not a ratio: drawn once for each turn of the rule, it has no floor to be measured against yet.
    if (reporter.seconds("DuplexFaces") > 0)
        lines += "drawing both faces of the duplex rule from its description" + at + ": " +
                 duration(reporter.seconds("DuplexFaces")) + "\n";
    if (reporter.seconds("DuplexSlideStep") > 0)
        lines += "a slide step on the duplex rule, painted" + at + ": " + duration(reporter.seconds("DuplexSlideStep")) +
                 " (goal: within a frame at 60 Hz, 16.7 ms)\n";
    // Not a ratio: a plan is asked for now and then, and must come within a fixed time.
    int slowest = 0;
    for (int n = 2; n <= kLongestProduct; ++n) {
        if (reporter.seconds(planProductName(n)) > reporter.seconds(planProductName(slowest)))
            slowest = n;
    }
    if (slowest > 0) {
        lines += "planning a product, the slowest of 2 to " + std::to_string(kLongestProduct) + " operands" + at + ": " +
                 duration(reporter.seconds(planProductName(slowest))) + " (" + std::to_string(slowest) +
                 " operands, " + std::to_string(worstProduct(slowest).moves) + " moves tried; goal 5 ms)\n";
    }
    std::fputs(lines.c_str(), stdout);
    if (!figuresFile.empty()) {
        QFile out(QString::fromStdString(figuresFile));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        out.write(lines.c_str());
    }
    delete g_window;
    return 0;
}
