// The edit box commands through a real window: history, moves to its value, "0 Round", Tab.

#include "calc/number_format.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "view/client_area.h"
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
using testsupport::makeWindow;
using testsupport::showAndActivate;
using testsupport::undoItem;

// The box lists the constants first (index 7 is the last, "10/3") and then the history from index
// 8, so this is the count before anything new is added.
constexpr int kListSize = kConstantCount + kHistoryCount;

// Each test gets a new window, shown and activated, with the focus in the edit box; a failed
// activation aborts the test in SetUp.
struct EditBoxTest : testing::Test {
    void SetUp() override
    {
        w = makeWindow();
        ASSERT_TRUE(showAndActivate(*w));
        box().setFocus();
    }
    double reading(int item) const { return w->model().readings()[item]; }
    // Sets the line edit's text directly, with no key events, so no key command can fire while
    // typing.
    void type(const QString& text) { box().lineEdit()->setText(text); }
    QComboBox& box() const { return *w->editBox().editBox(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QWidget* bar(Part part) const { return w->bars().bar(part); }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

TEST_F(EditBoxTest, TypedNumberJoinsTheHistoryAndMovesTheCursor)
{
    w->model().setFocusedItem(11);  // D under the hairline
    type("2.5");
    w->editBox().moveCursor();
    // The new text goes in as the newest history entry at index 8, and the former newest entry
    // moves down to 9.
    EXPECT_EQ(box().count(), kListSize + 1);
    EXPECT_EQ(box().itemText(8), "2.5");
    EXPECT_EQ(box().itemText(9), "1.00000");
    EXPECT_EQ(box().currentIndex(), 8);
    // The settings history is stored newest first and keeps 16 entries, from 0 to 15.
    EXPECT_EQ(w->settings().history[0], "2.5");
    EXPECT_EQ(w->settings().history[1], "1.00000");
    EXPECT_EQ(w->settings().history[15], "15.00000");
    // 2.5 on D puts the cursor at 2507022; the undo point keeps the old position, 3150000.
    EXPECT_EQ(w->model().cursorPosition(), 2507022);
    EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");
    EXPECT_EQ(undoItem(*w), 1);
    EXPECT_EQ(w->model().undoPosition(Part::Cursor), 3150000);
    // After a move the focus leaves the edit box for the bar of the part that moved.
    EXPECT_EQ(focus(), bar(Part::Cursor));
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
        type(QString::fromUtf8(c.typed));
        w->editBox().moveCursor();
        EXPECT_EQ(box().count(), kListSize) << c.typed;
        EXPECT_EQ(box().currentIndex(), c.index) << c.typed;
        // Choosing an existing entry neither adds to the list nor changes the stored history.
        EXPECT_EQ(w->settings().history, Settings::defaultHistories()) << c.typed;
        EXPECT_NEAR(reading(11), c.d, 1e-5) << c.typed;
    }
}

TEST_F(EditBoxTest, ConstantPickedFromTheListMovesTheSlide)
{
    w->model().setFocusedItem(10);  // C under the hairline
    w->model().setPosition(Part::Cursor, 1896489);
    // Index 1 is the π constant; the cursor stays at 1896489 while the slide moves to put π on C.
    box().setCurrentIndex(1);
    ASSERT_EQ(box().currentText(), "3.141592=π");
    w->editBox().moveSlide();
    EXPECT_EQ(box().count(), kListSize);
    EXPECT_EQ(box().currentIndex(), 1);
    EXPECT_EQ(w->model().cursorPosition(), 1896489);
    EXPECT_EQ(w->statusLine().text(), "Moved SLIDE.");
    // These tests see undoItem 0 after a slide move and 1 after a cursor move.
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(w->model().undoPosition(Part::Slide), 3150000);
    EXPECT_EQ(focus(), bar(Part::Slide));
    EXPECT_NEAR(reading(10), 3.141592, 1e-5);
}

TEST_F(EditBoxTest, SeventeenNewValuesKeepTheNewestSixteenButListThemAll)
{
    w->model().setFocusedItem(11);
    for (int i = 1; i <= 17; ++i) {
        // Types "1.11" through "1.27", i + 10 for i = 1..17.
        type(QString("1.%1").arg(i + 10));
        w->editBox().moveCursor();
    }
    // Only the newest 16 are stored, 1.27 down to 1.12, while the list keeps all 17 and every old
    // entry, with the former default "1.00000" now at 25.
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
    const QString typed = "2.000000000000000000000000e-10";
    // The typed text is exactly kEditTextMax characters long, and it must be kept whole, not cut.
    ASSERT_EQ(typed.size(), kEditTextMax);
    type(typed);
    w->editBox().moveCursor();
    EXPECT_EQ(w->settings().history[0], typed);
    EXPECT_EQ(box().itemText(8), typed);
}

// Each refusal says why in one sentence; nothing moves and no undo point is spent.
TEST_F(EditBoxTest, TextThatIsNotANumberMovesNothing)
{
    w->model().setFocusedItem(11);
    const struct {
        const char* typed;
        const char* status;
        int listSize;
    } cases[] = {
        {"-2", "The D scale has no negative numbers.", kListSize},
        {"abc", "\u201cabc\u201d is not a number.", kListSize},
        {" 2.5", "\u201c 2.5\u201d is not a number.", kListSize},
        {"", "Type a number into the edit box first.", kListSize},
        {"0", "The D scale has no zero.", kListSize + 1},
        {"1,234", "\u201c1,234\u201d is unclear: write the number with a decimal point and no thousands separator.",
         kListSize + 2},
    };
    // The list sizes run on from case to case: "0" and "1,234" each join the list although nothing
    // moves, while the first four never do.
    for (const auto& c : cases) {
        type(c.typed);
        w->editBox().moveCursor();
        // The cursor stays at its start, 3150000, no undo point is made, and the focus still goes
        // to the cursor bar.
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << c.typed;
        EXPECT_EQ(box().count(), c.listSize) << c.typed;
        EXPECT_EQ(undoItem(*w), -1) << c.typed;
        EXPECT_EQ(focus(), bar(Part::Cursor)) << c.typed;
        EXPECT_EQ(w->statusLine().text(), QString::fromUtf8(c.status)) << c.typed;
        // Puts the focus back in the box so the next case starts as the first one did.
        box().setFocus();
    }
}

// A decimal comma is read as the point it stands for, never cut off at the comma.
TEST_F(EditBoxTest, DecimalCommaIsAPoint)
{
    w->model().setFocusedItem(11);
    // "2,5" lands at 2507022, the same position "2.5" gives in the first test.
    for (const auto& [typed, cursor] : {std::pair{"2,5", 2507022}, {"3,14159", 3132042}}) {
        // The cursor goes back to its start before each case, so the second case does not begin
        // where the first one ended.
        w->model().setPosition(Part::Cursor, 3150000);
        type(typed);
        w->editBox().moveCursor();
        EXPECT_EQ(w->model().cursorPosition(), cursor) << typed;
        EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.") << typed;
        box().setFocus();
    }
}

TEST_F(EditBoxTest, IneligibleItemMovesNothingAndFocusesItsBar)
{
    using Move = void (EditBoxController::*)();
    struct Case {
        int item;
        int32_t slide;
        bool withValue;
        Move move;
        const char* name;
        Part bar;
        const char* status;
    } cases[] = {
        // K under the hairline does not follow the slide
        {5, calc::kHome, true, &EditBoxController::moveSlide, "slide move", Part::Slide,
         "Moving the slide does not change K under the hairline."},
        // K at the left index is not under the hairline
        {1, calc::kHome, true, &EditBoxController::moveCursor, "cursor move", Part::Cursor,
         "Moving the cursor does not change K at the left index."},
        {1, calc::kHome, true, &EditBoxController::zeroRoundCursor, "0 round cursor", Part::Cursor,
         "Moving the cursor does not change K at the left index."},
        {5, calc::kHome, true, &EditBoxController::zeroRoundSlide, "0 round slide", Part::Slide,
         "Moving the slide does not change K under the hairline."},
        // No reading: at its limit the left index shows dashes yet keeps the focus.
        {3, calc::kLeftIndexLimit, false, &EditBoxController::moveSlide, "slide move", Part::Slide,
         "D at the left index shows no reading."},
        {3, calc::kLeftIndexLimit, false, &EditBoxController::zeroRoundSlide, "0 round slide", Part::Slide,
         "D at the left index shows no reading."},
    };
    for (const Case& c : cases) {
        w->model().setPosition(Part::Slide, c.slide);
        w->model().setFocusedItem(c.item);
        ASSERT_EQ(w->model().focusedItem(), c.item);
        // Checks the case's precondition: K items 1 and 5 have readings, and D at item 3 has none
        // once the slide is at kLeftIndexLimit.
        ASSERT_EQ(w->model().focusedHasReading(), c.withValue) << c.item;
        type("2.5");
        box().setFocus();
        (w->editBox().*c.move)();
        // The refused command leaves both parts where they were and adds nothing to the list or
        // the undo history.
        EXPECT_EQ(w->model().slidePosition(), c.slide) << c.item << " " << c.name;
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << c.item << " " << c.name;
        EXPECT_EQ(box().count(), kListSize) << c.item << " " << c.name;
        EXPECT_EQ(undoItem(*w), -1) << c.item << " " << c.name;
        EXPECT_EQ(focus(), bar(c.bar)) << c.item << " " << c.name;
        EXPECT_EQ(w->statusLine().text(), c.status) << c.item << " " << c.name;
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
        w->languages().setLanguage(c.language);
        w->model().setFocusedItem(c.item);
        w->model().setPosition(Part::Cursor, c.cursor);
        // Checks the value being copied before copying; the copied text follows the language's
        // message and the item's own format.
        ASSERT_DOUBLE_EQ(w->model().focusedReading(), c.value) << c.item;
        w->editBox().copy();
        EXPECT_EQ(box().currentText(), c.text);
        EXPECT_EQ(w->settings().history[0], c.text);
        EXPECT_EQ(w->statusLine().text(), QString::fromUtf8(c.status));
    }
    // Each of the three copies added one entry to the list.
    EXPECT_EQ(box().count(), kListSize + 3);

    // D at the left index, its limit reached: dashes, nothing to copy.
    w->statusLine().showMessage("before");
    w->model().setPosition(Part::Slide, calc::kLeftIndexLimit);
    w->model().setFocusedItem(3);
    ASSERT_FALSE(w->model().focusedHasReading());
    w->editBox().copy();
    EXPECT_EQ(box().count(), kListSize + 3);
    EXPECT_EQ(w->statusLine().text(), "before");
}

TEST_F(EditBoxTest, ZeroRoundClearsOneMoreDigitEachTime)
{
    w->model().setFocusedItem(11);
    w->rule().moveToValue(2.34567, Part::Cursor);
    w->statusLine().clearMessage();
    ASSERT_EQ(calc::format(reading(11), 0), "2.34567");
    // Each call zeroes one more trailing digit of the reading: 2.34567 gives 2.34560, then
    // 2.34500, then 2.34000.
    for (const char* expected : {"2.34560", "2.34500", "2.34000"}) {
        w->editBox().zeroRoundCursor();
        EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");
        EXPECT_EQ(focus(), bar(Part::Cursor));
        EXPECT_EQ(calc::format(reading(11), 0), expected);
    }
    // Rounding with the cursor never moves the slide.
    EXPECT_EQ(w->model().slidePosition(), 3150000);

    w->model().setFocusedItem(10);  // C follows the slide
    // On C, which follows the slide, the next step takes 2.34000 to 2.30000 and moves the slide,
    // not the cursor.
    w->editBox().zeroRoundSlide();
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(focus(), bar(Part::Slide));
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
        w->model().setConversion(c.unit);
        w->model().setPosition(Part::Slide, calc::kHome + c.slideFromHome);
        w->model().setFocusedItem(c.from);
        ASSERT_EQ(w->model().focusedItem(), c.from) << c.unit << " " << c.slideFromHome;
        w->rule().nextItem();
        EXPECT_EQ(w->model().focusedItem(), c.next) << c.unit << " " << c.slideFromHome << " " << c.from;
        // The focus returns to the start item so Shift+Tab is measured from the same place as Tab.
        w->model().setFocusedItem(c.from);
        w->rule().previousItem();
        EXPECT_EQ(w->model().focusedItem(), c.previous) << c.unit << " " << c.slideFromHome << " " << c.from;
    }
}

// From the edit box only Ctrl and Alt combinations and function keys are the window's
// commands; bare letters type into it.
TEST_F(EditBoxTest, CommandKeysActFromTheEditBoxLettersTypeIntoIt)
{
    QLineEdit* edit = box().lineEdit();
    type("2.5");
    // Ctrl+A keeps its line-edit meaning and selects all, so the 7 replaces "2.5".
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all: the edit box's
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), "7");
    // Each of these letters is a command from a bar, but typed here they only go into the text.
    QTest::keyClicks(edit, "scrih");  // each of them a command from a bar
    EXPECT_EQ(focus(), &box());
    EXPECT_EQ(edit->text(), "7scrih");
    EXPECT_EQ(w->model().slideRev(), 0) << "R turned the slide";

    for (const QString& text : {QString(), QString("2.5")}) {
        // Ctrl+Z must change nothing, whether the box is empty or holds text.
        w->model().setPosition(Part::Slide, 1000000);
        box().setFocus();
        type(text);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // nothing to undo: no change
        // Ctrl+X closes the window, so the text is not cut; the window is shown again for the next
        // case.
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);   // Exit, not Cut
        EXPECT_FALSE(w->isVisible()) << text.toStdString();
        EXPECT_EQ(edit->text(), text);
        ASSERT_TRUE(showAndActivate(*w));
    }
}

// H, and a click from elsewhere, select the box's text, so that what is typed replaces it.
TEST_F(EditBoxTest, FocusingTheBoxSelectsItsText)
{
    QLineEdit* edit = box().lineEdit();
    type("1.00000");
    w->bars().focusBar(Part::Cursor);
    // H on the cursor bar moves the focus to the box with its text selected, so typing "2.5"
    // replaces "1.00000".
    QTest::keyClick(bar(Part::Cursor), Qt::Key_H);
    ASSERT_EQ(focus(), &box());
    QTest::keyClicks(edit, "2.5");
    EXPECT_EQ(edit->text(), "2.5");

    w->bars().focusBar(Part::Cursor);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    // Lets the click's focus events be delivered before the selection is checked.
    QApplication::processEvents();
    ASSERT_EQ(focus(), &box());
    EXPECT_EQ(edit->selectedText(), "2.5");
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->text(), "3");
}
