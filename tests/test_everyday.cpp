// The everyday path through a real window: Enter and Escape in the edit box, the focused bar's
// mark, button tips, dragging the rule, the fixed height and a right click on a cell.

#include "model/settings.h"
#include "calc/items.h"
#include "drawing/layout.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/mouse_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
using testsupport::makeWindow;
using testsupport::readingsOf;
using testsupport::showAndActivate;

// The translator changes at once; the widgets retranslate at the LanguageChange it posts.
void setLanguage(MainWindow& w, Language language)
{
    w.languages().setLanguage(language);
    // Delivering only the posted LanguageChange events here lets a test read retranslated tooltips
    // right after the call, without running the rest of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Each test gets a fresh window, shown and active. A fatal failure in SetUp skips the test body,
// so the focus checks never run against a window that did not activate.
struct EverydayTest : testing::Test {
    void SetUp() override
    {
        w = makeWindow();
        ASSERT_TRUE(showAndActivate(*w));
    }
    QComboBox* box() const { return w->editBox().editBox(); }
    QLineEdit* edit() const { return box()->lineEdit(); }
    QScrollBar* bar(Part part) const { return w->bars().bar(part); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // The box is focused first so that Return reaches the edit box rather than whatever had focus.
    // The text is set whole, not typed key by key. Pass Shift to aim the entry at the slide
    // instead of the cursor.
    void typeAndPress(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        box()->setFocus();
        edit()->setText(text);
        QTest::keyClick(edit(), Qt::Key_Return, modifiers);
    }
    // The fixture owns the window, so each test's window is destroyed before the next SetUp.
    std::unique_ptr<MainWindow> w;
};
}  // namespace

TEST_F(EverydayTest, EnterMovesTheCursorShiftEnterTheSlideEscapeGoesBack)
{
    // Plain Enter moves the cursor, hands focus to the cursor's bar, leaves exactly one undo item
    // and puts the entry at the front of the history.
    typeAndPress("2.5");
    EXPECT_EQ(w->model().cursorPosition(), 2507022);
    EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");
    EXPECT_EQ(focus(), bar(Part::Cursor));
    EXPECT_EQ(testsupport::undoItem(*w), 1);
    EXPECT_EQ(w->settings().history[0], "2.5");

    w->model().setFocusedItem(3);  // D at the slide's left index
    ASSERT_EQ(w->model().focusedItem(), 3);
    // With Shift, the same entry moves the slide and leaves focus on the slide's bar.
    typeAndPress("3", Qt::ShiftModifier);
    EXPECT_NEAR(readingsOf(*w).values[2], 3.0, 1e-5) << "the slide's index stands over D 3";
    EXPECT_EQ(focus(), bar(Part::Slide));

    // Escape returns focus to whichever bar held it before the edit box took it, checked once from
    // each bar.
    for (Part part : {Part::Slide, Part::Cursor}) {
        bar(part)->setFocus();
        w->editBox().focus();
        ASSERT_EQ(focus(), box());
        QTest::keyClick(edit(), Qt::Key_Escape);
        EXPECT_EQ(focus(), bar(part));
    }
}

// The focused bar is framed; the face itself does not change by a pixel.
TEST_F(EverydayTest, FocusedBarIsMarkedOutsideTheFace)
{
    w->bars().focusBar(Part::Slide);
    // Events are processed so the new focus is painted before the grab.
    QApplication::processEvents();
    const QImage slideFocused = w->clientArea()->grab().toImage();
    w->bars().focusBar(Part::Cursor);
    QApplication::processEvents();
    const QImage cursorFocused = w->clientArea()->grab().toImage();
    const QRect face = w->clientArea()->faceRect();
    // The face must match pixel for pixel, while each bar's own rectangle must differ, because the
    // focus mark moves from one bar to the other.
    EXPECT_EQ(slideFocused.copy(face), cursorFocused.copy(face));
    for (Part part : {Part::Slide, Part::Cursor}) {
        const QRect r = bar(part)->geometry();
        EXPECT_NE(slideFocused.copy(r), cursorFocused.copy(r)) << "bar " << static_cast<int>(part);
    }
}

TEST_F(EverydayTest, EveryButtonSaysWhatItDoesInTheMenuLanguage)
{
    // A pointer to member lets one table name any action in Actions.
    struct Case {
        Language language;
        QAction* Actions::*action;
        const char* tip;
    } cases[] = {
        {Language::English, &Actions::copy, "Clipboard: Copy"},
        {Language::English, &Actions::undo, "Undo"},
        {Language::English, &Actions::rightClickFast, "Right Click: Fast"},
        {Language::English, &Actions::zeroRoundCursorMove, "0 Round: Cursor move"},
        {Language::Japanese, &Actions::copy, "クリップボード: コピー"},
        {Language::Japanese, &Actions::rightClickFast, "右クリック動作: 高速動作"},
    };
    for (const Case& c : cases) {
        setLanguage(*w, c.language);
        EXPECT_EQ((w->actions().*c.action)->toolTip(), QString::fromUtf8(c.tip));
    }
    // Beyond the table, every non-separator toolbar action in both languages must have a tip, and
    // that tip must contain no '&' and no '\t'.
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(*w, language);
        for (QToolBar* toolbar : {w->menus().numberingToolbar(), w->menus().editToolbar(), w->menus().modeToolbar()})
            for (QAction* action : toolbar->actions()) {
                if (action->isSeparator())
                    continue;
                EXPECT_FALSE(action->toolTip().isEmpty()) << static_cast<int>(language);
                EXPECT_FALSE(action->toolTip().contains('&') || action->toolTip().contains('\t'))
                    << action->toolTip().toStdString();
            }
        // Tool buttons in the client area that do not sit on a toolbar must also have tips.
        for (QToolButton* button : w->clientArea()->findChildren<QToolButton*>()) {
            if (!qobject_cast<QToolBar*>(button->parentWidget())) {
                EXPECT_FALSE(button->toolTip().isEmpty()) << static_cast<int>(language);
            }
        }
    }
}

// Press on the face (not a readout cell), drag: the slide band moves the slide, the stator the
// cursor, with the pointer; one undo point takes the whole drag back.
TEST_F(EverydayTest, DraggingTheRule)
{
    // change is the model's shift for a 50-pixel drag to the right. The slide and the cursor move
    // with opposite signs for the same pointer motion.
    struct Case {
        QPoint press;
        Part part;
        int32_t change;
    } cases[] = {
        {{150, 100}, Part::Slide, -150000},  // slide band, 50 pixels right
        {{150, 60}, Part::Cursor, +150000},  // upper stator
    };
    ClientArea* area = w->clientArea();
    for (const Case& c : cases) {
        const int32_t before = w->model().position(c.part);
        // The press point must map to the expected part, since dragPartAt gives -1 for anything
        // that is not a handle.
        EXPECT_EQ(layout::dragPartAt(c.press, area->width()), static_cast<int>(c.part));
        QTest::mousePress(area, Qt::LeftButton, {}, c.press);
        // The moves are built by hand so that each one carries the held left button. The y offset
        // of 3 shows that the drag follows only x; the release at +50 ends it.
        for (int dx : {10, 30, 50}) {
            QMouseEvent move(QEvent::MouseMove, c.press + QPoint(dx, 3), area->mapToGlobal(c.press + QPoint(dx, 3)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, c.press + QPoint(50, 3));
        EXPECT_EQ(w->model().position(c.part), before + c.change);
        // A single undo must restore the position from before the press, not the one from before
        // the last move.
        w->rule().undo();
        EXPECT_EQ(w->model().position(c.part), before) << "one undo point for the drag";
    }
    // A click without a move keeps what a click does: nothing moves.
    const int32_t slide = w->model().slidePosition(), cursor = w->model().cursorPosition();
    // A press and release at one point, with no move between them, must not count as a drag.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(w->model().slidePosition(), slide);
    EXPECT_EQ(w->model().cursorPosition(), cursor);
    // Readout cells and the name column are not handles.
    EXPECT_EQ(layout::dragPartAt(layout::cellOf(11, w->settings().extraWidth).center(), area->width()), -1);
    EXPECT_EQ(layout::dragPartAt({10, 100}, area->width()), -1);
}

TEST_F(EverydayTest, OnlyTheWidthChanges)
{
    // Equal minimum and maximum heights fix the window's height. It must stay fixed after the
    // Japanese texts are laid out.
    EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
    EXPECT_EQ(w->clientArea()->height(), 290);
    setLanguage(*w, Language::Japanese);
    EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
}

// The readout menu's commands act on the cell the user pointed at.
TEST_F(EverydayTest, RightClickOnACellFocusesItFirst)
{
    w->model().setPosition(Part::Slide, 2000000);
    // Focus starts on item 11, so the right press has to move it to item 1.
    w->model().setFocusedItem(11);
    const QPoint kAtLeftIndex = layout::cellOf(1, w->settings().extraWidth).center();
    w->mouse().rightPressed(kAtLeftIndex, w->clientArea()->mapToGlobal(kAtLeftIndex));
    EXPECT_EQ(w->model().focusedItem(), 1);
    // The menu is closed so that it does not take the input meant for the copy.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The copy acts on the focused item, so the expected text is cell 1's reading with the slide
    // set above.
    w->clipboard().copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3.52874");
}

// Turning the slide and switching the language retranslate the toolbars; no buttons pile up.
TEST_F(EverydayTest, RefilledToolbarsKeepNoOldButtons)
{
    // This counts every QAction child of the three toolbars. If a refill left its old actions
    // alive, the count would grow.
    const auto count = [this] {
        const MenuController& menus = w->menus();
        return menus.numberingToolbar()->findChildren<QAction*>().size() +
               menus.editToolbar()->findChildren<QAction*>().size() + menus.modeToolbar()->findChildren<QAction*>().size();
    };
    // The baseline is taken after one refill, with the slide reversed.
    w->rule().reverseSlide();
    const auto after = count();
    // Four more reversals alternate Japanese (i = 0, 2) with English (i = 1, 3). That makes five
    // reversals in all, the same odd count as the baseline, and the language is set back to
    // English before the count is compared.
    for (int i = 0; i < 4; ++i) {
        w->rule().reverseSlide();
        setLanguage(*w, i % 2 ? Language::English : Language::Japanese);
    }
    setLanguage(*w, Language::English);
    EXPECT_EQ(count(), after);
}
