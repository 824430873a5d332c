// The duplex rule in the window: chosen from the menu, turned over with Ctrl+T, read as a table
// whose cells are their formulas at the hairline to the last printed figure, and moved by a typed,
// pasted or clicked value; the single-sided rule's face is as it was after a visit.

#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "controllers/demonstration_controller.h"
#include "controllers/practice_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/memory_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "drawing/described_face.h"
#include "view/overview_strip.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "test_support.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

namespace {
std::unique_ptr<MainWindow> duplexWindow()
{
    Settings settings;
    settings.rule.rule = calc::RuleKind::Duplex;
    auto w = testsupport::makeWindow(settings);
    EXPECT_TRUE(testsupport::showWindow(*w));
    w->clientArea()->repaint();
    return w;
}

QAccessibleInterface* tableOf(MainWindow& w) { return QAccessible::queryAccessibleInterface(w.clientArea())->child(0); }

QString cellName(MainWindow& w, const QString& place)
{
    QAccessibleInterface* table = tableOf(w);
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface* cell = table->child(i); cell->text(QAccessible::Description) == place)
            return cell->text(QAccessible::Name);
    return {};
}

// The reading's formula at D (stock) or C (slide) under the hairline, written as the readout does.
QString formulaText(const calc::ScaleReading& reading, double d, double c)
{
    const double pi = std::numbers::pi, deg = pi / 180;
    const std::string& n = reading.scale->name;
    const double x = reading.onSlide ? c : d;
    const auto decade = [](double v) { return v >= 10 ? v / 10 : v < 1 ? v * 10 : v; };
    double v = n == "LL3"    ? std::exp(x)
             : n == "LL2"    ? std::exp(x / 10)
             : n == "LL1"    ? std::exp(x / 100)
             : n == "LL03"   ? std::exp(-x)
             : n == "LL02"   ? std::exp(-x / 10)
             : n == "LL01"   ? std::exp(-x / 100)
             : n == "A" || n == "B" ? x * x
             : n == "K"      ? x * x * x
             : n == "L"      ? std::log10(x)
             : n == "Ln"     ? std::log(x)
             : n == "DI" || n == "CI" ? 10 / x
             : n == "DF" || n == "CF" ? decade(pi * x)
             : n == "CIF"    ? decade(10 / (pi * x))
             : n == "S"      ? std::asin(x / 10) / deg
             : n == "T"      ? std::atan(x / 10) / deg
             : n == "ST"     ? x / 100 / deg
             : n == "P"      ? std::sqrt(1 - x * x / 100)
                             : x;
    if (!std::isfinite(reading.value))
        return QStringLiteral("no value");  // the part under the hairline has left the rule
    calc::ScaleReading expected = reading;
    expected.value = v;
    return calc::readingText(expected);
}
}  // namespace

// The table holds every scale of the face in view under the hairline and each stock scale at
// both indexes, named "LL3, hairline, 20.0855"; each is its formula at the hairline's D or C to
// the last printed figure. Ctrl+T turns the rule over and leaves the slide and the hairline.
TEST(DuplexWindow, TheReadingsTableReadsEveryScaleOfTheFaceInView)
{
    auto w = duplexWindow();
    RuleModel& model = w->model();
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> slideAt(calc::kHome - 1500000, calc::kHome + 1500000),
        cursorAt(0, calc::kDecade);
    for (int face = 0; face < 2; ++face) {
        ASSERT_EQ(model.ruleFace(), face);
        const size_t stock = std::count_if(model.faceInView()->rows.begin(), model.faceInView()->rows.end(),
                                           [](const calc::Row& r) { return r.part == calc::RulePart::Stock; });
        for (int i = 0; i < 20; ++i) {
            model.setPosition(Part::Slide, slideAt(random));
            model.setPosition(Part::Cursor, cursorAt(random));
            ASSERT_EQ(tableOf(*w)->childCount(), static_cast<int>(model.faceInView()->rows.size() + 2 * stock));
            const double h = calc::hairlineFraction(model.cursorPosition());
            const double s = calc::slideOffsetFraction(model.slidePosition());
            for (const calc::ScaleReading& r : model.scaleReadings()) {
                if (r.place != calc::ReadingPlace::Hairline)
                    continue;
                const QString place = QString::fromStdString(r.scale->name) + ", hairline";
                EXPECT_EQ(cellName(*w, place), place + ", " + formulaText(r, std::pow(10, h), std::pow(10, h - s)))
                    << place.toStdString();
            }
        }
        const int32_t slide = model.slidePosition(), cursor = model.cursorPosition();
        QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(model.slidePosition(), slide);
        EXPECT_EQ(model.cursorPosition(), cursor);
        EXPECT_EQ(w->statusLine().text(), face == 0 ? "Face B of the rule." : "Face A of the rule.");
    }
    EXPECT_EQ(model.ruleFace(), 0);  // turned over twice
    model.setPosition(Part::Slide, calc::kHome);
    model.setPosition(Part::Cursor, static_cast<int32_t>(std::round(std::log10(3.0) * calc::kDecade)));
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(cellName(*w, "LL3, hairline"), "LL3, hairline, 20.0855");
    EXPECT_EQ(cellName(*w, "LL3, left index"), "LL3, left index, 2.71828");
    EXPECT_EQ(cellName(*w, "D, hairline"), "D, hairline, 3.00000");
}

// A value typed, pasted or set from memory moves the part that changes the focused reading;
// undo takes it back; a part that cannot change it, and a value off its scale, are refused
// with a reason.
TEST(DuplexWindow, MovesToAValueOfTheFocusedReading)
{
    auto w = duplexWindow();
    RuleModel& model = w->model();
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);  // LL02 LL03 DF | CF CIF CI C | D LL3 LL2
    const auto focus = [&model](const char* scale, calc::ReadingPlace place) {
        for (size_t i = 0; i < model.scaleReadings().size(); ++i)
            if (model.scaleReadings()[i].scale->name == scale && model.scaleReadings()[i].place == place)
                model.setFocusedScale(static_cast<int>(i));
        ASSERT_EQ(model.focusedScaleReading()->scale->name, scale);
    };
    focus("LL3", calc::ReadingPlace::Hairline);
    EXPECT_FALSE(model.slideEligible());
    ASSERT_TRUE(w->rule().moveToText("20.0855", Part::Cursor, RuleController::Source::EditBox));
    EXPECT_EQ(model.focusedText(), "20.0855");
    EXPECT_NEAR(std::pow(10, calc::hairlineFraction(model.cursorPosition())), 3.0, 1e-5);
    model.undo();
    EXPECT_EQ(model.cursorPosition(), calc::kHome);

    w->rule().moveToText("2", Part::Cursor, RuleController::Source::EditBox);  // LL3 begins at e
    EXPECT_EQ(w->statusLine().text(), "DOMAIN error.");
    EXPECT_EQ(model.cursorPosition(), calc::kHome);
    EXPECT_FALSE(w->rule().canSet(Part::Slide));
    EXPECT_EQ(w->statusLine().text(), "Moving the slide does not change LL3 under the hairline.");

    // The slide's C under the hairline, and D at its right index, pasted.
    focus("C", calc::ReadingPlace::Hairline);
    QGuiApplication::clipboard()->setText("2");
    w->clipboard().pasteToSlide();
    EXPECT_EQ(model.focusedText(), "2.00000");
    focus("D", calc::ReadingPlace::RightIndex);
    EXPECT_FALSE(model.focusedHasReading());  // the right index is beyond D's 10
    EXPECT_FALSE(w->rule().canSet(Part::Slide));
    EXPECT_EQ(w->statusLine().text(), "D at the right index shows no reading.");
    model.setPosition(Part::Slide, calc::kHome);
    QGuiApplication::clipboard()->setText("4");
    w->clipboard().pasteToSlide();
    EXPECT_EQ(model.focusedText(), "4.00000");
    w->clipboard().copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4.00000");

    // A memory keeps the slide's place on this rule as on the other.
    const int32_t slide = model.slidePosition();
    model.storeMemory(3);
    model.setPosition(Part::Slide, calc::kHome);
    model.recallMemory(3);
    EXPECT_EQ(model.slidePosition(), slide);

    // Angles read in degrees, minutes and seconds, copied in decimal degrees, as the single-sided
    // rule's; the red numbering reads an angle's complement, and a value typed is taken as one.
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);  // face A: S on the slide
    model.setPosition(Part::Slide, calc::kHome);
    focus("S", calc::ReadingPlace::Hairline);
    ASSERT_TRUE(w->rule().moveToText("30", Part::Cursor, RuleController::Source::EditBox));
    EXPECT_EQ(model.focusedText(), "30°00′00″");
    w->clipboard().copy();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("30.0000")) << copied.toStdString();
    model.setPosition(Part::Cursor, calc::kHome);
    w->clipboard().pasteToCursor();  // the copy reads back
    EXPECT_EQ(model.focusedText(), "30°00′00″");
    model.setNumbering(AngleNumbering::Red);
    EXPECT_EQ(model.focusedText(), "60°00′00″");
    const int32_t atThirty = model.cursorPosition();
    ASSERT_TRUE(w->rule().moveToText("30", Part::Cursor, RuleController::Source::EditBox));  // sin 60°
    EXPECT_EQ(model.focusedText(), "30°00′00″");
    EXPECT_NEAR(std::pow(10, calc::hairlineFraction(model.cursorPosition())), 10 * std::sin(std::numbers::pi / 3), 1e-4);
    EXPECT_NE(model.cursorPosition(), atThirty);
    model.setNumbering(AngleNumbering::Black);
}

// Tab steps through the readings that show a value; a click on a cell focuses it; a drag on a
// slide row moves the slide, on a stock row the cursor.
TEST(DuplexWindow, KeysAndMouseReachEveryReading)
{
    auto w = duplexWindow();
    RuleModel& model = w->model();
    const int count = static_cast<int>(model.scaleReadings().size());
    std::set<int> visited;
    for (int i = 0; i < count; ++i) {
        w->actions().nextItem->trigger();
        visited.insert(model.focusedScale());
    }
    EXPECT_EQ(static_cast<int>(visited.size()), count);  // every cell shows a value at home

    ClientArea* face = w->clientArea();
    const calc::ScaleReading& ll01 = model.scaleReadings().front();  // LL01 at the left index
    QTest::mouseClick(face, Qt::LeftButton, {}, described::cellOf(ll01, face->width() - 625).center());
    EXPECT_EQ(model.focusedScale(), 0);

    const int slideRowY = described::kFaceTop + 1 + 6 * described::kRowHeight + 5;  // T
    const int stockRowY = described::kFaceTop + 1 + 9 * described::kRowHeight + 5;  // D
    const int x = described::kHairlineX + (face->width() - 625) / 2 + 30;
    for (const auto& [y, part] : {std::pair{slideRowY, Part::Slide}, std::pair{stockRowY, Part::Cursor}}) {
        const int32_t before = model.position(part);
        QTest::mousePress(face, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(face, QPoint(x + 20, y));
        QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(x + 20, y));
        EXPECT_NE(model.position(part), before) << int(part);
    }
}

// Setting > Rule changes the rule; the window grows by the face's height and the bars move with
// its bottom; Show how and practice say they work on the single-sided rule. Back there, the face
// is drawn as before the visit.
TEST(DuplexWindow, TheRuleMenuSwitchesAndTheSingleSidedFaceStaysAsItWas)
{
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));
    w->clientArea()->repaint();
    const QImage seed = w->clientArea()->image().copy();
    const int height = w->height(), barTop = w->bars().bar(Part::Cursor)->y();

    w->actions().rule[1]->trigger();
    EXPECT_TRUE(w->model().described());
    const int shift = described::faceShift(w->model().description());
    EXPECT_GT(shift, 0);
    EXPECT_EQ(w->height(), height + shift);
    EXPECT_EQ(w->bars().bar(Part::Cursor)->y(), barTop + shift);
    EXPECT_TRUE(w->actions().turnOver->isVisible());
    EXPECT_FALSE(w->actions().reverseSlide->isVisible());
    EXPECT_EQ(w->settings().rule.rule, calc::RuleKind::Duplex);

    w->actions().rule[0]->trigger();
    EXPECT_EQ(w->height(), height);
    EXPECT_EQ(w->bars().bar(Part::Cursor)->y(), barTop);
    w->clientArea()->repaint();
    const QImage back = w->clientArea()->image();
    ASSERT_EQ(back.size(), seed.size());
    QRect differs;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            if (back.pixel(x, y) != seed.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    EXPECT_TRUE(differs.isNull()) << differs.x() << "," << differs.y() << " " << differs.width() << "x" << differs.height();
}

// Show how plays a calculation of C and D and their partners, and powers, logarithms and angles
// on the duplex rule's own scales, turning it to the face that has the scale a step reads, and
// ends on the answer. Practice
// asks calculations, not the single-sided rule's reading drill.
TEST(DuplexWindow, ShowHowAndPracticeWorkOnIt)
{
    auto w = duplexWindow();
    RuleModel& model = w->model();
    DemonstrationController& show = w->demonstration();
    show.setTiming(10, 0);
    const auto played = [&](const char* expression) {
        show.showAndPlay(expression);
        QElapsedTimer waited;
        waited.start();
        while ((show.isPlaying() || show.isMoving()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    ASSERT_EQ(model.ruleFace(), 0);  // face A: no C
    played("2.5*3.2");
    EXPECT_EQ(model.ruleFace(), 1);
    ASSERT_NE(model.focusedScaleReading(), nullptr);
    EXPECT_EQ(model.focusedScaleReading()->scale->name, "D");
    EXPECT_EQ(model.focusedText(), "8.00000");
    const auto* steps = show.panel()->findChild<QListWidget*>(QStringLiteral("steps"));
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->item(1)->text(), "Turn the rule over to face B. Set the left index of C over 2.5 on D");

    played("3^2");  // A is on face A
    EXPECT_EQ(model.ruleFace(), 0);
    EXPECT_EQ(model.focusedScaleReading()->scale->name, "A");
    EXPECT_EQ(model.focusedText(), "9.00000");

    // Powers on the log-log scales of face B, each step on the face that shows its scale, and
    // angles on the slide's S of face A, read on D.
    played("2^3.5");
    EXPECT_EQ(model.ruleFace(), 1);
    EXPECT_EQ(model.focusedScaleReading()->scale->name, "LL3");
    EXPECT_EQ(show.sentence(), "Read 11.3 on LL3: 11.3");
    EXPECT_EQ(steps->item(0)->text(), "Estimate: 2^3.5 = e^(3.5 × ln 2) ≈ e^2.4: on LL3, which holds e^1 to e^10");
    EXPECT_EQ(steps->item(1)->text(), "Turn the rule over to face B. Set the slide's right index over 2 on LL2");
    played("1.05^12");
    EXPECT_EQ(steps->item(1)->text(), "Turn the rule over to face A. Move the hairline over 1.05 on LL1");
    EXPECT_EQ(steps->item(2)->text(), "Turn the rule over to face B. Bring 1.2 on CI under the hairline");
    EXPECT_EQ(show.sentence(), "Read 1.796 on LL2 at the right index: 1.796");
    played("ln 0.5");
    EXPECT_EQ(show.sentence(), "Read 6.93 on D: −0.693");
    played("sin 30");
    EXPECT_EQ(model.ruleFace(), 0);
    EXPECT_EQ(model.focusedScaleReading()->scale->name, "D");
    EXPECT_EQ(show.sentence(), "Read 5.00 on D: 0.500");
    show.panel()->hide();

    w->practice().open();
    // Only the drill ticked: on this rule that asks every calculation instead.
    for (int i = 0; i < calc::kPracticeKindCount; ++i)
        w->practice().panel()->kinds[i]->setChecked(calc::kPracticeKinds[i] == calc::PracticeKind::ReadScale);
    for (int i = 0; i < 30; ++i) {
        w->practice().newProblem();
        EXPECT_NE(w->practice().problem().kind, calc::PracticeKind::ReadScale);
    }

    // Powers, e^x and ln are offered here, judged by the graduation where the answer is read,
    // and a miss is told in graduations of that scale.
    PracticePanel& panel = *w->practice().panel();
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i) {
        EXPECT_FALSE(panel.kinds[i]->isHidden()) << i;
        panel.kinds[i]->setChecked(calc::kAllPracticeKinds[i] == calc::PracticeKind::Power);
    }
    EXPECT_EQ(panel.tolerance->currentIndex(), static_cast<int>(calc::Tolerance::Graduation));
    w->practice().newProblem();
    const calc::Problem power = w->practice().problem();
    ASSERT_EQ(power.kind, calc::PracticeKind::Power);
    panel.answer->setText(QString::number(power.answer + 3 * power.graduation, 'g', 12));
    w->practice().answer();
    EXPECT_TRUE(panel.verdict->text().contains(
        QStringLiteral("That is 3.0 graduations off on %1").arg(QString::fromStdString(power.scale))))
        << panel.verdict->text().toStdString();
    panel.answer->setText(QString::number(power.answer + 0.4 * power.graduation, 'g', 12));
    w->practice().answer();
    EXPECT_TRUE(panel.verdict->text().startsWith("Right")) << panel.verdict->text().toStdString();

    // The single-sided rule has no log-log scales: their kinds are not offered there.
    w->actions().rule[0]->trigger();
    for (int i = calc::kPracticeKindCount; i < calc::kAllPracticeKindCount; ++i)
        EXPECT_TRUE(panel.kinds[i]->isHidden()) << i;
}

namespace {
QString writeFile(const QString& name, const QByteArray& text)
{
    const QString path = testsupport::testDir() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}
}  // namespace

// A rule file opened shows its rule, whose readings follow its formulas, and is kept by its path;
// a bad one changes neither the rule nor the settings and says which lines are wrong; a kept file
// gone by the next start leaves the single-sided rule, with a word why.
TEST(RuleFileWindow, OpensGoodFilesAndRefusesBadOnes)
{
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));
    const QString example = KESTRIN_SOURCE_DIR "/docs/rules/decibel.yaml";
    ASSERT_TRUE(w->openRuleFile(example));
    RuleModel& model = w->model();
    EXPECT_EQ(model.rule(), calc::RuleKind::File);
    EXPECT_EQ(model.description()->name, "Decibel rule");
    model.setPosition(Part::Cursor, static_cast<int32_t>(std::round(std::log10(2.0) * calc::kDecade)));
    EXPECT_EQ(cellName(*w, "dB, hairline"), "dB, hairline, 3.01030");
    EXPECT_TRUE(w->actions().fileRule->isVisible());
    EXPECT_TRUE(w->actions().fileRule->isChecked());
    EXPECT_FALSE(w->actions().turnOver->isEnabled());  // one face
    const Settings kept = w->settings();
    EXPECT_EQ(kept.rule.rule, calc::RuleKind::File);
    EXPECT_EQ(kept.rule.ruleFile, QFileInfo(example).absoluteFilePath());

    EXPECT_EQ(kept.recentRules, QStringList{QFileInfo(example).absoluteFilePath()});
    // Listed in Setting > Rule, newest first, each opening its file.
    const QString copy = writeFile("copy.yaml", [&] {
        QFile f(example);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }());
    ASSERT_TRUE(w->openRuleFile(copy));
    EXPECT_EQ(w->settings().recentRules, (QStringList{copy, QFileInfo(example).absoluteFilePath()}));
    const QList<QAction*> entries = w->menus().ruleMenu()->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[entries.size() - 2]->text(), "&1 copy.yaml");
    entries.back()->trigger();
    EXPECT_EQ(w->settings().recentRules.front(), QFileInfo(example).absoluteFilePath());
    const Settings keptAfter = w->settings();

    const QString bad = writeFile("bad.yaml", "name: r\nscales:\n  - {name: D, kind: Q}\nfaces: []\n");
    EXPECT_FALSE(w->openRuleFile(bad));
    EXPECT_EQ(w->settings(), keptAfter);
    auto* box = w->findChild<QMessageBox*>("ruleFileProblems");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->informativeText().startsWith(bad + ":3: unknown kind 'Q'")) << box->informativeText().toStdString();
    box->close();

    // The next start, the file gone.
    Settings gone = kept;
    gone.rule.ruleFile = testsupport::testDir() + "/gone.yaml";
    auto next = testsupport::makeWindow(gone);
    EXPECT_EQ(next->model().rule(), calc::RuleKind::SingleSided);
    EXPECT_TRUE(next->statusLine().text().startsWith("The rule file could not be read, so the single-sided rule shows: "))
        << next->statusLine().text().toStdString();
    EXPECT_EQ(next->settings().rule.rule, calc::RuleKind::SingleSided);
}

// Choosing the rule in view again changes nothing, its conversion neither; Show how refuses a
// rule file whose C or D is not the standard scale, rather than read a wrong answer off it.
TEST(RuleFileWindow, ChoosingAgainKeepsAndShowHowNeedsTheStandardScales)
{
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*w));
    w->model().setConversion(calc::kConversions[3].code);
    const int conversion = w->model().conversionCode();
    ASSERT_NE(conversion, 0);
    w->actions().rule[0]->trigger();
    EXPECT_EQ(w->model().conversionCode(), conversion);

    const QString odd = writeFile("odd.yaml", "name: odd\nscales:\n  - {name: C, formula: x/10, range: [0, 10]}\n"
                                              "  - {name: D, formula: x/10, range: [0, 10]}\nfaces:\n  - name: a\n"
                                              "    rows:\n      - {scale: C, part: slide}\n      - {scale: D}\n");
    ASSERT_TRUE(w->openRuleFile(odd));
    DemonstrationController& show = w->demonstration();
    show.setTiming(10, 0);
    show.showAndPlay("2*3");
    EXPECT_TRUE(show.demonstration().steps.empty() || show.sentence().startsWith("On this rule Show how"))
        << show.sentence().toStdString();
    EXPECT_TRUE(show.sentence().startsWith("On this rule Show how")) << show.sentence().toStdString();

    // The overview strip is the single-sided rule's: not shown over another.
    w->practice().open();
    EXPECT_FALSE(w->overviewStrip()->isVisible());
}
