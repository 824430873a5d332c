// Copy and paste through the clipboard with a real window.

#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "platform/clipboard.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {
using testsupport::makeWindow;
using testsupport::showAndActivate;
using testsupport::undoItem;

struct ClipboardTest : testing::Test {
    void SetUp() override
    {
        // The clipboard is cleared before the window is made, so text left by an earlier test or
        // by another program cannot enable the paste actions; PasteButtonsFollowTheClipboard
        // expects cursor paste to start disabled.
        QGuiApplication::clipboard()->clear();
        w = makeWindow();
        // Asserting here ends the test at once if the window cannot be shown and active, since
        // every focus check below needs an active window.
        ASSERT_TRUE(showAndActivate(*w));
        // Focus starts in the edit box, so a later focus check shows where a copy or paste moved
        // it.
        w->editBox().editBox()->setFocus();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // The bar widget of a part, compared with focus() to see which bar a paste handed the keyboard
    // focus to.
    QWidget* bar(Part part) const { return w->bars().bar(part); }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

// The cases run in turn on one window, so each sets face, language, focused item and cursor itself
// rather than relying on the case before it.
TEST_F(ClipboardTest, CopyPutsTheCopyFormatAndSaysSo)
{
    struct Case {
        Face face;
        Language language;
        int item;
        int32_t cursor;
        const char* text;
        const char* status;
    } cases[] = {
        // D at home: √10
        {Face::Front, Language::English, 11, calc::kHome, "3.16228", "Copied \"3.16228\" to the clipboard."},
        {Face::Front, Language::Japanese, 11, calc::kHome, "3.16228",
         "\"3.16228\" をクリップボードにコピーしました。"},
        // SI at its cap, 90 degrees, in decimal degrees.
        {Face::Back, Language::English, 10, 0, "90.00005", "Copied \"90.00005\" to the clipboard."},
    };
    for (const Case& c : cases) {
        w->model().setFace(c.face);
        w->languages().setLanguage(c.language);
        w->model().setFocusedItem(c.item);
        w->model().setPosition(Part::Cursor, c.cursor);
        w->clipboard().copy();
        EXPECT_EQ(Clipboard::takeText(), c.text);
        // The expected message is read as UTF-8, so the Japanese text compares character for
        // character.
        EXPECT_EQ(w->statusLine().text(), QString::fromUtf8(c.status));
    }
}

TEST_F(ClipboardTest, CopyWithoutAReadingLeavesTheClipboard)
{
    Clipboard::putText("kept");
    w->statusLine().showMessage("before");
    // D at the left index, its limit reached: dashes, yet the focus stays.
    w->model().setPosition(Part::Slide, calc::kLeftIndexLimit);
    w->model().setFocusedItem(3);
    // Guards the setup: were item 3 to have a reading at this slide position, the checks below
    // would prove nothing about a copy without one.
    ASSERT_FALSE(w->model().focusedHasReading());
    w->clipboard().copy();
    EXPECT_EQ(Clipboard::takeText(), "kept");
    // Neither the clipboard text nor the status message may change when there is nothing to copy.
    EXPECT_EQ(w->statusLine().text(), "before");
}

// Each case starts from cursor 3150000, item 11 focused and no undo point, then pastes and checks
// the cursor, the status message, the undo item and the focus.
TEST_F(ClipboardTest, CursorPasteReadsTheNumberAtTheStart)
{
    // Read whole, this text would be an overflow; its first 20 characters are 2.5.
    const QString long30 = "2.500000000000000000e999999999";
    // The case depends on characters beyond the part that is read, so the literal's length is
    // checked before it is used.
    ASSERT_EQ(long30.size(), 30);
    struct Case {
        QString text;
        int32_t cursor;
        const char* status;
        int undo;  // a refused paste spends no undo point
    } cases[] = {
        {"2.5 mm", 2507022, "Moved CURSOR.", 1},
        {"2.5", 2507022, "Moved CURSOR.", 1},
        {long30, 2507022, "Moved CURSOR.", 1},
        {"2,5", 2507022, "Moved CURSOR.", 1},
        {"3,14159\n", 3132042, "Moved CURSOR.", 1},
        {"mm 2.5", 3150000, "The clipboard holds no number.", -1},
        {"-2.5", 3150000, "The D scale has no negative numbers.", -1},
        {"1,234", 3150000,
         "\u201c1,234\u201d is unclear: write the number with a decimal point and no thousands separator.", -1},
    };
    for (const Case& c : cases) {
        w->model().setPosition(Part::Cursor, 3150000);
        w->model().setFocusedItem(11);
        // With the undo point forgotten undoItem reads -1, so a refused paste is seen to leave it
        // at -1.
        w->model().forgetUndoPoint();
        Clipboard::putText(c.text);
        // Focus goes back to the edit box each round, so the focus check shows that the paste
        // itself moved it to the cursor bar, refused pastes included.
        w->editBox().editBox()->setFocus();
        w->clipboard().pasteToCursor();
        EXPECT_EQ(w->model().cursorPosition(), c.cursor) << c.text.toStdString();
        EXPECT_EQ(w->statusLine().text(), QString::fromUtf8(c.status)) << c.text.toStdString();
        EXPECT_EQ(undoItem(*w), c.undo) << c.text.toStdString();
        if (c.undo == 1) {
            // The undo point holds the position from before the paste, the common start of every
            // case.
            EXPECT_EQ(w->model().undoPosition(Part::Cursor), 3150000);
        }
        EXPECT_EQ(focus(), bar(Part::Cursor));
    }
}

TEST_F(ClipboardTest, SlidePasteCancelsAConversionCursorPasteKeepsIt)
{
    w->model().setConversion(1);  // inch to mm, C focused
    w->model().setPosition(Part::Cursor, 1896489);
    Clipboard::putText("3");
    w->clipboard().pasteToCursor();
    // A cursor paste leaves the inch to mm conversion in place.
    EXPECT_EQ(w->model().conversionCode(), 1);
    EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");

    w->clipboard().pasteToSlide();
    // The slide paste clears both the conversion code and its unit, spends undo item 0, focuses
    // the slide bar and brings reading 10 to 3 within 1e-5.
    EXPECT_EQ(w->model().conversionCode(), 0);
    EXPECT_EQ(w->model().conversion().unit, 0);
    EXPECT_EQ(w->statusLine().text(), "Moved SLIDE.");
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(focus(), bar(Part::Slide));
    EXPECT_NEAR(w->model().readings()[10], 3.0, 1e-5);
}

// Each says why in the status line, and none spends the undo point.
TEST_F(ClipboardTest, NothingMovesWithoutTextOrAnEligibleItem)
{
    using Paste = void (ClipboardController::*)();
    // Pointers to member functions let one table drive both paste actions; comparing with toSlide
    // names the action in failure messages.
    const Paste toSlide = &ClipboardController::pasteToSlide;
    const Paste toCursor = &ClipboardController::pasteToCursor;
    struct Case {
        const char* clip;
        int item;
        Paste paste;
        Part bar;
        const char* status;
    } cases[] = {
        {"", 11, toCursor, Part::Cursor, "The clipboard holds no number."},
        {"", 10, toSlide, Part::Slide, "The clipboard holds no number."},
        {"2", 5, toSlide, Part::Slide, "Moving the slide does not change K under the hairline."},
        {"2", 1, toCursor, Part::Cursor, "Moving the cursor does not change K at the left index."},
    };
    for (const Case& c : cases) {
        const char* name = c.paste == toSlide ? "slide paste" : "cursor paste";
        w->model().forgetUndoPoint();
        // Clearing and then putting only non-empty text means the "" cases paste from a clipboard
        // with no text at all rather than from an empty string.
        QGuiApplication::clipboard()->clear();
        if (*c.clip)
            Clipboard::putText(c.clip);
        w->model().setFocusedItem(c.item);
        w->statusLine().showMessage("before");
        w->editBox().editBox()->setFocus();
        (w->clipboard().*c.paste)();
        // Neither the slide nor the cursor leaves 3150000, whichever action and item the case
        // uses.
        EXPECT_EQ(w->model().slidePosition(), 3150000) << c.item << " " << name;
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << c.item << " " << name;
        EXPECT_EQ(w->statusLine().text(), c.status) << c.item << " " << name;
        EXPECT_EQ(undoItem(*w), -1) << c.item << " " << name;
        EXPECT_EQ(focus(), bar(c.bar)) << c.item << " " << name;
    }
}

// Another program filling or emptying the clipboard changes the paste buttons at once.
TEST_F(ClipboardTest, PasteButtonsFollowTheClipboard)
{
    // The action states are set once by hand, so the first check sees them as they stand with the
    // clipboard just cleared.
    w->menus().updateStates();
    QAction* cursorPaste = w->actions().cursorPaste;
    ASSERT_TRUE(w->menus().editToolbar()->actions().contains(cursorPaste));
    EXPECT_FALSE(cursorPaste->isEnabled());

    QGuiApplication::clipboard()->setText("2");
    // Processing events lets the clipboard's change notice reach the window before the action's
    // state is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(cursorPaste->isEnabled());
    // Triggering the action runs the same path as a toolbar click.
    cursorPaste->trigger();
    EXPECT_EQ(w->model().cursorPosition(), 1896489);  // D 2: log10 2 of a decade

    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cursorPaste->isEnabled());
}
