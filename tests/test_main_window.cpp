// Construction of the main window on the offscreen platform.

#include "app/settings_store.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "platform/keys.h"
#include "platform/profile.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {
using testsupport::HeldKeys;
using testsupport::makeWindow;
using testsupport::showWindow;

// Shows the window and asserts that it became visible. It then forces a synchronous repaint of the
// client area and drains the event queue, so anything done on the first paint has happened before
// the caller checks state. Because this helper returns void, a failing ASSERT_TRUE returns only
// from the helper; the calling test carries on.
void showAndPaint(MainWindow& w)
{
    ASSERT_TRUE(showWindow(w));
    w.clientArea()->repaint();
    QApplication::processEvents();
}
}  // namespace

// The window is built from default Settings and has not been shown. Every value here is what
// construction alone sets: the client size, the window position, an empty status line, no undo
// item (-1), a whole-face repaint still requested and the canvas size.
TEST(MainWindow, ClientAreaIsBaseWidthPlusExtraBy290)
{
    auto w = makeWindow();
    EXPECT_EQ(w->clientArea()->width(), 880);
    EXPECT_EQ(w->clientArea()->height(), 290);
    EXPECT_EQ(w->pos(), QPoint(20, 20));
    EXPECT_EQ(w->statusLine().text(), "");
    EXPECT_EQ(testsupport::undoItem(*w), -1);
    // No paint has run yet, so the repaint request is still the full one rather than a partial
    // mask.
    EXPECT_EQ(w->clientArea()->nextRepaint(), painting::kRepaintAll);
    EXPECT_EQ(w->clientArea()->canvas().size(), QSize(2501, 136));
}

// Before the window is shown, isVisible() is false for every child, so it cannot tell whether the
// bars are hidden. isVisibleTo(window) asks whether a bar would appear along with the window,
// which shows that the bars stay hidden until the first paint.
TEST(MainWindow, BarsHiddenUntilFirstPaintThenCursorBarHasFocus)
{
    auto w = makeWindow();
    EXPECT_FALSE(w->bars().bar(Part::Slide)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->bars().bar(Part::Cursor)->isVisibleTo(w.get()));
    showAndPaint(*w);
    EXPECT_TRUE(w->bars().bar(Part::Slide)->isVisible());
    EXPECT_TRUE(w->bars().bar(Part::Cursor)->isVisible());
    // The focus widget is reported only for the active window, so the window is made active before
    // focus is checked.
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(QApplication::focusWidget(), w->bars().bar(Part::Cursor));
}

// Each case sets both positions in Settings and checks that the bars' ranges, the thumbs and the
// painted positions all agree with them straight after construction.
TEST(MainWindow, BarThumbsFollowThePositions)
{
    // slideThumb is the expected slide-bar position. That bar runs reversed, so thumb = 6300000 -
    // slide: 3150000 stays 3150000, 0 gives 6300000 and -90000 gives 6390000. The cursor bar's
    // thumb equals the cursor position unchanged.
    struct Case {
        int32_t slide, cursor, slideThumb;
    } cases[] = {{3150000, 3150000, 3150000}, {0, 2507022, 6300000}, {-90000, 6390000, 6390000}};
    for (const Case& c : cases) {
        Settings s;
        s.rule.slidePosition = c.slide;
        s.rule.cursorPosition = c.cursor;
        auto w = makeWindow(s);
        // The slide bar's range, -300000 to 6600000, is the same in every case and does not depend
        // on the positions.
        EXPECT_EQ(w->bars().bar(Part::Slide)->minimum(), -300000);
        EXPECT_EQ(w->bars().bar(Part::Slide)->maximum(), 6600000);
        EXPECT_EQ(w->bars().bar(Part::Slide)->sliderPosition(), c.slideThumb);
        EXPECT_EQ(w->bars().bar(Part::Cursor)->sliderPosition(), c.cursor);
        // The client area's paint state already holds the positions from Settings, even though no
        // paint has been requested in this test.
        EXPECT_EQ(w->clientArea()->paintState().paintedSlidePos, c.slide);
        EXPECT_EQ(w->clientArea()->paintState().paintedCursorPos, c.cursor);
    }
}

// A single history entry is set. The combo box is expected to list fixed constants first (items
// 0-7), then the history from item 8, with 24 items in all.
TEST(MainWindow, EditBoxListsConstantsThenHistory)
{
    Settings s;
    s.history[0] = "42.5";
    auto w = makeWindow(s);
    QComboBox* box = w->editBox().editBox();
    // ASSERT rather than EXPECT, so the indexed itemText calls below never read past the end of
    // the list.
    ASSERT_EQ(box->count(), 24);
    EXPECT_EQ(box->itemText(0), "2.718282=e");
    EXPECT_EQ(box->itemText(7), "3.3333333=10/3");
    EXPECT_EQ(box->itemText(8), "42.5");
    EXPECT_EQ(box->itemText(23), "16.00000");
    // The newest history entry, not the first constant, is the one selected at start.
    EXPECT_EQ(box->currentIndex(), 8);
    EXPECT_EQ(box->currentText(), "42.5");
    // A 40-character text is set through the combo box and then cleared, so the typed text below
    // starts from an empty line.
    box->setEditText(QString(40, QChar('1')));
    box->lineEdit()->clear();
    // keyClicks sends real key events to the line edit, so the input limit applies as it does for
    // a user typing.
    QTest::keyClicks(box->lineEdit(), QString(40, QChar('1')));
    // Only 30 of the 40 typed characters are kept, so typed input in the edit box is limited to 30
    // characters.
    EXPECT_EQ(box->currentText().size(), 30);
}

namespace {
// The toolbar's actions in order, nullptr for a separator.
std::vector<QAction*> toolbarActions(QToolBar* toolbar)
{
    std::vector<QAction*> actions;
    for (QAction* action : toolbar->actions())
        actions.push_back(action->isSeparator() ? nullptr : action);
    return actions;
}

// Collects the text of each top-level menu bar entry in order, '&' mnemonic markers included, for
// comparison with expected titles.
QStringList popupTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    return titles;
}
}  // namespace

// The toolbars are expected to hold the same actions in the same order in both languages; only the
// texts differ per case. An empty expected title means the test checks only that some title is
// set.
TEST(MainWindow, ToolbarsAndMenuBarFollowTheLanguage)
{
    struct Case {
        Language language;
        QStringList popups;
        QString title;
        QString unitPopup;
        QString copyTip;
    } cases[] = {
        {Language::English, {"&Operation", "&Setting", "&Edit", "&Memory", "&Help"}, "Kestrin",
         "Change &Unit", "Clipboard: Copy"},
        {Language::Japanese, {"動作(&D)", "設定(&S)", "編集(&E)", "滑尺メモリ(&M)", "ヘルプ(&H)"}, "", "単位変換(&U)",
         "クリップボード: コピー"},
    };
    // A fresh window is made for each case, so each language is applied at construction rather
    // than by a switch.
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        auto w = makeWindow(s);
        const Actions& a = w->actions();
        EXPECT_EQ(toolbarActions(w->menus().numberingToolbar()),
                  (std::vector<QAction*>{a.blackNumbering, a.redNumbering}));
        EXPECT_EQ(toolbarActions(w->menus().editToolbar()),
                  (std::vector<QAction*>{a.copy, a.slidePaste, a.cursorPaste, nullptr, a.editBoxCopy,
                                         a.editBoxSlideMove, a.editBoxCursorMove, nullptr, a.zeroRoundSlideMove,
                                         a.zeroRoundCursorMove, nullptr, a.undo}));
        EXPECT_EQ(toolbarActions(w->menus().modeToolbar()),
                  (std::vector<QAction*>{a.numberLock, nullptr, a.rightClickDouble, a.rightClickFast,
                                         a.rightClickReverse}));
        EXPECT_EQ(a.copy->toolTip(), c.copyTip);
        EXPECT_EQ(popupTitles(w->menuBar()), c.popups);
        // For the Japanese case only a non-empty title is required; the exact Japanese title is
        // checked in SwitchingLiveRetranslatesTheWindow.
        if (!c.title.isEmpty())
            EXPECT_EQ(w->windowTitle(), c.title);
        else
            EXPECT_FALSE(w->windowTitle().isEmpty());
        // Entries are found by position in the first menu: index 5 is the unit popup and index 2
        // is the numbering popup.
        QMenu* operation = w->menuBar()->actions()[0]->menu();
        EXPECT_EQ(operation->actions()[5]->text(), c.unitPopup);
        // Default Settings give the front face, so the numbering popup is expected to be disabled
        // there.
        EXPECT_FALSE(operation->actions()[2]->isEnabled()) << "numbering popup greyed on the front face";
    }
}

// Switches one window's language at run time and back, checking that translated texts change with
// it and that the memory menu's generated texts do not.
TEST(MainWindow, LanguageSwitchAndMemoryTexts)
{
    auto w = makeWindow();
    const Actions& a = w->actions();
    // The texts change when the posted LanguageChange arrives.
    const auto switchTo = [&](Language language) {
        w->languages().setLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    switchTo(Language::Japanese);
    EXPECT_EQ(w->language(), Language::Japanese);
    EXPECT_EQ(w->menuBar()->actions()[0]->text(), "動作(&D)");
    EXPECT_EQ(toolbarActions(w->menus().numberingToolbar()),
              (std::vector<QAction*>{a.blackNumbering, a.redNumbering}));
    // The two numbering texts swap between languages: in Japanese the black action reads "&0-90",
    // while in English it reads "&90-0".
    EXPECT_EQ(a.blackNumbering->text(), "&0-90");
    EXPECT_EQ(a.redNumbering->text(), "&90-0");
    switchTo(Language::English);
    EXPECT_EQ(w->language(), Language::English);
    EXPECT_EQ(w->menuBar()->actions()[0]->text(), "&Operation");
    EXPECT_EQ(a.blackNumbering->text(), "&90-0");
    EXPECT_EQ(a.redNumbering->text(), "&0-90");
    QMenu* memory = w->menuBar()->actions()[3]->menu();
    // The first memory entry shows the default, unset slot and is reached with Shift+1; the memory
    // menu's last entry is its Set popup.
    EXPECT_EQ(memory->actions()[0]->text(), "&1 <C:D=1.00000:||>");
    EXPECT_EQ(memory->actions()[0]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_1));
    EXPECT_EQ(memory->actions().last()->text(), "&Set");
}

// Undo starts disabled because there is no undo point. Number lock starts checked, and triggering
// the action toggles it.
TEST(MainWindow, CommandStatesFollowTheSettings)
{
    auto w = makeWindow();
    const Actions& a = w->actions();
    EXPECT_FALSE(a.undo->isEnabled()) << "no undo point yet";
    EXPECT_TRUE(a.numberLock->isChecked());
    a.numberLock->trigger();
    EXPECT_FALSE(a.numberLock->isChecked());
    EXPECT_TRUE(a.rightClickFast->isChecked());
    // The right-click modes are exclusive: choosing Double through the bar controller unchecks
    // Fast, and the actions follow a change made outside them.
    w->bars().setRightClick(RightClickMode::Double);
    EXPECT_TRUE(a.rightClickDouble->isChecked());
    EXPECT_FALSE(a.rightClickFast->isChecked());
    // Initializing the rule records an undo point, which enables Undo.
    w->rule().initialize();
    EXPECT_TRUE(a.undo->isEnabled());
}

// Closing the window while keys are held decides whether the saved settings are reset. Of the four
// key states, only the second flag held alone resets the rule. Adding either other flag, or
// holding nothing, keeps the stored slide, face, conversion and focus. The right-click mode
// survives in every case.
TEST(MainWindow, ShiftCloseResetsTheRule)
{
    // reset means the settings emitted at close hold the rule's initial values: slide 3150000,
    // front face, no conversion, focused item 11.
    struct Case {
        Keys::State keys;
        bool reset;
    } cases[] = {{{false, true, false}, true}, {{true, true, false}, false},
                 {{false, true, true}, false}, {{false, false, false}, false}};
    for (const Case& c : cases) {
        Settings s;
        s.rule.slidePosition = 1000;
        s.rule.face = Face::Back;
        s.rule.conversion = 1;
        s.rightClick = RightClickMode::Reverse;
        auto w = makeWindow(s);
        std::optional<Settings> kept;
        // The closed signal carries the settings as they are at close; they are copied out so they
        // can be checked after the window has closed.
        QObject::connect(w.get(), &MainWindow::closed, [&](const Settings& closed) { kept = closed; });
        w->show();
        {
            // The keys count as held only inside this block, so they are down while close() runs
            // and are released before the checks.
            HeldKeys held(c.keys);
            w->close();
        }
        // If closed never fired, kept is empty and dereferencing it would be undefined, so this
        // asserts first.
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->rule.slidePosition, c.reset ? 3150000 : 1000);
        EXPECT_EQ(kept->rule.face, c.reset ? Face::Front : Face::Back);
        EXPECT_EQ(kept->rule.conversion, c.reset ? 0 : 1);
        EXPECT_EQ(kept->rule.focusedItem, c.reset ? 11 : 10);
        EXPECT_EQ(kept->rightClick, RightClickMode::Reverse);
    }
}

// Writes out-of-range or malformed raw values into the INI store at user scope, then loads them
// through readSettings. The window must still show and paint, keep the client width within
// 625-2000, and keep both positions within -90000..6390000 after scrolling and moving the focus.
TEST(MainWindow, HostileStoredValuesStillShowTheRule)
{
    struct Case {
        const char* cxSize;
        const char* slideRev;
        const char* numFoucs;
        const char* unit;
        const char* slidePos;
        const char* cursorPos;
    } cases[] = {
        {"4294934528", "2", "99", "12345", "2147483648", "2147483647"},  // -32768, INT32_MIN, INT32_MAX
        {"32767", "65535", "0", "-5", "-1", "7000000"},
        {"0", "3", "16", "102", "6390000", "-90000"},
    };
    for (const Case& c : cases) {
        {
            QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orbane", "kestrin");
            // Clearing removes the previous case's keys, so each case reads only its own values.
            store.clear();
            store.setValue("Velmo/ScaleRev", 257);
            store.setValue("Velmo/CxSize", c.cxSize);
            store.setValue("Velmo/SlideRev", c.slideRev);
            store.setValue("Velmo/NumFoucs", c.numFoucs);
            store.setValue("Velmo/Unit", c.unit);
            store.setValue("Velmo/SlidePos", c.slidePos);
            store.setValue("Velmo/CursorPos", c.cursorPos);
        }
        // The profile is built from the same organisation name as the store written above, so
        // readSettings reads these values.
        auto w = makeWindow(readSettings(Profile("Orbane")));
        showAndPaint(*w);
        EXPECT_GE(w->clientArea()->width(), 625);
        EXPECT_LE(w->clientArea()->width(), 2000);
        // The scrolls and the focus move run on values that came from the store, so any unchecked
        // range would show up in the positions checked below.
        w->bars().scroll(Part::Slide, calc::ScrollCode::LineRight);
        w->bars().scroll(Part::Cursor, calc::ScrollCode::PageLeft);
        w->rule().nextItem();
        w->clientArea()->repaint();
        // The bounds -90000 and 6390000 are the same extreme slide positions that
        // BarThumbsFollowThePositions accepts.
        for (int32_t p : {w->model().slidePosition(), w->model().cursorPosition()}) {
            EXPECT_GE(p, -90000);
            EXPECT_LE(p, 6390000);
        }
    }
}
