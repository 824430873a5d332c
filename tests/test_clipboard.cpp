// Copy and paste through the clipboard with a real window.

#include "calc/commands.h"
#include "model/settings.h"
#include "platform/clipboard.h"
#include "ui/resources.h"
#include "window/main_window.h"
#include "window_fixture.h"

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
using testsupport::computeReadings;
using testsupport::makeWindow;
using testsupport::showAndActivate;
using testsupport::undoItem;

struct ClipboardTest : testing::Test {
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        w = makeWindow();
        ASSERT_TRUE(showAndActivate(*w));
        w->editBox()->setFocus();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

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
        {Face::Front, Language::English, 11, calc::kHome, "3.16228", "Copied \"3.16228\" in the Clipboard."},
        {Face::Front, Language::Japanese, 11, calc::kHome, "3.16228",
         "\"3.16228\" をクリップボードにコピーしました。"},
        // SI at its cap, 90 degrees, in decimal degrees.
        {Face::Back, Language::English, 10, 0, "90.00005", "Copied \"90.00005\" in the Clipboard."},
    };
    for (const Case& c : cases) {
        w->model().setFace(c.face);
        w->onCommand(c.language == Language::Japanese ? cmd::Japanese : cmd::English);
        w->model().setFocusedItem(c.item);
        w->place(Part::Cursor, c.cursor);
        computeReadings(*w);
        w->onCommand(cmd::ClipboardCopy);
        EXPECT_EQ(Clipboard::takeText(), c.text);
        EXPECT_EQ(w->statusText(), QString::fromUtf8(c.status));
    }
}

TEST_F(ClipboardTest, CopyWithoutAReadingLeavesTheClipboard)
{
    Clipboard::putText("kept");
    w->writeStatus("before");
    // D at the left index, its limit reached: dashes, yet the focus stays.
    w->place(Part::Slide, calc::kLeftIndexLimit);
    w->model().setFocusedItem(3);
    ASSERT_FALSE(w->model().focusedHasReading());
    w->onCommand(cmd::ClipboardCopy);
    EXPECT_EQ(Clipboard::takeText(), "kept");
    EXPECT_EQ(w->statusText(), "before");
}

TEST_F(ClipboardTest, CursorPasteReadsTheNumberAtTheStart)
{
    // Read whole, this text would be an overflow; its first 20 characters are 2.5.
    const QString long30 = "2.500000000000000000e999999999";
    ASSERT_EQ(long30.size(), 30);
    struct Case {
        QString text;
        int item;
        int32_t cursor;
        const char* status;
    } cases[] = {
        {"2.5 mm", 11, 2507022, "Moved CURSOR."},
        {"2.5", 11, 2507022, "Moved CURSOR."},
        {long30, 11, 2507022, "Moved CURSOR."},
        {"mm 2.5", 11, 3150000, "Slide Rule overflow error."},
    };
    for (const Case& c : cases) {
        w->place(Part::Cursor, 3150000);
        w->model().setFocusedItem(c.item);
        computeReadings(*w);
        Clipboard::putText(c.text);
        w->editBox()->setFocus();
        w->onCommand(cmd::CursorPaste);
        EXPECT_EQ(w->model().cursorPosition(), c.cursor) << c.text.toStdString();
        EXPECT_EQ(w->statusText(), c.status) << c.text.toStdString();
        EXPECT_EQ(undoItem(*w), 1);
        EXPECT_EQ(w->model().undoPosition(Part::Cursor), 3150000);
        EXPECT_EQ(focus(), w->bar(1));
    }
}

TEST_F(ClipboardTest, SlidePasteCancelsAConversionCursorPasteKeepsIt)
{
    w->setConversionMode(1);  // inch to mm, C focused
    w->place(Part::Cursor, 1896489);
    computeReadings(*w);
    Clipboard::putText("3");
    w->onCommand(cmd::CursorPaste);
    EXPECT_EQ(w->model().conversionCode(), 1);
    EXPECT_EQ(w->statusText(), "Moved CURSOR.");

    computeReadings(*w);
    w->onCommand(cmd::SlidePaste);
    EXPECT_EQ(w->model().conversionCode(), 0);
    EXPECT_EQ(w->conversion().unit, 0);
    EXPECT_EQ(w->statusText(), "Moved SLIDE.");
    EXPECT_EQ(undoItem(*w), 0);
    EXPECT_EQ(focus(), w->bar(0));
    computeReadings(*w);
    EXPECT_NEAR(w->paintState().readings[9], 3.0, 1e-5);
}

TEST_F(ClipboardTest, NothingMovesWithoutTextOrAnEligibleItem)
{
    struct Case {
        const char* clip;
        int item;
        int command;
        int bar;
        int undoItem;
    } cases[] = {
        {"", 11, cmd::CursorPaste, 1, 1},    // empty clipboard: the undo point is already taken
        {"", 10, cmd::SlidePaste, 0, 0},
        {"2", 5, cmd::SlidePaste, 0, -1},   // K under the hairline does not follow the slide
        {"2", 1, cmd::CursorPaste, 1, -1},   // K at the index is not under the hairline
    };
    for (const Case& c : cases) {
        w->model().forgetUndoPoint();
        QGuiApplication::clipboard()->clear();
        if (*c.clip)
            Clipboard::putText(c.clip);
        w->model().setFocusedItem(c.item);
        computeReadings(*w);
        w->writeStatus("before");
        w->editBox()->setFocus();
        w->onCommand(c.command);
        EXPECT_EQ(w->model().slidePosition(), 3150000) << c.item << " " << c.command;
        EXPECT_EQ(w->model().cursorPosition(), 3150000) << c.item << " " << c.command;
        EXPECT_EQ(w->statusText(), "before") << c.item << " " << c.command;
        EXPECT_EQ(undoItem(*w), c.undoItem) << c.item << " " << c.command;
        EXPECT_EQ(focus(), w->bar(c.bar)) << c.item << " " << c.command;
    }
}

// Another program filling or emptying the clipboard changes the paste buttons at once.
TEST_F(ClipboardTest, PasteButtonsFollowTheClipboard)
{
    computeReadings(*w);  // D under the hairline: the cursor paste is eligible
    w->updateCommandStates();
    QAction* cursorPaste = resources::findAction(w->editToolbar(), cmd::CursorPasteE);
    ASSERT_NE(cursorPaste, nullptr);
    EXPECT_FALSE(cursorPaste->isEnabled());

    QGuiApplication::clipboard()->setText("2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(cursorPaste->isEnabled());
    cursorPaste->trigger();
    EXPECT_EQ(w->model().cursorPosition(), 1896489);  // D 2: log10 2 of a decade

    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cursorPaste->isEnabled());
}
