// Setting and reading the ten slide memories through a real window.

#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
static void PrintTo(const SlideMemory& m, std::ostream* os)
{
    *os << "{" << m.position << ", face " << static_cast<int>(m.face) << ", numbering "
        << static_cast<int>(m.numbering) << "}";
}

namespace {
using testsupport::makeWindow;

// A memory as the store packs it: flags bits 0-1 the face (0, 1 or 3), bit 2 red numbering.
SlideMemory memory(int32_t position, int flags)
{
    // Unpacks the packed form: flags & 3 gives the face and bit 2 chooses red. For example, 5
    // gives face 1 with red numbering, 7 gives face 3 with red, and 0 gives face 0 with black.
    return {position, static_cast<Face>(flags & 3), flags & 4 ? AngleNumbering::Red : AngleNumbering::Black};
}

// Searches depth-first through each entry's popup, so an action counts as present at any depth
// under the menu bar or menu.
bool inMenus(const QWidget* menus, const QAction* wanted)
{
    for (const QAction* action : menus->actions())
        if (action == wanted || (action->menu() && inMenus(action->menu(), wanted)))
            return true;
    return false;
}

// Slots are 1-based here and map to index slot - 1 in the action arrays. Each test assigns window
// itself, so a fixture built with other Settings can replace it between cases.
struct MemoryTest : testing::Test {
    // The entry's text as the menu bar shows it.
    QString itemText(const QAction* action) const
    {
        // Returns "(missing)" for an action that no menu holds, so a failure shows that the entry
        // is absent rather than showing its text.
        return inMenus(window->menuBar(), action) ? action->text() : QString("(missing)");
    }
    QString readText(int slot) const { return itemText(window->actions().readMemory[slot - 1]); }
    QString setText(int slot) const { return itemText(window->actions().setMemory[slot - 1]); }
    QKeySequence readKey(int slot) const { return window->actions().readMemory[slot - 1]->shortcut(); }
    std::unique_ptr<MainWindow> window;
};
}  // namespace

// The slide at 1896489 is stored in slot 3 with flags 0 (face 0, black numbering). The slot's read
// entry text, its Shift+3 key and the status message are rebuilt, and slot 4 stays at its default.
TEST_F(MemoryTest, SetStoresTheSlideAndWritesItsMenuTexts)
{
    struct Case {
        Language language;
        const char16_t* status;
    } cases[] = {
        {Language::English, u"Saved the position of SLIDE. <Memory 3>"},
        {Language::Japanese, u"滑尺 の位置を記録しました。<メモリ 3>"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        s.rule.slidePosition = 1896489;
        s.rule.cursorPosition = 1000000;
        window = makeWindow(s);
        // setMemory[2] is slot 3, following the fixture's slot - 1 indexing.
        window->actions().setMemory[2]->trigger();
        EXPECT_EQ(window->model().memory(3), memory(1896489, 0));
        EXPECT_EQ(readText(3), "&3 <C:D=1.58114:}}>");
        EXPECT_EQ(readKey(3), QKeySequence(Qt::SHIFT | Qt::Key_3));
        EXPECT_EQ(setText(3), "Set &3");
        EXPECT_EQ(window->statusLine().text(), QString::fromUtf16(c.status));
        EXPECT_TRUE(window->statusLine().hasMessage());
        // SlideMemory{} is the unset value that every other slot keeps.
        EXPECT_EQ(window->model().memory(4), SlideMemory{}) << "other slots stay";
    }
}

// One window is reused across the cases, so each case overwrites slot 1. faceFlags is face |
// numbering << 2: for example, face 3 with red (1) gives 3 | 4 = 7. The entry text begins with the
// face's scale name, "<C:", "<SI:" or "<S:".
TEST_F(MemoryTest, SetKeepsFaceAndNumbering)
{
    window = makeWindow();
    struct Case {
        int slideRev, sinNum, faceFlags;
        const char* face;
    } cases[] = {
        {0, 0, 0, "<C:"}, {1, 0, 1, "<SI:"}, {1, 1, 5, "<SI:"}, {3, 1, 7, "<S:"}, {3, 0, 3, "<S:"},
    };
    for (const Case& c : cases) {
        // The face and the numbering are set before the slide is placed, so the stored memory
        // records both along with the position.
        window->model().setFace(static_cast<Face>(c.slideRev));
        window->model().setNumbering(static_cast<AngleNumbering>(c.sinNum));
        window->model().setPosition(Part::Slide, 4000000);
        window->actions().setMemory[0]->trigger();
        EXPECT_EQ(window->model().memory(1), memory(4000000, c.faceFlags));
        EXPECT_TRUE(readText(1).startsWith(QString("&1 ") + c.face)) << readText(1).toStdString();
        // The text's end depends only on the position, which is 4000000 in every case, so it stays
        // the same across faces.
        EXPECT_TRUE(readText(1).endsWith(":{{>")) << readText(1).toStdString();
        EXPECT_EQ(readKey(1), QKeySequence(Qt::SHIFT | Qt::Key_1));
    }
}

// The tenth slot's menu text and key use 0 (Shift+0, "Set &0"), but the status message still calls
// it Memory 10.
TEST_F(MemoryTest, TenthSlotIsShownAsZero)
{
    window = makeWindow();
    window->model().setPosition(Part::Slide, 3150000);
    window->actions().setMemory[9]->trigger();
    EXPECT_EQ(readText(10), "&0 <C:D=1.00000:||>");
    EXPECT_EQ(readKey(10), QKeySequence(Qt::SHIFT | Qt::Key_0));
    EXPECT_EQ(setText(10), "Set &0");
    EXPECT_EQ(window->statusLine().text(), "Saved the position of SLIDE. <Memory 10>");
}

// Slot 2 holds 4000000 with flags 5 (back face, red). Reading it moves the slide, turns the face,
// sets the numbering and ends the running conversion, but leaves the cursor where it was. Undo
// then restores only the slide's position and keeps face 1 and numbering 1.
TEST_F(MemoryTest, ReadTurnsTheSlideAndUndoRestoresOnlyThePosition)
{
    Settings s;
    s.rule.memories[1] = memory(4000000, 5);  // back face, red numbering
    s.rule.cursorPosition = 1234567;
    window = makeWindow(s);
    ASSERT_TRUE(testsupport::showWindow(*window));  // the face paints where the slide went
    window->actions().conversions[3]->trigger();  // inch to mm moves the slide and starts a conversion
    ASSERT_NE(window->model().conversionCode(), 0);
    // The position recorded is where the conversion left the slide, not the starting 3150000 from
    // Settings, so undo is checked against the state just before the read.
    const int32_t before = window->model().slidePosition();

    window->actions().readMemory[1]->trigger();
    // A synchronous repaint makes the painted position reflect the read before it is compared.
    window->clientArea()->repaint();
    EXPECT_EQ(window->model().slidePosition(), 4000000);
    EXPECT_EQ(window->clientArea()->paintState().paintedSlidePos, 4000000);
    // The slide bar runs reversed, so its thumb is 6300000 - 4000000 = 2300000.
    EXPECT_EQ(window->bars().bar(Part::Slide)->sliderPosition(), 6300000 - 4000000);
    EXPECT_EQ(window->model().slideRev(), 1);
    EXPECT_EQ(window->model().sinNum(), 1);
    EXPECT_EQ(window->model().cursorPosition(), 1234567);
    EXPECT_EQ(window->bars().bar(Part::Cursor)->sliderPosition(), 1234567);
    // Reading a memory clears the conversion that was started above.
    EXPECT_EQ(window->model().conversionCode(), 0);
    EXPECT_EQ(window->statusLine().text(), "Loaded the position of SLIDE. <Memory 2>");
    EXPECT_TRUE(readText(2).startsWith("&2 <SI:D="));

    // Undo goes back to the point taken before the memory read.
    window->rule().undo();
    EXPECT_EQ(window->model().slidePosition(), before);
    EXPECT_EQ(window->bars().bar(Part::Slide)->sliderPosition(), 6300000 - before);
    // Face and numbering keep the values the read set, because undo restores only the position.
    EXPECT_EQ(window->model().slideRev(), 1);
    EXPECT_EQ(window->model().sinNum(), 1);
}

// Reading slot 10 while it is unset brings the slide to 3150000 on face 0, and the status line
// reports it in Japanese.
TEST_F(MemoryTest, ReadInJapanese)
{
    Settings s;
    s.language = Language::Japanese;
    window = makeWindow(s);
    window->actions().readMemory[9]->trigger();
    EXPECT_EQ(window->model().slidePosition(), 3150000);
    EXPECT_EQ(window->model().slideRev(), 0);
    EXPECT_EQ(window->statusLine().text(), QString::fromUtf16(u"滑尺 の位置をロードしました。<メモリ 10>"));
}
