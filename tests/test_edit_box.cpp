// The edit box commands through a real window: history, moves to its value, "0 Round", Tab.

#include "calc/commands.h"
#include "model/settings.h"
#include "calc/number_format.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {
using testsupport::computeReadings;
using testsupport::makeWindow;
using testsupport::showAndActivate;
using testsupport::undoItem;

constexpr int kListSize = kConstantCount + kHistoryCount;

struct EditBoxTest : testing::Test {
    void SetUp() override
    {
        w = makeWindow();
        ASSERT_TRUE(showAndActivate(*w));
        w->editBox()->setFocus();
    }
    double reading(int item) const { return w->paintState().readings[item - 1]; }
    void type(const QString& text) { w->editBox()->lineEdit()->setText(text); }
    QComboBox& box() const { return *w->editBox(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

TEST_F(EditBoxTest, TypedNumberJoinsTheHistoryAndMovesTheCursor)
{
    w->model().setFocusedItem(11);  // D under the hairline
    computeReadings(*w);
    type("2.5");
    w->onCommand(cmd::EditBoxCursorMove);
    EXPECT_EQ(box().count(), kListSize + 1);
    EXPECT_EQ(box().itemText(8), "2.5");
    EXPECT_EQ(box().itemText(9), "1.00000");
    EXPECT_EQ(box().currentIndex(), 8);
    EXPECT_EQ(w->settings().history[0], "2.5");
    EXPECT_EQ(w->settings().history[1], "1.00000");
    EXPECT_EQ(w->settings().history[15], "15.00000");
    EXPECT_EQ(w->model().cursorPosition(), 2507022);
    EXPECT_EQ(w->statusText(), "Moved CURSOR.");
    EXPECT_EQ(undoItem(*w), 1);
    EXPECT_EQ(w->model().undoPosition(Part::Cursor), 3150000);
    EXPECT_EQ(focus(), w->bar(1));
}

TEST_F(EditBoxTest, TextAlreadyInTheListIsSelectedNotInserted)
{
    w->model().setFocusedItem(11);
    struct Case {
        const char* typed;
        int index;
        double d;
    } cases[] = {{"3.00000", 10, 3.0}, {"2.718282=e", 0, 2.718282}, {"3.1622777=√10", 6, 3.1622777}};
    for (const Case& c : cases) {
        computeReadings(*w);
        type(QString::fromUtf8(c.typed));
        w->onCommand(cmd::EditBoxCursorMove);
        EXPECT_EQ(box().count(), kListSize) << c.typed;
        EXPECT_EQ(box().currentIndex(), c.index) << c.typed;
        EXPECT_EQ(w->settings().history, Settings::defaultHistories()) << c.typed;
        computeReadings(*w);
        EXPECT_NEAR(reading(11), c.d, 1e-5) << c.typed;
    }
}

TEST_F(EditBoxTest, ConstantPickedFromTheListMovesTheSlide)
{
    w->model().setFocusedItem(10);  // C under the hairline
    w->place(Part::Cursor, 1896489);
    computeReadings(*w);
    box().setCurrentIndex(1);
    ASSERT_EQ(box().currentText(), "3.141592=π");
    w->onCommand(cmd::EditBoxSlideMoveE);
    EXPECT_EQ(box().count(), kListSize);
    EXPECT_EQ(box().currentIndex(), 1);
    EXPECT_EQ(w->model().cursorPosition(), 1896489);
    EXPECT_EQ(w->statusText(), "Moved SLIDE.");
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(w->model().undoPosition(Part::Slide), 3150000);
    EXPECT_EQ(focus(), w->bar(0));
    computeReadings(*w);
    EXPECT_NEAR(reading(10), 3.141592, 1e-5);
}

TEST_F(EditBoxTest, SeventeenNewValuesKeepTheNewestSixteenButListThemAll)
{
    w->model().setFocusedItem(11);
    for (int i = 1; i <= 17; ++i) {
        computeReadings(*w);
        type(QString("1.%1").arg(i + 10));
        w->onCommand(cmd::EditBoxCursorMove);
    }
    EXPECT_EQ(w->settings().history[0], "1.27");
    EXPECT_EQ(w->settings().history[15], "1.12");
    EXPECT_EQ(box().count(), kListSize + 17);
    EXPECT_EQ(box().itemText(7), "3.3333333=10/3");
    EXPECT_EQ(box().itemText(8), "1.27");
    EXPECT_EQ(box().itemText(24), "1.11");  // no longer persisted, still offered
    EXPECT_EQ(box().itemText(25), "1.00000");
}

TEST_F(EditBoxTest, WholeThirtyCharacterTextIsKept)
{
    w->model().setFocusedItem(11);
    computeReadings(*w);
    const QString typed = "2.000000000000000000000000e-10";
    ASSERT_EQ(typed.size(), kEditTextMax);
    type(typed);
    w->onCommand(cmd::EditBoxCursorMove);
    EXPECT_EQ(w->settings().history[0], typed);
    EXPECT_EQ(box().itemText(8), typed);
}

TEST_F(EditBoxTest, TextThatIsNotANumberMovesNothing)
{
    w->model().setFocusedItem(11);
    computeReadings(*w);
    for (const char* typed : {"-2", "abc", " 2.5", ""}) {
        type(typed);
        w->onCommand(cmd::EditBoxCursorMove);
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << typed;
        EXPECT_EQ(box().count(), kListSize) << typed;
        EXPECT_EQ(undoItem(*w), -1) << typed;
        EXPECT_EQ(focus(), w->bar(1)) << typed;
        w->editBox()->setFocus();
    }
}

TEST_F(EditBoxTest, IneligibleItemMovesNothingAndFocusesItsBar)
{
    struct Case {
        int item;
        int32_t slide;
        bool withValue;
        int command;
        int bar;
    } cases[] = {
        {5, calc::kHome, true, cmd::EditBoxSlideMove, 0},     // K under the hairline does not follow the slide
        {1, calc::kHome, true, cmd::EditBoxCursorMove, 1},    // K at the left index is not under the hairline
        {1, calc::kHome, true, cmd::ZeroRoundCursorMove, 1},
        {5, calc::kHome, true, cmd::ZeroRoundSlideMove, 0},
        // No reading: at its limit the left index shows dashes yet keeps the focus.
        {3, calc::kLeftIndexLimit, false, cmd::EditBoxSlideMove, 0},
        {3, calc::kLeftIndexLimit, false, cmd::ZeroRoundSlideMove, 0},
    };
    for (const Case& c : cases) {
        w->place(Part::Slide, c.slide);
        w->model().setFocusedItem(c.item);
        ASSERT_EQ(w->model().focusedItem(), c.item);
        ASSERT_EQ(w->model().focusedHasReading(), c.withValue) << c.item;
        computeReadings(*w);
        type("2.5");
        w->editBox()->setFocus();
        w->onCommand(c.command);
        EXPECT_EQ(w->model().slidePosition(), c.slide) << c.item << " " << c.command;
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << c.item << " " << c.command;
        EXPECT_EQ(box().count(), kListSize) << c.item << " " << c.command;
        EXPECT_EQ(undoItem(*w), -1) << c.item << " " << c.command;
        EXPECT_EQ(focus(), w->bar(c.bar)) << c.item << " " << c.command;
    }
}

TEST_F(EditBoxTest, CopyPutsTheCopyFormatIntoTheEditBox)
{
    struct Case {
        Face face;
        Language language;
        int item;
        int32_t cursor;
        double value;
        const char* text;
        const char* status;
    } cases[] = {
        {Face::Front, Language::English, 11, calc::kHome, 3.1622776601683795, "3.16228",
         "Copied \"3.16228\" in the EditBox."},
        // SI at its cap, 90 degrees: decimal degrees.
        {Face::Back, Language::English, 10, 0, 1.5707963267948966, "90.00005", "Copied \"90.00005\" in the EditBox."},
        {Face::Front, Language::Japanese, 12, calc::kHome, 10.000000000000002, "10.0000",
         "\"10.0000\" をエディット・ボックスにコピーしました。"},
    };
    for (const Case& c : cases) {
        w->model().setFace(c.face);
        w->onCommand(c.language == Language::Japanese ? cmd::Japanese : cmd::English);
        w->model().setFocusedItem(c.item);
        w->place(Part::Cursor, c.cursor);
        ASSERT_DOUBLE_EQ(w->model().focusedReading(), c.value) << c.item;
        w->onCommand(cmd::EditBoxCopy);
        EXPECT_EQ(box().currentText(), c.text);
        EXPECT_EQ(w->settings().history[0], c.text);
        EXPECT_EQ(w->statusText(), QString::fromUtf8(c.status));
    }
    EXPECT_EQ(box().count(), kListSize + 3);

    // D at the left index, its limit reached: dashes, nothing to copy.
    w->writeStatus("before");
    w->place(Part::Slide, calc::kLeftIndexLimit);
    w->model().setFocusedItem(3);
    ASSERT_FALSE(w->model().focusedHasReading());
    w->onCommand(cmd::EditBoxCopy);
    EXPECT_EQ(box().count(), kListSize + 3);
    EXPECT_EQ(w->statusText(), "before");
}

TEST_F(EditBoxTest, ZeroRoundClearsOneMoreDigitEachTime)
{
    w->model().setFocusedItem(11);
    w->moveToValue(2.34567, Part::Cursor, true);
    w->clearStatus();
    computeReadings(*w);
    ASSERT_EQ(calc::format(reading(11), 0), "2.34567");
    for (const char* expected : {"2.34560", "2.34500", "2.34000"}) {
        w->onCommand(cmd::ZeroRoundCursorMove);
        EXPECT_EQ(w->statusText(), "Moved CURSOR.");
        EXPECT_EQ(focus(), w->bar(1));
        computeReadings(*w);
        EXPECT_EQ(calc::format(reading(11), 0), expected);
    }
    EXPECT_EQ(w->model().slidePosition(), 3150000);

    w->model().setFocusedItem(10);  // C follows the slide
    w->onCommand(cmd::ZeroRoundSlideMove);
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(focus(), w->bar(0));
    computeReadings(*w);
    EXPECT_EQ(calc::format(reading(10), 0), "2.30000");
}

TEST_F(EditBoxTest, TabAndShiftTabWrapByTheSlidePositionAndConversion)
{
    struct Case {
        int unit;
        int32_t slideFromHome;
        int from, next, previous;
    } cases[] = {
        {0, 0, 16, 1, 15},
        {0, 0, 1, 2, 16},
        {0, 0, 12, 13, 11},
        {0, 2000, 16, 5, 15},
        {0, 2000, 5, 6, 16},
        {0, -2000, 12, 1, 11},
        {0, -2000, 1, 2, 12},
        {0, -1000, 12, 13, 11},  // within 1000 of home nothing is skipped
        {0, 1000, 16, 1, 15},
        {0, 1000, 5, 6, 4},
        {1, 0, 6, 7, 11},
        {1, 0, 7, 10, 6},
        {1, 0, 10, 11, 7},
        {1, 0, 11, 6, 10},
        {102, 0, 10, 12, 12},
        {102, 0, 12, 10, 10},
    };
    for (const Case& c : cases) {
        w->setConversionMode(c.unit);
        w->model().setPosition(Part::Slide, calc::kHome + c.slideFromHome);
        w->model().setFocusedItem(c.from);
        ASSERT_EQ(w->model().focusedItem(), c.from) << c.unit << " " << c.slideFromHome;
        w->onCommand(cmd::NextItem);
        EXPECT_EQ(w->model().focusedItem(), c.next) << c.unit << " " << c.slideFromHome << " " << c.from;
        w->model().setFocusedItem(c.from);
        w->onCommand(cmd::PreviousItem);
        EXPECT_EQ(w->model().focusedItem(), c.previous) << c.unit << " " << c.slideFromHome << " " << c.from;
    }
}

// The window's accelerators act while the edit box has the focus; other keys stay its own.
TEST_F(EditBoxTest, AcceleratorsActFromTheEditBoxOtherKeysEditIt)
{
    QLineEdit* edit = box().lineEdit();
    type("2.5");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all: the edit box's
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), "7");
    QTest::keyClick(edit, Qt::Key_S);  // S: focus to the slide bar
    EXPECT_EQ(focus(), w->bar(0));
    EXPECT_EQ(edit->text(), "7");

    for (const QString& text : {QString(), QString("2.5")}) {
        w->model().setPosition(Part::Slide, 1000000);
        w->editBox()->setFocus();
        type(text);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // nothing to undo: no change
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);   // Exit, not Cut
        EXPECT_FALSE(w->isVisible()) << text.toStdString();
        EXPECT_EQ(edit->text(), text);
        ASSERT_TRUE(showAndActivate(*w));
    }
}
