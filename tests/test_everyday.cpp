// The everyday path through a real window: Enter and Escape in the edit box, the focused bar's
// mark, button tips, dragging the rule, the fixed height and a right click on a cell.

#include "model/settings.h"
#include "calc/commands.h"
#include "calc/items.h"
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
using testsupport::computeReadings;
using testsupport::makeWindow;
using testsupport::readingsOf;
using testsupport::showAndActivate;

struct EverydayTest : testing::Test {
    void SetUp() override
    {
        w = makeWindow();
        ASSERT_TRUE(showAndActivate(*w));
        computeReadings(*w);
    }
    QLineEdit* edit() const { return w->editBox()->lineEdit(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void typeAndPress(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        w->editBox()->setFocus();
        edit()->setText(text);
        QTest::keyClick(edit(), Qt::Key_Return, modifiers);
    }
    std::unique_ptr<MainWindow> w;
};
}  // namespace

TEST_F(EverydayTest, EnterMovesTheCursorShiftEnterTheSlideEscapeGoesBack)
{
    typeAndPress("2.5");
    EXPECT_EQ(w->model().cursorPosition(), 2507022);
    EXPECT_EQ(w->statusText(), "Moved CURSOR.");
    EXPECT_EQ(focus(), w->bar(1));
    EXPECT_EQ(testsupport::undoItem(*w), 1);
    EXPECT_EQ(w->settings().history[0], "2.5");

    w->model().setFocusedItem(3);  // D at the slide's left index
    ASSERT_EQ(w->model().focusedItem(), 3);
    computeReadings(*w);
    typeAndPress("3", Qt::ShiftModifier);
    EXPECT_NEAR(readingsOf(*w).values[2], 3.0, 1e-5) << "the slide's index stands over D 3";
    EXPECT_EQ(focus(), w->bar(0));

    for (int bar : {0, 1}) {
        w->bar(bar)->setFocus();
        w->onCommand(cmd::FocusEditBox);
        ASSERT_EQ(focus(), w->editBox());
        QTest::keyClick(edit(), Qt::Key_Escape);
        EXPECT_EQ(focus(), w->bar(bar));
    }
}

// The focused bar is framed; the face itself does not change by a pixel.
TEST_F(EverydayTest, FocusedBarIsMarkedOutsideTheFace)
{
    w->onCommand(cmd::FocusSlideBar);
    QApplication::processEvents();
    const QImage slideFocused = w->clientArea()->grab().toImage();
    w->onCommand(cmd::FocusCursorBar);
    QApplication::processEvents();
    const QImage cursorFocused = w->clientArea()->grab().toImage();
    const QRect face = w->faceRect();
    EXPECT_EQ(slideFocused.copy(face), cursorFocused.copy(face));
    for (int bar : {0, 1}) {
        const QRect r = w->bar(bar)->geometry();
        EXPECT_NE(slideFocused.copy(r), cursorFocused.copy(r)) << "bar " << bar;
    }
}

TEST_F(EverydayTest, EveryButtonSaysWhatItDoesInTheMenuLanguage)
{
    struct Case {
        int16_t language;
        int command;
        const char* tip;
    } cases[] = {
        {0, cmd::ClipboardCopyE, "Clipboard: Copy"},     {0, cmd::UndoE, "Undo"},
        {0, cmd::RightClickFastE, "Right Click: Fast"},  {0, cmd::ZeroRoundCursorMoveE, "0 Round: Cursor move"},
        {1, cmd::ClipboardCopy, "クリップボード: コピー"}, {1, cmd::RightClickFast, "右クリック動作: 高速動作"},
    };
    for (const Case& c : cases) {
        w->onCommand(c.language ? cmd::Japanese : cmd::English);
        EXPECT_EQ(w->commandTip(c.command), c.tip);
    }
    for (int16_t language : {0, 1}) {
        w->onCommand(language ? cmd::Japanese : cmd::English);
        for (QToolBar* toolbar : {w->numberingToolbar(), w->editToolbar(), w->modeToolbar()})
            for (QAction* action : toolbar->actions()) {
                if (action->isSeparator())
                    continue;
                EXPECT_FALSE(action->toolTip().isEmpty()) << language;
                EXPECT_FALSE(action->toolTip().contains('&') || action->toolTip().contains('\t'))
                    << action->toolTip().toStdString();
            }
        for (QToolButton* button : w->clientArea()->findChildren<QToolButton*>()) {
            if (!qobject_cast<QToolBar*>(button->parentWidget())) {
                EXPECT_FALSE(button->toolTip().isEmpty()) << language;
            }
        }
    }
}

// Press on the face (not a readout cell), drag: the slide band moves the slide, the stator the
// cursor, with the pointer; one undo point takes the whole drag back.
TEST_F(EverydayTest, DraggingTheRule)
{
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
        EXPECT_EQ(w->dragPartAt(c.press), static_cast<int>(c.part));
        QTest::mousePress(area, Qt::LeftButton, {}, c.press);
        for (int dx : {10, 30, 50}) {
            QMouseEvent move(QEvent::MouseMove, c.press + QPoint(dx, 3), area->mapToGlobal(c.press + QPoint(dx, 3)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, c.press + QPoint(50, 3));
        EXPECT_EQ(w->model().position(c.part), before + c.change);
        w->onCommand(cmd::Undo);
        EXPECT_EQ(w->model().position(c.part), before) << "one undo point for the drag";
    }
    // A click without a move keeps what a click does: nothing moves.
    const int32_t slide = w->model().slidePosition(), cursor = w->model().cursorPosition();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(w->model().slidePosition(), slide);
    EXPECT_EQ(w->model().cursorPosition(), cursor);
    // Readout cells and the name column are not handles.
    EXPECT_EQ(w->dragPartAt(calc::cellOf(11, w->settings().extraWidth).center()), -1);
    EXPECT_EQ(w->dragPartAt({10, 100}), -1);
}

TEST_F(EverydayTest, OnlyTheWidthChanges)
{
    EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
    EXPECT_EQ(w->clientArea()->height(), 290);
    w->onCommand(cmd::Japanese);
    EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
}

// The readout menu's commands act on the cell the user pointed at.
TEST_F(EverydayTest, RightClickOnACellFocusesItFirst)
{
    w->model().setPosition(Part::Slide, 2000000);
    w->model().setFocusedItem(11);
    computeReadings(*w);
    const QPoint kAtLeftIndex = calc::cellOf(1, w->settings().extraWidth).center();
    w->OnRightButtonDown(kAtLeftIndex, w->clientArea()->mapToGlobal(kAtLeftIndex));
    EXPECT_EQ(w->model().focusedItem(), 1);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    w->onCommand(cmd::ClipboardCopyE);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3.52874");
}

// The language routine runs at every reverse and memory read; its toolbars must not pile up.
TEST_F(EverydayTest, RefilledToolbarsKeepNoOldButtons)
{
    const auto count = [this] {
        return w->numberingToolbar()->findChildren<QAction*>().size() + w->editToolbar()->findChildren<QAction*>().size() +
               w->modeToolbar()->findChildren<QAction*>().size();
    };
    w->onCommand(cmd::ReverseSlide);
    const auto after = count();
    for (int i = 0; i < 4; ++i) {
        w->onCommand(cmd::ReverseSlide);
        w->onCommand(i % 2 ? cmd::English : cmd::Japanese);
    }
    w->onCommand(cmd::English);
    EXPECT_EQ(count(), after);
}
