// Practice and the readout switch through a real window: the readout's cells lose their figures
// and nothing else while the switch is off or a practice is on, and get them back after; the
// panel's verdicts and tally; the switch and the tally kept in the settings file.

#include "app/settings_store.h"
#include "controllers/actions.h"
#include "controllers/demonstration_controller.h"
#include "controllers/language_controller.h"
#include "controllers/messages.h"
#include "controllers/practice_controller.h"
#include "controllers/status_line.h"
#include "drawing/face_colours.h"
#include "platform/profile.h"
#include "readout_cells.h"
#include "test_support.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include <memory>

namespace {
using testsupport::makeWindow;
using testsupport::showWindow;

constexpr int kW = 255;      // CxSize of these tests
using testsupport::rgb;
QRect cell(int item) { return testsupport::readoutCell(item, kW); }

struct PracticeTest : testing::Test {
    void SetUp() override { window = open(Settings()); }
    std::unique_ptr<MainWindow> open(Settings settings)
    {
        settings.extraWidth = kW;
        auto w = makeWindow(settings);
        EXPECT_TRUE(showWindow(*w));
        paint(*w);
        return w;
    }
    static void paint(MainWindow& w)
    {
        QApplication::processEvents();
        w.clientArea()->repaint();
    }
    QImage image() const { return window->clientArea()->image().copy(); }
    bool cellBlank(int item) const
    {
        const QImage& im = window->clientArea()->image();
        const QRect r = cell(item);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (rgb(im.pixel(x, y)) != rgb(colours::kReadoutBackground))
                    return false;
        return true;
    }
    // Every cell but the focused one (its box) is blank, or none is.
    void expectFigures(bool shown, const char* when) const
    {
        for (int item = 1; item <= 16; ++item) {
            if (item != window->model().focusedItem()) {
                EXPECT_EQ(cellBlank(item), !shown) << when << ", item " << item;
            }
        }
    }
    // Where two images differ, it is inside a readout cell.
    static void expectOnlyCellsDiffer(const QImage& a, const QImage& b)
    {
        ASSERT_EQ(a.size(), b.size());
        int inCells = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                bool inCell = false;
                for (int item = 1; item <= 16 && !inCell; ++item)
                    inCell = cell(item).contains(x, y);
                ASSERT_TRUE(inCell) << "pixel " << x << "," << y << " changed outside the readout cells";
                ++inCells;
            }
        EXPECT_GT(inCells, 0);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(PracticeTest, ReadoutSwitchHidesTheFiguresAndNothingElse)
{
    Actions& a = window->actions();
    EXPECT_TRUE(a.readout->isCheckable());
    EXPECT_TRUE(a.readout->isChecked()) << "on by default";
    const QImage shown = image();
    expectFigures(true, "at the start");

    a.readout->trigger();
    EXPECT_TRUE(window->model().figuresHidden());
    paint(*window);
    expectFigures(false, "switched off");
    expectOnlyCellsDiffer(shown, image());

    // Moves paint only what moved: the cells must stay blank all the same, and an index that
    // leaves the stator still shows its dashes (they are no figures).
    window->model().setPosition(Part::Cursor, calc::kHome + 400000);
    paint(*window);
    expectFigures(false, "after a cursor move");
    window->model().setPosition(Part::Slide, calc::kHome - 900000);
    paint(*window);
    const int32_t slide = window->model().slidePosition();
    ASSERT_FALSE(calc::rightIndexAvailable(slide));
    for (int item = 1; item <= 16; ++item) {
        const bool dashes = (item <= 4 && !calc::leftIndexAvailable(slide)) ||
                            (item >= 13 && !calc::rightIndexAvailable(slide));
        if (item != window->model().focusedItem()) {
            EXPECT_EQ(cellBlank(item), !dashes) << "after a slide move, item " << item;
        }
    }

    a.readout->trigger();
    paint(*window);
    // Back on, the face is exactly what a window that never hid its figures paints there.
    Settings same;
    same.rule = window->model().state();
    auto fresh = open(same);
    EXPECT_EQ(image(), fresh->clientArea()->image());
}

TEST_F(PracticeTest, TheSwitchIsStoredUnderItsOwnKey)
{
    int changes = 0;  // each one saved a moment later
    QObject::connect(window.get(), &MainWindow::settingsChanged, [&changes] { ++changes; });
    window->actions().readout->trigger();
    EXPECT_FALSE(window->settings().readout);
    EXPECT_EQ(changes, 1);
    Profile profile("Orbane");
    ASSERT_TRUE(writeSettings(window->settings(), profile).isEmpty());
    QSettings file(testsupport::settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Velmo/Readout").toString(), "0");
    EXPECT_EQ(file.value("Velmo/ScaleRev").toString(), "257") << "the other keys as before";

    const Settings back = readSettings(Profile("Orbane"));
    EXPECT_FALSE(back.readout);
    auto again = open(back);
    EXPECT_FALSE(again->actions().readout->isChecked());
    EXPECT_TRUE(again->model().figuresHidden());
}

// The answer typed into the field, then Enter.
void answerWith(PracticeController& practice, const QString& text)
{
    QLineEdit* field = practice.panel()->answer;
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(PracticeTest, RightAndWrongAnswersGetTheirVerdicts)
{
    PracticeController& practice = window->practice();
    practice.seed(7);
    QStringList said;  // what a screen reader is told
    QObject::connect(&practice, &PracticeController::said, [&said](const QString& s) { said << s; });
    window->actions().practice->trigger();
    PracticePanel* panel = practice.panel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    EXPECT_EQ(panel->problem->accessibleName(), "Problem");
    EXPECT_EQ(panel->answer->accessibleName(), "Answer");
    EXPECT_EQ(panel->verdict->accessibleName(), "Verdict");
    EXPECT_TRUE(panel->problem->text().endsWith(" = ?")) << panel->problem->text().toStdString();
    EXPECT_TRUE(panel->problem->text().startsWith(practice.problem().shown));
    // Named for its part, a label still lets a screen reader read what it shows.
    EXPECT_EQ(panel->problem->accessibleDescription(), panel->problem->text());
    EXPECT_EQ(said, QStringList{panel->problem->text()});

    // Read off the rule to three figures: right.
    const calc::Problem first = practice.problem();
    answerWith(practice, QString::number(first.answer, 'g', 3));
    EXPECT_TRUE(panel->verdict->text().startsWith("Right")) << panel->verdict->text().toStdString();
    EXPECT_TRUE(panel->verdict->text().contains(QString::number(first.answer, 'g', 6)));
    EXPECT_EQ(panel->verdict->accessibleDescription(), panel->verdict->text());
    EXPECT_EQ(said.last(), panel->verdict->text());

    // Enter again poses the next problem; its digits with the point one place off: wrong.
    QTest::keyClick(panel->answer, Qt::Key_Return);
    const calc::Problem second = practice.problem();
    EXPECT_TRUE(panel->verdict->text().isEmpty());
    answerWith(practice, QString::number(second.answer * 10, 'g', 4));
    EXPECT_TRUE(panel->verdict->text().startsWith("Not quite")) << panel->verdict->text().toStdString();
    EXPECT_TRUE(panel->verdict->text().contains(QString::number(second.answer, 'g', 6)));

    // Not a number, or a number that reads two ways: told so, and not counted.
    practice.newProblem();
    answerWith(practice, "abc");
    EXPECT_FALSE(panel->verdict->text().startsWith("Right"));
    EXPECT_FALSE(panel->verdict->text().startsWith("Not quite"));
    answerWith(practice, "1,225");
    EXPECT_EQ(panel->verdict->text(), Messages::ambiguousNumber("1,225"));

    EXPECT_EQ(practice.sessionTally(), (calc::Tally{1, 2}));
    calc::Tally all;
    for (const calc::Tally& t : practice.tally()) {
        all.right += t.right;
        all.tried += t.tried;
    }
    EXPECT_EQ(all, (calc::Tally{1, 2}));
    EXPECT_TRUE(panel->tally->text().contains("1/2"));

    // Show how is offered for the very problem.
    QString asked;
    QObject::connect(&practice, &PracticeController::showHowRequested, [&asked](const QString& e) { asked = e; });
    window->demonstration().setTiming(1, 0);
    panel->showHow->click();
    EXPECT_EQ(asked, practice.problem().expression);
    // The window hands it to Show how, which plans the same problem.
    EXPECT_FALSE(window->demonstration().demonstration().steps.empty());
}

TEST_F(PracticeTest, OnlyTheTickedKindsAreAsked)
{
    PracticeController& practice = window->practice();
    for (QCheckBox* kind : practice.panel()->kinds)
        kind->setChecked(false);
    practice.panel()->kinds[static_cast<int>(calc::PracticeKind::Logarithm)]->setChecked(true);
    practice.open();
    for (int i = 0; i < 20; ++i) {
        practice.newProblem();
        EXPECT_EQ(practice.problem().kind, calc::PracticeKind::Logarithm);
    }
}

// Every third drill read right brings one more scale into the drills, and the learner is told.
TEST_F(PracticeTest, ADrillReadRightBringsTheNextScale)
{
    Settings settings;
    settings.practiceTally[static_cast<std::size_t>(calc::PracticeKind::ReadScale)] = {2, 2};
    auto w = open(settings);
    PracticeController& practice = w->practice();
    for (QCheckBox* kind : practice.panel()->kinds)
        kind->setChecked(kind == practice.panel()->kinds[static_cast<int>(calc::PracticeKind::ReadScale)]);
    QStringList said;
    QObject::connect(&practice, &PracticeController::said, [&said](const QString& s) { said << s; });
    practice.open();
    ASSERT_EQ(practice.problem().shown, "D");
    answerWith(practice, QString::number(practice.problem().answer, 'f', 3));
    EXPECT_TRUE(practice.panel()->verdict->text().contains("From now on the drill asks for A too."))
        << practice.panel()->verdict->text().toStdString();
    EXPECT_TRUE(said.contains("From now on the drill asks for A too."));
}

// A reading drill sets the rule itself, frames the scale asked for and judges the reading where
// it put the hairline.
TEST_F(PracticeTest, TheReadingDrillSetsTheRuleAndJudgesTheReadingThere)
{
    PracticeController& practice = window->practice();
    practice.seed(3);
    for (QCheckBox* kind : practice.panel()->kinds)
        kind->setChecked(false);
    practice.panel()->kinds[static_cast<int>(calc::PracticeKind::ReadScale)]->setChecked(true);
    window->model().setPosition(Part::Slide, 1000000);
    practice.open();
    const calc::Problem drill = practice.problem();
    ASSERT_EQ(drill.kind, calc::PracticeKind::ReadScale);
    EXPECT_EQ(drill.shown, "D") << "a new learner reads D first";
    EXPECT_EQ(practice.panel()->problem->text(), "Read D under the hairline");
    EXPECT_FALSE(practice.panel()->showHow->isEnabled());
    EXPECT_EQ(window->model().slidePosition(), calc::kHome);
    EXPECT_EQ(window->model().cursorPosition(), drill.rule.cursorPos);
    EXPECT_EQ(window->model().focusedItem(), calc::kHairlineD);
    EXPECT_TRUE(window->model().figuresHidden());

    // Judged where the drill put the hairline: moved elsewhere, it reads no answer for the learner.
    const double elsewhere = drill.answer < 5 ? 7.5 : 2.5;
    window->model().setPosition(Part::Cursor, static_cast<int32_t>(std::lround(std::log10(elsewhere) * calc::kDecade)));
    answerWith(practice, QString::number(elsewhere));
    EXPECT_TRUE(practice.panel()->verdict->text().startsWith("Not quite")) << practice.panel()->verdict->text().toStdString();
    answerWith(practice, QString::number(drill.answer, 'f', 3));
    EXPECT_TRUE(practice.panel()->verdict->text().startsWith("Right: D = ")) << practice.panel()->verdict->text().toStdString();
    EXPECT_EQ(practice.tally()[static_cast<int>(calc::PracticeKind::ReadScale)], (calc::Tally{0, 1})) << "the first answer counts";

    // Undo brings back the rule as the learner had it before the drill.
    window->actions().undo->trigger();
    EXPECT_EQ(window->model().slidePosition(), 1000000);
}

TEST_F(PracticeTest, TheReadoutIsHiddenWhilePractising)
{
    const QImage before = image();
    window->practice().open();
    EXPECT_TRUE(window->model().figuresHidden());
    paint(*window);
    expectFigures(false, "practising");
    EXPECT_TRUE(window->actions().readout->isChecked()) << "the switch itself is left as it was";

    window->practice().panel()->close();
    EXPECT_FALSE(window->model().figuresHidden());
    paint(*window);
    expectFigures(true, "after practice");
    EXPECT_EQ(image(), before);
}

// A miss may be corrected and tried again, counted once; Enter on the same answer goes on. An
// answer after Show how of the problem is not counted. A problem left unanswered stays.
TEST_F(PracticeTest, AMissCanBeTriedAgainAndShownAnswersAreNotCounted)
{
    PracticeController& practice = window->practice();
    practice.seed(5);
    for (int i = 0; i < calc::kPracticeKindCount; ++i)
        practice.panel()->kinds[i]->setChecked(i == int(calc::PracticeKind::Multiply));
    practice.open();
    PracticePanel* panel = practice.panel();
    const calc::Problem first = practice.problem();
    answerWith(practice, QString::number(first.answer * 100, 'g', 4));
    EXPECT_TRUE(panel->verdict->text().contains("decimal point")) << panel->verdict->text().toStdString();
    answerWith(practice, QString::number(first.answer, 'g', 4));
    EXPECT_EQ(practice.problem().expression, first.expression) << "a corrected answer is a try again";
    EXPECT_TRUE(panel->verdict->text().startsWith("Right")) << panel->verdict->text().toStdString();
    EXPECT_EQ(practice.sessionTally(), (calc::Tally{0, 1})) << "the first answer counts";

    practice.newProblem();
    const calc::Problem second = practice.problem();
    answerWith(practice, "1e9");
    QTest::keyClick(panel->answer, Qt::Key_Return);  // the same answer again: on to the next
    EXPECT_NE(practice.problem().expression, second.expression);
    EXPECT_EQ(practice.sessionTally(), (calc::Tally{0, 2}));

    window->demonstration().setTiming(1, 0);
    panel->showHow->click();
    window->demonstration().stop();
    answerWith(practice, QString::number(practice.problem().answer, 'g', 4));
    EXPECT_TRUE(panel->verdict->text().contains("Not counted")) << panel->verdict->text().toStdString();
    EXPECT_EQ(practice.sessionTally(), (calc::Tally{0, 2}));

    practice.newProblem();
    const calc::Problem unanswered = practice.problem();
    panel->close();
    practice.open();
    EXPECT_EQ(practice.problem().expression, unanswered.expression);
    // So is one missed and not tried again.
    answerWith(practice, "1e9");
    panel->close();
    practice.open();
    EXPECT_EQ(practice.problem().expression, unanswered.expression);

    // Show how closed with Escape gives the keys back to the answer; practice stays open.
    panel->showHow->setFocus();  // as a click leaves it
    panel->showHow->click();
    window->demonstration().stop();
    QWidget* shownHow = window->demonstration().panel();
    ASSERT_TRUE(shownHow->isVisible());
    QTest::keyClick(shownHow, Qt::Key_Escape);
    EXPECT_FALSE(shownHow->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->focusWidget(), panel->answer);
}

// The difficulty and the tolerance chosen are kept for the next run; values past the choices in a
// hand-edited file are the nearest choice.
TEST_F(PracticeTest, TheChoicesAreKeptForTheNextRun)
{
    PracticePanel* panel = window->practice().panel();
    int changes = 0;
    QObject::connect(window.get(), &MainWindow::settingsChanged, [&changes] { ++changes; });
    window->practice().open();
    panel->difficulty->setCurrentIndex(1);
    emit panel->difficulty->activated(1);
    panel->tolerance->setCurrentIndex(2);
    emit panel->tolerance->activated(2);
    EXPECT_EQ(changes, 2);
    Profile profile("Orbane");
    ASSERT_TRUE(writeSettings(window->settings(), profile).isEmpty());
    auto next = open(readSettings(Profile("Orbane")));
    EXPECT_EQ(next->practice().panel()->difficulty->currentIndex(), 1);
    EXPECT_EQ(next->practice().panel()->tolerance->currentIndex(), 2);

    QSettings file(testsupport::settingsFile(), QSettings::IniFormat);
    file.setValue("Practice/Difficulty", "7");
    file.setValue("Practice/Tolerance", "-3");
    file.sync();
    const Settings read = readSettings(Profile("Orbane"));
    EXPECT_EQ(read.practiceDifficulty, calc::Difficulty::TwoFigures);
    EXPECT_EQ(read.practiceTolerance, calc::Tolerance::Fine);
}

// The first start, from an empty store, points to Show how and practice in the status line; the
// starts after it do not.
TEST_F(PracticeTest, TheFirstStartPointsToShowHowAndPractice)
{
    QFile::remove(testsupport::settingsFile());
    auto first = open(readSettings(Profile("Orbane")));
    EXPECT_TRUE(first->statusLine().text().contains("F2")) << first->statusLine().text().toStdString();
    EXPECT_TRUE(first->statusLine().text().contains("F3"));
    Profile profile("Orbane");
    ASSERT_TRUE(writeSettings(first->settings(), profile).isEmpty());
    auto second = open(readSettings(Profile("Orbane")));
    EXPECT_FALSE(second->statusLine().text().contains("F2"));
}

// A language switched while the panel shows a verdict turns the verdict and the tally too.
TEST_F(PracticeTest, TheVerdictAndTallyFollowTheLanguage)
{
    PracticeController& practice = window->practice();
    practice.open();
    answerWith(practice, QString::number(practice.problem().answer, 'g', 4));
    const QString verdict = practice.panel()->verdict->text(), tally = practice.panel()->tally->text();
    window->languages().setLanguage(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_NE(practice.panel()->verdict->text(), verdict);
    EXPECT_TRUE(practice.panel()->verdict->text().startsWith(QString::fromUtf8("正解")));
    EXPECT_NE(practice.panel()->tally->text(), tally);
    window->languages().setLanguage(Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(practice.panel()->verdict->text(), verdict);
}

TEST_F(PracticeTest, TheTallyIsKeptInItsOwnSection)
{
    PracticeController& practice = window->practice();
    practice.seed(11);
    practice.open();
    int changes = 0;  // each one saved a moment later
    QObject::connect(window.get(), &MainWindow::settingsChanged, [&changes] { ++changes; });
    for (int i = 0; i < 3; ++i) {
        answerWith(practice, QString::number(practice.problem().answer, 'g', 4));
        practice.newProblem();
    }
    EXPECT_EQ(changes, 3);
    const PracticeTally kept = window->settings().practiceTally;
    Profile profile("Orbane");
    ASSERT_TRUE(writeSettings(window->settings(), profile).isEmpty());
    EXPECT_EQ(readSettings(Profile("Orbane")).practiceTally, kept);

    QSettings file(testsupport::settingsFile(), QSettings::IniFormat);
    file.beginGroup("Practice");
    // A key for each kind, and the two choices.
    EXPECT_EQ(file.childKeys().size(), calc::kPracticeKindCount + 2);
    int tried = 0;
    for (const QString& key : file.childKeys())
        tried += calc::parseTally(file.value(key).toString()).tried;
    EXPECT_EQ(tried, 3);
    file.endGroup();
    EXPECT_EQ(file.value("Velmo/NumFoucs").toString(), "11") << "the other keys as before";

    // A new session starts its own count from nothing and adds to the kept one.
    auto next = open(readSettings(Profile("Orbane")));
    EXPECT_EQ(next->practice().sessionTally(), calc::Tally{});
    EXPECT_EQ(next->practice().tally(), kept);
}

TEST_F(PracticeTest, TheTallyKeepsEachKindOnOneLine)
{
    Settings settings;
    settings.practiceTally[static_cast<std::size_t>(calc::PracticeKind::Reciprocal)] = {1, 12};
    auto w = open(settings);
    const QString text = w->practice().panel()->tally->text();
    const int start = text.indexOf(u'1'), end = text.indexOf(u'2', text.indexOf(u'/', start + 2)) + 1;
    ASSERT_GT(start, 0) << text.toStdString();
    ASSERT_GT(end, start) << text.toStdString();
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    lines.setPosition(start);
    const int breakAt = lines.toNextBoundary();
    EXPECT_TRUE(breakAt < 0 || breakAt >= end) << "a line may break inside " << text.mid(start, end - start).toStdString();
}

}  // namespace
