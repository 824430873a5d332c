// Context menus, menu prompts, menu closing, help and about.

#include "calc/commands.h"
#include "model/settings.h"
#include "ui/help_window.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "ui/context_menus.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWidget>
#include <QComboBox>
#include <QTest>
#include <vector>
#include <gtest/gtest.h>

#include <memory>

using testsupport::makeWindow;

TEST(Menus, ContextMenuByZone)
{
    struct Case {
        QPoint point;
        int extra, language;
        const char* menu;
    } cases[] = {
        {{50, 60}, 0, 0, "POPEMENU"},     {{50, 60}, 0, 1, "POPMENU"},
        {{10, 60}, 0, 0, "SLIDEEMENU"},   {{150, 100}, 0, 1, "SLIDEMENU"},
        {{250, 100}, 0, 0, "POPEMENU"},   {{250, 100}, 255, 0, "SLIDEEMENU"},
        {{400, 100}, 255, 0, "POPEMENU"}, {{820, 170}, 255, 0, "POPEMENU"},
        {{30, 60}, 0, 0, ""},             {{89, 60}, 0, 0, ""},   // column edges
        {{50, 40}, 0, 0, ""},             {{50, 175}, 0, 0, ""},  // above and below the face
        {{50, 174}, 0, 0, "POPEMENU"},    {{0, 60}, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contextMenuAt(c.point, c.extra, c.language), c.menu)
            << c.point.x() << "," << c.point.y() << " extra " << c.extra;
}

TEST(Menus, KeyboardOpensTheReadoutMenuOnlyWhereItsCellIs)
{
    for (int item = 1; item <= 16; ++item) {
        EXPECT_EQ(contextMenuAt(contextMenuKeyPoint(item), 0, 0), "POPEMENU") << item;
        const bool indexColumn = item <= 4;
        EXPECT_EQ(contextMenuAt(contextMenuKeyPoint(item), 255, 0), indexColumn ? "POPEMENU" : "SLIDEEMENU")
            << item;
    }
}

TEST(Menus, PromptsOnlyWhileAMenuIsOpenAndClosingEmptiesTheLine)
{
    auto w = makeWindow();
    w->writeStatus("Moved CURSOR.");
    QStatusTipEvent leave(QString{});
    QApplication::sendEvent(w.get(), &leave);  // a toolbar button left: no menu open
    EXPECT_EQ(w->statusText(), "Moved CURSOR.");
    w->paintState().faceIntact = 1;
    w->menuClosed();
    EXPECT_EQ(w->statusText(), "");
    EXPECT_EQ(w->paintState().faceIntact, 0);
}

TEST(Menus, HelpOpensAtItsContents)
{
    auto w = makeWindow();
    w->onCommand(cmd::HelpKey);  // F1
    auto* help = w->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    w->onCommand(cmd::Help);
    EXPECT_EQ(w->findChildren<HelpWindow*>().size(), 1);
}

TEST(Menus, AboutShowsTheVersionInTheLanguage)
{
    struct Case {
        Language language;
        const char* caption;
        const char* title;
    } cases[] = {{Language::English, "Kestrin - Version Information",
                  "Kestrin  Version 3.2.0\nKestrin for Windows"},
                 {Language::Japanese, "Velmo - バージョン", "Velmo Version 3.2.0\n片面型デジタル計算尺 for Windows"}};
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        auto w = makeWindow(s);
        w->onCommand(c.language == Language::English ? 32790 : 100);
        auto* dialog = w->findChild<QDialog*>();
        ASSERT_NE(dialog, nullptr);
        QString seen = dialog->windowTitle();
        EXPECT_EQ(seen, c.caption);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("aboutTitle")->text(), c.title);

        // The parts of the box besides the texts: two etched lines, three filled bars and a
        // second line that does not contradict the title.
        int etched = 0;
        for (QFrame* frame : dialog->findChildren<QFrame*>())
            etched += frame->frameShape() == QFrame::HLine && frame->frameShadow() == QFrame::Sunken;
        EXPECT_EQ(etched, 2);
        for (const auto& [name, colour] : {std::pair{"blackBar", QColor(Qt::black)},
                                           std::pair{"greyBar", QColor(Qt::gray)},
                                           std::pair{"whiteBar", QColor(Qt::white)}}) {
            QFrame* bar = dialog->findChild<QFrame*>(name);
            ASSERT_NE(bar, nullptr) << name;
            EXPECT_EQ(bar->grab().toImage().pixelColor(1, 1), colour) << name;
        }
        const QString second = dialog->findChild<QLabel*>("aboutSecondLine")->text();
        EXPECT_FALSE(second.isEmpty());
        EXPECT_FALSE(second.contains("Linux"));
        EXPECT_TRUE(dialog->findChild<QLabel*>("aboutLicence")->text().contains("/doc/kestrin/LICENSE"));
        dialog->close();
    }
}

// A command chosen in a context menu leaves its message: the menu's closing clears the line
// before the command writes it.
TEST(Menus, ContextMenuCommandKeepsItsMessage)
{
    struct Case {
        std::vector<Qt::Key> keys;
        const char* status;
    } cases[] = {
        {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, "Copied \"3.16228\" in the Clipboard."},  // Clipboard > Copy
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         "Moved CURSOR."},  // 0 Round > Cursor move
    };
    for (const Case& c : cases) {
        auto w = makeWindow();
        ASSERT_TRUE(testsupport::showAndActivate(*w));
        testsupport::computeReadings(*w);
        const QPoint dUnderHairline(250 + w->settings().extraWidth / 2, 150);
        w->openContextMenu(w->clientArea()->mapToGlobal(dUnderHairline));
        for (Qt::Key key : c.keys) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, key);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w->statusText(), c.status);
    }
}

TEST(Menus, EditBoxHasItsTipInEitherLanguage)
{
    for (Language language : {Language::English, Language::Japanese, Language::English}) {
        Settings s;
        s.language = language;
        auto w = makeWindow(s);
        w->onCommand(language == Language::Japanese ? cmd::Japanese : cmd::English);
        // The system's table: English here.
        EXPECT_EQ(w->editBox()->toolTip(), "EditBox") << static_cast<int>(language);
    }
}
