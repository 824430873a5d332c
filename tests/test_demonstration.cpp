// Show how through a real window: the panel, the moves the model makes, the sentences, the one
// undo point and the ways a demonstration stops.

#include "calc/conversions.h"
#include "calc/number_format.h"
#include "calc/scale_demonstration.h"
#include "controllers/actions.h"
#include "controllers/demonstration_controller.h"
#include "controllers/demonstration_words.h"
#include "controllers/language_controller.h"
#include "controllers/practice_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {
using calc::Refusal;

// A reading as the readout cell shows it.
QString shown(const MainWindow& w, int item)
{
    return calc::format(w.model().readings()[item],
                        calc::itemFormat(item, w.model().slideRev(), w.model().conversionCode()).shown);
}

// Runs the event loop until `done` or a few seconds have passed.
template <typename Done>
bool waitFor(Done done, int ms = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct DemonstrationTest : testing::Test {
    void SetUp() override
    {
        w = testsupport::makeWindow();
        ASSERT_TRUE(testsupport::showWindow(*w));
        show().setTiming(10, 0);
    }
    DemonstrationController& show() { return w->demonstration(); }
    // Shows and plays `expression` to its end.
    void played(const QString& expression)
    {
        show().showAndPlay(expression);
        ASSERT_TRUE(waitFor([&] { return !show().isPlaying() && !show().isMoving(); })) << expression.toStdString();
    }
    QStringList stepTexts()
    {
        QStringList texts;
        auto* list = show().panel()->findChild<QListWidget*>(QStringLiteral("steps"));
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

TEST_F(DemonstrationTest, F2OpensThePanelFromTheOperationMenu)
{
    QAction* showHow = w->actions().showHow;
    EXPECT_EQ(showHow->shortcut(), QKeySequence(Qt::Key_F2));
    const QList<QAction*> operation = w->menuBar()->actions().first()->menu()->actions();
    EXPECT_TRUE(operation.contains(showHow));
    EXPECT_FALSE(show().panel()->isVisible());
    showHow->trigger();
    EXPECT_TRUE(show().panel()->isVisible());
    EXPECT_FALSE(show().panel()->isModal());
    EXPECT_EQ(show().expressionField()->accessibleName(), "Expression");
    EXPECT_EQ(show().panel()->focusWidget(), show().expressionField());
}

// Neither panel covers the scales: each stands under the rule, else over it, else (room on
// neither side: a small screen, a large scale) at the screen's foot, shortened where it can be.
TEST_F(DemonstrationTest, ThePanelsLeaveTheScalesInSight)
{
    const QRect screen = w->screen()->availableGeometry();
    const int height = w->frameGeometry().height();
    enum Side { Under, Over, Foot };
    const struct {
        int top;
        Side side;
    } cases[] = {
        {screen.top(), Under},
        {screen.bottom() + 1 - height, Over},
        {screen.top() + (screen.height() - height) / 2, Foot},
    };
    for (const auto& c : cases) {
        // The window as tall as measured: without the overview strip, which practice would show.
        Settings noStrip;
        noStrip.overviewStrip = false;
        auto window = testsupport::makeWindow(noStrip);
        window->move(screen.left(), c.top);
        ASSERT_TRUE(testsupport::showWindow(*window));
        const QRect frame = window->frameGeometry();
        window->demonstration().open();
        window->practice().open();
        // Side by side, where the screen has room for both.
        const QRect shownHow = window->demonstration().panel()->frameGeometry();
        const QRect practice = window->practice().panel()->frameGeometry();
        if (shownHow.width() + practice.width() <= screen.width()) {
            EXPECT_FALSE(shownHow.intersects(practice)) << "by a window at " << c.top;
        }
        for (const QWidget* shown : {window->demonstration().panel(), static_cast<QWidget*>(window->practice().panel())}) {
            const QRect panel = shown->frameGeometry();
            const std::string which = shown->objectName().toStdString() + " by a window at " + std::to_string(c.top);
            EXPECT_TRUE(screen.contains(panel)) << which;
            switch (c.side) {
            // Against the rule's window, neither over it nor a pixel apart.
            case Under: EXPECT_EQ(panel.top(), frame.bottom() + 1) << which; break;
            case Over: EXPECT_EQ(panel.bottom() + 1, frame.top()) << which; break;
            case Foot: {
                ASSERT_LT(frame.top() - screen.top(), shown->sizeHint().height()) << "room over the rule: " << which;
                ASSERT_LT(screen.bottom() - frame.bottom(), shown->sizeHint().height()) << "room under the rule: " << which;
                const QWidget* face = window->clientArea();
                EXPECT_GT(panel.top(), face->mapToGlobal(QPoint(0, 0)).y() + face->height() / 2) << which;
                EXPECT_EQ(panel.bottom(), screen.bottom()) << which;
                break;
            }
            }
        }
    }
}

TEST_F(DemonstrationTest, AProductEndsAsAPersonLeavesTheRuleAndOneUndoPutsItBack)
{
    w->model().setFocusedItem(12);  // somewhere else than the answer
    played("2.5*3.2");
    ASSERT_EQ(show().currentStep(), static_cast<int>(show().demonstration().steps.size()) - 1);
    EXPECT_EQ(shown(*w, 3), "2.50000");   // the slide's left index over D 2.5
    EXPECT_EQ(shown(*w, 10), "3.20000");  // the hairline over C 3.2
    EXPECT_EQ(w->model().focusedItem(), 11);
    EXPECT_EQ(shown(*w, 11), "8.00000");
    EXPECT_EQ(w->statusLine().text(), "Read 8.00 on D: 8.00");
    EXPECT_EQ(show().sentence(), "Read 8.00 on D: 8.00");

    w->rule().undo();  // Ctrl+Z
    EXPECT_EQ(w->model().slidePosition(), calc::kHome);
    EXPECT_EQ(w->model().cursorPosition(), calc::kHome);
    EXPECT_EQ(w->model().focusedItem(), 12);
    w->rule().undo();  // and again: the demonstration's end
    EXPECT_EQ(shown(*w, 11), "8.00000");
    EXPECT_EQ(w->model().focusedItem(), 11);
}

TEST_F(DemonstrationTest, EachKindEndsWithTheAnswerInTheFocusedReading)
{
    struct Case {
        const char* expression;
        int item;  // the focused reading at the end
        const char* reading;
        Face face;
    };
    const Case cases[] = {
        {"8.4/2.1", 15, "4.00000", Face::Front},  // D at the index
        {"sqrt(2)", 11, "1.41421", Face::Front},
        {"1.5*8", 11, "1.20000", Face::Front},  // set with the right index, read under the hairline
        {"sin 30", 15, "5.00000", Face::Back},
        {"log 200", 8, ".301030", Face::EndForEnd},
    };
    for (const Case& c : cases) {
        w->model().initialize();
        played(c.expression);
        EXPECT_EQ(w->model().face(), c.face) << c.expression;
        EXPECT_EQ(w->model().focusedItem(), c.item) << c.expression;
        EXPECT_EQ(shown(*w, w->model().focusedItem()), c.reading) << c.expression;
        // Turned and moved, one undo brings the front face and both parts home.
        w->rule().undo();
        EXPECT_EQ(w->model().face(), Face::Front) << c.expression;
        EXPECT_EQ(w->model().slidePosition(), calc::kHome) << c.expression;
        EXPECT_EQ(w->model().cursorPosition(), calc::kHome) << c.expression;
    }
}

TEST_F(DemonstrationTest, ARefusedExpressionMovesNothingAndSaysOneSentence)
{
    w->model().setPosition(Part::Cursor, 1'000'000);
    w->model().recordUndoPoint(Part::Cursor);
    w->model().setConversion(calc::kConversions[0].code);  // a conversion in force stays too
    const RuleSettings before = w->model().state();
    ASSERT_NE(before.conversion, 0);
    for (const char* text : {"2+3", "a*2", "log 0", ""}) {
        show().showAndPlay(text);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->model().state(), before) << text;
        EXPECT_FALSE(w->model().undoesWholeRule()) << text;
        EXPECT_TRUE(stepTexts().isEmpty()) << text;
        const QString said = DemonstrationWords::refusal(calc::planDemonstration(QString(text), {}).refusal);
        EXPECT_FALSE(said.isEmpty());
        EXPECT_EQ(show().sentence(), said) << text;
        EXPECT_EQ(w->statusLine().text(), said) << text;
        EXPECT_FALSE(show().isPlaying());
    }
}

// Enter shows the plan and plays it from the estimate, which stands its pause before the rule
// moves on: said, and not cut short by the next step's sentence.
TEST_F(DemonstrationTest, EnterPlaysFromTheEstimateAfterItsPause)
{
    QStringList said;
    QObject::connect(&show(), &DemonstrationController::said, [&said](const QString& s) { said << s; });
    show().setTiming(10, 10'000);
    show().open();
    show().expressionField()->setText("2.5*3.2");
    QTest::keyClick(show().expressionField(), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_TRUE(show().isPlaying());
    EXPECT_EQ(show().currentStep(), 0);
    EXPECT_EQ(w->model().slidePosition(), calc::kHome);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.last().startsWith("Each number rounded") || said.join(u' ').contains("Estimate: 2.5 × 3.2"))
        << said.join(u'|').toStdString();
    EXPECT_FALSE(said.join(u' ').contains("Set the left index")) << said.join(u'|').toStdString();
    show().stop();
}

TEST_F(DemonstrationTest, EscapeStopsMidwayAndNextGoesOn)
{
    show().setTiming(10'000, 0);
    show().showAndPlay("2.5*3.2");
    // The estimate moves nothing; the second step moves the slide.
    ASSERT_TRUE(waitFor([&] { return show().currentStep() == 1 && w->model().slidePosition() != calc::kHome; }));
    EXPECT_TRUE(w->actions().stopShowing->isEnabled());
    QTest::keyClick(show().expressionField(), Qt::Key_Escape);
    EXPECT_FALSE(show().isPlaying());
    EXPECT_FALSE(show().isMoving());
    EXPECT_FALSE(w->actions().stopShowing->isEnabled());
    const int32_t stoppedAt = w->model().slidePosition();
    const int32_t target = show().demonstration().steps[1].position;
    EXPECT_NE(stoppedAt, target);
    QTest::qWait(50);
    EXPECT_EQ(w->model().slidePosition(), stoppedAt);
    EXPECT_EQ(show().currentStep(), 1);
    EXPECT_TRUE(show().panel()->isVisible());

    show().setTiming(10, 0);
    show().next();  // the stopped move to its end
    ASSERT_TRUE(waitFor([&] { return !show().isMoving(); }));
    EXPECT_EQ(w->model().slidePosition(), target);
    EXPECT_EQ(show().currentStep(), 1);
    show().back();
    ASSERT_TRUE(waitFor([&] { return !show().isMoving(); }));
    EXPECT_EQ(show().currentStep(), 0);
    EXPECT_EQ(w->model().slidePosition(), calc::kHome);
    QTest::keyClick(show().expressionField(), Qt::Key_Escape);  // nothing runs: the panel closes
    EXPECT_FALSE(show().panel()->isVisible());
}

TEST_F(DemonstrationTest, TheRuleTakenInHandStopsIt)
{
    show().setTiming(10'000, 0);
    show().showAndPlay("2.5*3.2");
    ASSERT_TRUE(waitFor([&] { return show().isMoving(); }));
    w->model().setPosition(Part::Cursor, 2'000'000);  // a bar dragged
    EXPECT_FALSE(show().isPlaying());
    EXPECT_FALSE(show().isMoving());
    const RuleSettings held = w->model().state();
    QTest::qWait(50);
    EXPECT_EQ(w->model().state(), held);
}

TEST_F(DemonstrationTest, StepsAreWrittenFromTheirKindAndNumbers)
{
    struct Case {
        const char* expression;
        QStringList steps;
    };
    const Case cases[] = {
        {"2.5*3.2",
         {"Estimate: 2.5 × 3.2 ≈ 3 × 3 = 9", "Set the left index of C over 2.5 on D", "Move the hairline over 3.2 on C",
          "Read 8.00 on D: 8.00"}},
        {"25*320",
         {"Estimate: 25 × 320 ≈ 30 × 300 = 9000", "Set the left index of C over 2.5 on D",
          "Move the hairline over 3.2 on C", "Read 8.00 on D: 8000"}},
        {"1.5*8",
         {"Estimate: 1.5 × 8 ≈ 2 × 8 = 16", "Set the right index of C over 8 on D", "Move the hairline over 1.5 on C",
          "Read 1.20 on D: 12.0"}},
        {"√20", {"Estimate: √20 ≈ 4.5", "Move the hairline over 20 on the right half of A", "Read 4.47 on D: 4.47"}},
        {"log 200",
         {"Estimate: log 200 = 2 + log 2", "Turn the slide end for end", "Move the hairline over 2 on D",
          "Read 0.301 on L: 2 + 0.301 = 2.301"}},
        // Powers of ten as a person writes them, never more figures than the rule gives.
        {"23400*56700",
         {"Estimate: 23400 × 56700 ≈ 20000 × 60000 = 1.2 × 10⁹", "Set the right index of C over 5.67 on D",
          "Move the hairline over 2.34 on C", "Read 1.33 on D: 1.33 × 10⁹"}},
        {"0.00234*0.000567",
         {"Estimate: 0.00234 × 0.000567 ≈ 0.002 × 0.0006 = 1.2 × 10⁻⁶", "Set the right index of C over 5.67 on D",
          "Move the hairline over 2.34 on C", "Read 1.33 on D: 1.33 × 10⁻⁶"}},
    };
    for (const Case& c : cases) {
        w->model().initialize();
        show().showAndPlay(c.expression);
        show().stop();
        EXPECT_EQ(stepTexts(), c.steps) << c.expression;
    }
}

// A turn is worded from the face the slide shows: after a logarithm (end for end) the back face
// is already up for a sine.
TEST_F(DemonstrationTest, ATurnIsWordedFromTheFaceItStartsFrom)
{
    const struct {
        Face from;
        const char* expression;
        const char* turn;
    } cases[] = {
        {Face::EndForEnd, "sin 35", "Turn the slide end for end, its back face still up"},
        {Face::Back, "log 2", "Turn the slide end for end, its back face still up"},
        {Face::Front, "sin 35", "Turn the slide over to its back face"},
        {Face::Front, "log 2", "Turn the slide end for end"},
        {Face::EndForEnd, "2*3", "Turn the slide to its front face"},
    };
    for (const auto& c : cases) {
        w->model().initialize();
        w->model().setFace(c.from);
        show().showAndPlay(c.expression);
        show().stop();
        const QStringList steps = stepTexts();
        ASSERT_GE(steps.size(), 2) << c.expression;
        EXPECT_EQ(steps[1], QString::fromUtf8(c.turn)) << c.expression;
    }
}

// Every move says why it is done so, under the step and for a screen reader: the index, the
// half of A, the third of K, where the point goes.
TEST_F(DemonstrationTest, EachMoveSaysWhy)
{
    const struct {
        const char* expression;
        std::vector<const char*> reasons;  // each found in the reason of a step, in this order
    } cases[] = {
        {"3.7*4.8", {"3.7 × 4.8 passes 10, so the right index", "adds lengths", "about 20, places the point: 17.8"}},
        {"√45", {"45 has 2 figures before its point, an even number: the right half of A", "places the point: 6.71"}},
        {"∛270", {"270 has 3 figures before its point", "right third of K", "places the point: 6.46"}},
        {"0.0045*720", {"so the right index", "about 3.5, places the point: 3.24"}},
        {"log 200", {"End for end, L reads", "200 has 3 figures before its point, so the characteristic is 2"}},
    };
    QStringList said;
    QObject::connect(&show(), &DemonstrationController::said, [&said](const QString& s) { said << s; });
    for (const auto& c : cases) {
        w->model().initialize();
        said.clear();
        show().setTiming(0, 0);
        show().showAndPlay(c.expression);
        show().stop();
        const calc::Demonstration& plan = show().demonstration();
        for (std::size_t i = 1; i < plan.steps.size(); ++i)
            show().next();
        QStringList reasons;
        for (std::size_t i = 0; i < plan.steps.size(); ++i) {
            const QString why = DemonstrationWords::reason(plan, i);
            if (plan.steps[i].kind != calc::StepKind::Estimate && plan.steps[i].kind != calc::StepKind::SlideHome) {
                EXPECT_FALSE(why.isEmpty()) << c.expression << " step " << i;
            }
            reasons << why;
        }
        qsizetype at = 0;
        for (const char* expected : c.reasons) {
            while (at < reasons.size() && !reasons[at].contains(QString::fromUtf8(expected)))
                ++at;
            EXPECT_LT(at, reasons.size()) << c.expression << ": no reason says \"" << expected << "\" in order; they are:\n"
                                          << reasons.join('\n').toStdString();
        }
        // Played to the end: the last reason stands under the last step and was said after it.
        const QLabel* shownReason = show().panel()->findChild<QLabel*>(QStringLiteral("reason"));
        ASSERT_NE(shownReason, nullptr);
        EXPECT_EQ(shownReason->text(), reasons.last());
        EXPECT_TRUE(said.contains(reasons.last())) << c.expression;
    }
    // In Japanese too.
    w->model().initialize();
    w->languages().setLanguage(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    show().showAndPlay("3.7*4.8");
    show().stop();
    const QString why = DemonstrationWords::reason(show().demonstration(), 1);
    EXPECT_TRUE(why.contains(QString::fromUtf8("右指標"))) << why.toStdString();
    w->languages().setLanguage(Language::English);
}

TEST_F(DemonstrationTest, EveryRefusalHasItsOwnSentence)
{
    QStringList sentences;
    for (Refusal r : {Refusal::Empty, Refusal::NotAnExpression, Refusal::NeedsLogLog, Refusal::AddsOrSubtracts,
                      Refusal::Combined,
                      Refusal::JustANumber, Refusal::NotPositive, Refusal::OutsideScales, Refusal::AngleOutsideRange,
                      Refusal::TooManyFactors,
                      Refusal::NoOrderFound}) {
        const QString said = DemonstrationWords::refusal(r);
        EXPECT_FALSE(said.isEmpty());
        EXPECT_FALSE(sentences.contains(said));
        sentences << said;
    }
}

TEST_F(DemonstrationTest, ThePanelAndItsSentencesFollowTheLanguage)
{
    show().showAndPlay("2.5*3.2");
    show().stop();
    const QStringList english = stepTexts();
    w->languages().setLanguage(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList japanese = stepTexts();
    ASSERT_EQ(japanese.size(), english.size());
    for (int i = 1; i < japanese.size(); ++i)
        EXPECT_NE(japanese[i], english[i]) << i;
    EXPECT_EQ(show().sentence(), japanese[show().currentStep()]);
    EXPECT_NE(show().panel()->windowTitle(), "Show how");
    w->languages().setLanguage(Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Your turn: each move waits for the learner, who hears where to go when a setting rests off it,
// "Right" within half a graduation (the rule then set exactly), and may have a move made instead.
TEST_F(DemonstrationTest, YourTurnWaitsForEachMoveAndJudgesIt)
{
    QStringList said;
    QObject::connect(&show(), &DemonstrationController::said, [&said](const QString& s) { said << s; });
    show().setTiming(0, 0);
    show().setHintDelay(0);
    show().setYourTurn(true);
    show().open();
    show().expressionField()->setText("3.7*4.8");
    QTest::keyClick(show().expressionField(), Qt::Key_Return);
    const calc::Demonstration& plan = show().demonstration();
    ASSERT_EQ(plan.steps.size(), 4u);
    EXPECT_FALSE(show().isPlaying());
    EXPECT_FALSE(show().isWaiting()) << "the estimate is no move";
    EXPECT_TRUE(w->model().learnerModeActive()) << "the overview strip shows";
    EXPECT_EQ(w->model().slidePosition(), calc::kHome);

    show().next();
    const calc::DemonstrationStep& index = plan.steps[1];
    ASSERT_EQ(index.part, calc::MovePart::Slide);
    ASSERT_TRUE(show().isWaiting());
    EXPECT_EQ(w->model().slidePosition(), calc::kHome) << "nothing moves by itself";
    EXPECT_TRUE(show().feedback().startsWith("Your turn")) << show().feedback().toStdString();
    EXPECT_TRUE(said.contains(show().feedback()));
    show().next();
    EXPECT_EQ(show().currentStep(), 1) << "Next does not skip the learner's move";

    // Off by a little and by much, on either side.
    const struct {
        int32_t off;  // SlidePos from the step's
        const char* hint;
    } misses[] = {
        {60000, "Not yet: move the slide well to the right."},
        {-60000, "Not yet: move the slide well to the left."},
        {12000, "Not yet: move the slide a little to the right."},
        {-12000, "Not yet: move the slide a little to the left."},
    };
    for (const auto& m : misses) {
        w->model().setPosition(Part::Slide, index.position + m.off);
        EXPECT_TRUE(waitFor([&] { return show().feedback() == m.hint; })) << m.off << ": " << show().feedback().toStdString();
        EXPECT_EQ(said.last(), show().feedback());
        EXPECT_TRUE(show().isWaiting());
    }
    // A pixel off is a setting made: set exactly, and on to the hairline.
    w->model().setPosition(Part::Slide, index.position + calc::kUnitsPerPixel);
    EXPECT_EQ(w->model().slidePosition(), index.position);
    EXPECT_EQ(show().currentStep(), 2);
    EXPECT_TRUE(show().isWaiting());
    EXPECT_EQ(show().feedback(), "Right.");
    EXPECT_TRUE(said.contains("Right. " + show().sentence())) << said.join('\n').toStdString();

    // Done for the learner: the hairline set, the reading shown, the answer in the focused cell.
    show().doItForMe();
    ASSERT_TRUE(waitFor([&] { return show().currentStep() == 3; }));
    EXPECT_FALSE(show().isWaiting());
    EXPECT_EQ(w->model().cursorPosition(), plan.end.cursorPos);
    EXPECT_EQ(w->model().slidePosition(), plan.end.slidePos);
    EXPECT_TRUE(show().sentence().startsWith("Read 1.78 on D")) << show().sentence().toStdString();

    // A turn of the slide is the learner's too.
    w->model().initialize();
    show().expressionField()->setText("sin 35");
    show().show();
    for (int i = 0; i < 3 && !show().isWaiting(); ++i)
        show().next();
    ASSERT_EQ(show().demonstration().steps[static_cast<std::size_t>(show().currentStep())].kind, calc::StepKind::TurnSlide);
    ASSERT_TRUE(show().isWaiting());
    EXPECT_EQ(w->model().face(), Face::Front);
    w->model().setPosition(Part::Cursor, 100000);
    ASSERT_TRUE(waitFor([&] { return show().feedback().startsWith("Not yet"); }));
    EXPECT_TRUE(show().feedback().contains("another face")) << show().feedback().toStdString();
    const int turn = show().currentStep();
    w->model().setFace(show().demonstration().steps[static_cast<std::size_t>(turn)].face);
    EXPECT_EQ(show().currentStep(), turn) << "the hairline is still off";
    w->model().setPosition(Part::Cursor, calc::kHome);
    EXPECT_GT(show().currentStep(), turn);
    // Closed, the panel coaches no more.
    ASSERT_TRUE(show().isWaiting() || show().currentStep() + 1 == static_cast<int>(show().demonstration().steps.size()));
    show().show();
    show().next();
    ASSERT_TRUE(show().isWaiting());
    show().panel()->hide();
    EXPECT_FALSE(show().isWaiting());
    EXPECT_FALSE(w->model().learnerModeActive());
    said.clear();
    w->model().setPosition(Part::Slide, 123456);
    QTest::qWait(20);
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
    // Opened again, the learner's turn at that step goes on.
    show().open();
    EXPECT_TRUE(show().isWaiting());
    EXPECT_TRUE(w->model().learnerModeActive());
    show().setYourTurn(false);
    EXPECT_FALSE(w->model().learnerModeActive());

    // A move made for the learner and stopped halfway goes on by Next, and Back stays back.
    show().setYourTurn(true);
    show().setTiming(10000, 0);
    show().show();
    show().next();
    ASSERT_TRUE(show().isWaiting());
    const int moveStep = show().currentStep();
    show().doItForMe();
    ASSERT_TRUE(show().isMoving());
    show().stop();
    show().back();
    ASSERT_TRUE(waitFor([&] { return !show().isMoving(); }, 12000));
    EXPECT_EQ(show().currentStep(), moveStep - 1) << "not carried on past the step gone back to";
}

// On the log-log scales each move says why by the scale it sets: the number on its LL scale, the
// exponent's figures on C from an index or on CI under the hairline, a root's index the other
// way round; and the reading carries its own point.
TEST(DemonstrationWordsTest, LogLogReasonsFollowTheScaleSet)
{
    struct Case {
        const char* expression;
        std::vector<std::pair<std::size_t, const char*>> reasons;  // step, a part of its reason
    };
    const Case cases[] = {
        {"2^3.5", {{1, "the right index; the estimate says"}, {2, "C takes the exponent's figures"},
                   {3, "Log-log readings carry their own point"}}},
        {"1.05^12", {{1, "The hairline marks the number on its log-log scale"}, {2, "1.2 on CI under the hairline"},
                     {3, "Log-log readings carry their own point"}}},
        {"50^(1/3)", {{1, "The hairline marks the number"}, {2, "Taking a root divides the natural logarithm: with 3 on C"}}},
        {"e^-1", {{1, "LL3 reads e^x"}, {2, "Log-log readings carry their own point"}}},
        {"ln 0.5", {{1, "reads the figures of its natural logarithm"}, {2, "On a red log-log scale"}}},
    };
    for (const Case& c : cases) {
        const calc::Demonstration plan = calc::planOnRule(QString::fromUtf8(c.expression), calc::duplexRule(), {}, 0);
        ASSERT_EQ(plan.refusal, calc::Refusal::None) << c.expression;
        for (const auto& [step, part] : c.reasons) {
            ASSERT_LT(step, plan.steps.size()) << c.expression;
            const QString why = DemonstrationWords::reason(plan, step);
            EXPECT_TRUE(why.contains(QString::fromUtf8(part))) << c.expression << " step " << step << ": " << why.toStdString();
        }
    }
    // Where a root's figures go on CI from an index, the steps say CI.
    const calc::Demonstration root = calc::planOnRule(QStringLiteral("2^(1/1.5)"), calc::duplexRule(), {}, 0);
    ASSERT_EQ(root.refusal, calc::Refusal::None);
    for (std::size_t i = 1; i + 1 < root.steps.size(); ++i)
        if (root.steps[i].scale == "CI")
            EXPECT_TRUE(DemonstrationWords::reason(root, i).contains("CI")) << DemonstrationWords::reason(root, i).toStdString();
}
