// Setting and reading the ten slide memories through a real window.

#include "calc/commands.h"
#include "model/settings.h"
#include "ui/resources.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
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
    return {position, static_cast<Face>(flags & 3), flags & 4 ? AngleNumbering::Red : AngleNumbering::Black};
}

struct MemoryTest : testing::Test {
    QString itemText(int command) const
    {
        const QAction* action = resources::findAction(window->menuBar(), command);
        return action ? action->text() : QString("(missing)");
    }
    std::unique_ptr<MainWindow> window;
};
}  // namespace

TEST_F(MemoryTest, SetStoresTheSlideAndWritesItsMenuTexts)
{
    struct Case {
        Language language;
        const char16_t* status;
    } cases[] = {
        {Language::English, u"Saved the position of SLIDE. <Memory 3>"},
        {Language::Japanese, u"渇尺 の位置を記録しました。<メモリ 3>"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        s.rule.slidePosition = 1896489;
        s.rule.cursorPosition = 1000000;
        window = makeWindow(s);
        window->onCommand(cmd::SetMemory1 + 2);
        EXPECT_EQ(window->model().memory(3), memory(1896489, 0));
        EXPECT_EQ(itemText(503), "&3 <C:D=1.58114:}}>\tShift+3");
        EXPECT_EQ(itemText(523), "Set &3");
        EXPECT_EQ(window->statusText(), QString::fromUtf16(c.status));
        EXPECT_EQ(window->statusMessageFlag(), 1);
        EXPECT_EQ(window->model().memory(4), SlideMemory{}) << "other slots stay";
    }
}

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
        window->model().setFace(static_cast<Face>(c.slideRev));
        window->model().setNumbering(static_cast<AngleNumbering>(c.sinNum));
        window->model().setPosition(Part::Slide, 4000000);
        window->onCommand(cmd::SetMemory1);
        EXPECT_EQ(window->model().memory(1), memory(4000000, c.faceFlags));
        EXPECT_TRUE(itemText(501).startsWith(QString("&1 ") + c.face)) << itemText(501).toStdString();
        EXPECT_TRUE(itemText(501).endsWith(":{{>\tShift+1"));
    }
}

TEST_F(MemoryTest, TenthSlotIsShownAsZero)
{
    window = makeWindow();
    window->model().setPosition(Part::Slide, 3150000);
    window->onCommand(cmd::SetMemory10);
    EXPECT_EQ(itemText(510), "&0 <C:D=1.00000:||>\tShift+0");
    EXPECT_EQ(itemText(530), "Set &0");
    EXPECT_EQ(window->statusText(), "Saved the position of SLIDE. <Memory 10>");
}

TEST_F(MemoryTest, ReadTurnsTheSlideAndUndoRestoresOnlyThePosition)
{
    Settings s;
    s.rule.memories[1] = memory(4000000, 5);  // back face, red numbering
    s.rule.cursorPosition = 1234567;
    window = makeWindow(s);
    window->onCommand(cmd::ConvertInchMm);  // inch to mm moves the slide and starts a conversion
    ASSERT_NE(window->model().conversionCode(), 0);
    const int32_t before = window->model().slidePosition();

    window->onCommand(cmd::ReadMemory1 + 1);
    EXPECT_EQ(window->model().slidePosition(), 4000000);
    EXPECT_EQ(window->paintState().paintedSlidePos, 4000000);
    EXPECT_EQ(window->bar(0)->sliderPosition(), 6300000 - 4000000);
    EXPECT_EQ(window->model().slideRev(), 1);
    EXPECT_EQ(window->model().sinNum(), 1);
    EXPECT_EQ(window->model().cursorPosition(), 1234567);
    EXPECT_EQ(window->bar(1)->sliderPosition(), 1234567);
    EXPECT_EQ(window->model().conversionCode(), 0);
    EXPECT_EQ(window->statusText(), "Loaded the position of SLIDE. <Memory 2>");
    EXPECT_TRUE(itemText(502).startsWith("&2 <SI:D="));

    window->onCommand(cmd::UndoE);  // Undo
    EXPECT_EQ(window->model().slidePosition(), before);
    EXPECT_EQ(window->bar(0)->sliderPosition(), 6300000 - before);
    EXPECT_EQ(window->model().slideRev(), 1);
    EXPECT_EQ(window->model().sinNum(), 1);
}

TEST_F(MemoryTest, ReadInJapanese)
{
    Settings s;
    s.language = Language::Japanese;
    window = makeWindow(s);
    window->onCommand(cmd::ReadMemory10);
    EXPECT_EQ(window->model().slidePosition(), 3150000);
    EXPECT_EQ(window->model().slideRev(), 0);
    EXPECT_EQ(window->statusText(), QString::fromUtf16(u"渇尺 の位置をロードしました。<メモリ 10>"));
}
