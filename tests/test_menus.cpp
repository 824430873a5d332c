// The menus and toolbars made of the window's actions: the menu bar, the context menus and the
// toolbars with their entries, texts, keys, prompts and tooltips in both languages; switching the
// language live; menu prompts and closing, help and about.

#include "model/settings.h"
#include "drawing/layout.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "ui/help_window.h"
#include "ui/resources.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Texts and keys in failure messages as UTF-8 instead of bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Declared in Qt's namespace so googletest's argument-dependent lookup finds these printers for
// QString and QKeySequence. PortableText prints keys as "Shift+1" on every platform.
inline void PrintTo(const QKeySequence& keys, std::ostream* os)
{
    *os << '"' << keys.toString(QKeySequence::PortableText).toStdString() << '"';
}
QT_END_NAMESPACE

using testsupport::makeWindow;

namespace {

// The entry at `path` under a menu bar or a menu: one index per level, each into the popup of
// the entry before. Null when there is none.
QAction* entryAt(const QWidget* menu, const std::vector<int>& path)
{
    // A path such as {0, 2, 1} means entry 0 of the bar, then entry 2 of its popup, then entry 1
    // of that popup. The walk returns null when an index is out of range or an intermediate entry
    // has no popup. An empty path also yields null.
    QAction* entry = nullptr;
    for (int index : path) {
        if (!menu)
            return nullptr;
        const QList<QAction*> actions = menu->actions();
        if (index < 0 || index >= actions.size())
            return nullptr;
        entry = actions[index];
        menu = entry->menu();
    }
    return entry;
}

// Joins the indexes with slashes, so {0, 2, 1} becomes "0/2/1" in failure messages.
std::string pathText(const std::vector<int>& path)
{
    std::string text;
    for (int index : path)
        text += (text.empty() ? "" : "/") + std::to_string(index);
    return text;
}

// Every action of `Actions`, named for failure messages.
std::vector<std::pair<std::string, QAction*>> everyAction(const Actions& a)
{
    // nameOf searches this list, so an action not listed here is reported as "an action not in
    // Actions".
    std::vector<std::pair<std::string, QAction*>> all = {
        {"reverseSlide", a.reverseSlide},
        {"initialize", a.initialize},
        {"blackNumbering", a.blackNumbering},
        {"redNumbering", a.redNumbering},
        {"quit", a.quit},
        {"numberLock", a.numberLock},
        {"rightClickDouble", a.rightClickDouble},
        {"rightClickFast", a.rightClickFast},
        {"rightClickReverse", a.rightClickReverse},
        {"english", a.english},
        {"japanese", a.japanese},
        {"alwaysOnTop", a.alwaysOnTop},
        {"overviewStrip", a.overviewStrip},
        {"zoomIn", a.zoomIn},
        {"zoomOut", a.zoomOut},
        {"naturalSize", a.naturalSize},
        {"actualSize", a.actualSize},
        {"calibrateScreen", a.calibrateScreen},
        {"undo", a.undo},
        {"copy", a.copy},
        {"slidePaste", a.slidePaste},
        {"cursorPaste", a.cursorPaste},
        {"editBoxCopy", a.editBoxCopy},
        {"editBoxSlideMove", a.editBoxSlideMove},
        {"editBoxCursorMove", a.editBoxCursorMove},
        {"zeroRoundSlideMove", a.zeroRoundSlideMove},
        {"zeroRoundCursorMove", a.zeroRoundCursorMove},
        {"help", a.help},
        {"about", a.about},
        {"focusSlideBar", a.focusSlideBar},
        {"focusCursorBar", a.focusCursorBar},
        {"focusEditBox", a.focusEditBox},
        {"slideHome", a.slideHome},
        {"cursorHome", a.cursorHome},
        {"toggleNumbering", a.toggleNumbering},
        {"nextItem", a.nextItem},
        {"previousItem", a.previousItem},
        {"showHow", a.showHow},
        {"stopShowing", a.stopShowing},
    };
    for (size_t i = 0; i < a.conversions.size(); ++i)
        all.push_back({"conversions[" + std::to_string(i) + "]", a.conversions[i]});
    // setMemory is read with readMemory's indexes, so the two arrays must have the same length.
    for (size_t i = 0; i < a.readMemory.size(); ++i) {
        all.push_back({"readMemory[" + std::to_string(i) + "]", a.readMemory[i]});
        all.push_back({"setMemory[" + std::to_string(i) + "]", a.setMemory[i]});
    }
    return all;
}

// A linear search returning the first matching name. A null action reads "none", and an unlisted
// action reads the fixed phrase that other tests compare against.
std::string nameOf(const Actions& a, const QAction* action)
{
    for (const auto& [name, candidate] : everyAction(a))
        if (candidate == action)
            return name;
    return action ? "an action not in Actions" : "none";
}

// Where the readout's and the face's context menus open.
QPoint readoutPoint(const MainWindow& w) { return {250 + w.settings().extraWidth / 2, 150}; }
// By the ContextMenuByZone table, (150, 100) is in the face zone at extra width 0. readoutPoint
// moves right by half the extra width, using integer division: with 255, x = 250 + 127 = 377.
constexpr QPoint kFacePoint(150, 100);

// The context menu a right click at `client` opens, or null.
QMenu* openContextMenu(MainWindow& w, const QPoint& client)
{
    // The point is given in client coordinates and mapped to global, because the menu controller
    // opens the menu at a screen position. The open menu is then found as the application's active
    // popup.
    w.menus().openContextMenu(w.clientArea(), w.clientArea()->mapToGlobal(client));
    // Null when no popup opened or the active popup is not a QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Accepts null, so the callers that use the menu bar and opened no popup can call it the same way.
// Processing events lets the close, and whatever runs on menuClosed, finish before the next case
// opens a menu.
void closeContextMenu(QMenu* menu)
{
    if (menu)
        menu->close();
    QCoreApplication::processEvents();
}

// The translator changes at once; the widgets retranslate at the LanguageChange it posts.
void setLanguage(MainWindow& w, Language language)
{
    w.languages().setLanguage(language);
    // Only the posted LanguageChange events are delivered here, at once, so texts are retranslated
    // before the next line checks them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QStringList menuBarTitles(const MainWindow& w)
{
    QStringList titles;
    for (QAction* entry : w.menuBar()->actions())
        titles << entry->text();
    return titles;
}

// The Japanese translation file by context: each source text and its translation, and how many
// of its messages are not finished.
struct TranslationFile {
    // Maps context name to source text to translation. A source repeated in one context keeps its
    // last translation.
    std::map<QString, std::map<QString, QString>> contexts;
    int unfinished = 0;
};

// Reads the Qt .ts XML as a stream. A <name> element starts a context, a <source> is remembered,
// and the next <translation> is filed under both. EXPECT is used rather than ASSERT because ASSERT
// can only return from a void function. If the file fails to open, contexts stay empty and the
// caller's ASSERTs on the contexts fail.
TranslationFile readTranslationFile()
{
    TranslationFile read;
    // The file is found relative to the test data directory given at build time.
    QFile file(QStringLiteral(KESTRIN_TEST_DATA_DIR "/../../translations/kestrin_ja.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            // Any translation marked unfinished, vanished or obsolete counts once, since the bool
            // is added as 0 or 1.
            read.unfinished += type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            read.contexts[context][source] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return read;
}

}  // namespace

// ---------------------------------------------------------------- context menus, prompts, help

TEST(Menus, ContextMenuByZone)
{
    // The table pins the zone edges at extra width 0. x = 50 is in the readout zone while 30 and
    // 89 are in none, so that column lies strictly between them. y = 174 is still in and 175 is
    // out. With extra 255, (250, 100) turns from readout to face, so zones move right as the
    // window widens.
    struct Case {
        QPoint point;
        int extra;
        ContextMenu menu;
    } cases[] = {
        {{50, 60}, 0, ContextMenu::Readout},    {{10, 60}, 0, ContextMenu::Face},
        {{150, 100}, 0, ContextMenu::Face},     {{250, 100}, 0, ContextMenu::Readout},
        {{250, 100}, 255, ContextMenu::Face},   {{400, 100}, 255, ContextMenu::Readout},
        {{820, 170}, 255, ContextMenu::Readout},
        {{30, 60}, 0, ContextMenu::None},       {{89, 60}, 0, ContextMenu::None},  // column edges
        {{50, 40}, 0, ContextMenu::None},       {{50, 175}, 0, ContextMenu::None},  // above and below the face
        {{50, 174}, 0, ContextMenu::Readout},   {{0, 60}, 0, ContextMenu::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contextMenuAt(c.point, c.extra), c.menu)
            << c.point.x() << "," << c.point.y() << " extra " << c.extra;
}

// At any width: the hairline and right columns move right as the window widens.
TEST(Menus, KeyboardOpensTheReadoutMenuAtTheFocusedCell)
{
    // For each of the 16 readings and three widths, the point used by the keyboard menu lies in a
    // readout zone and maps back to the same reading through layout::itemAt.
    for (int extra : {0, 255, 1375})
        for (int item = 1; item <= 16; ++item) {
            EXPECT_EQ(contextMenuAt(contextMenuKeyPoint(item, extra), extra), ContextMenu::Readout) << item;
            EXPECT_EQ(layout::itemAt(contextMenuKeyPoint(item, extra), extra), item) << item << " extra " << extra;
        }
}

TEST(Menus, ShiftF10AndTheMenuKeyOpenTheFocusedReadingsMenu)
{
    Settings s;
    s.extraWidth = 255;  // a wide window: the hairline and right columns stand further right
    auto w = makeWindow(s);
    // The window must be active for the key clicks below to reach the cursor bar and for a popup
    // to become active.
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    const struct {
        int item;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{16, Qt::Key_Menu, {}}, {11, Qt::Key_F10, Qt::ShiftModifier}, {1, Qt::Key_F10, Qt::ShiftModifier}};
    // Item 16 is opened with the Menu key; items 11 and 1 with Shift+F10, at either end of the
    // readings.
    for (const auto& [item, key, modifiers] : cases) {
        // Closing the previous case's menu can change which window is active, so the window is
        // shown and activated again each case.
        ASSERT_TRUE(testsupport::showAndActivate(*w));  // again, once the last menu has gone
        w->model().setFocusedItem(item);
        w->bars().focusBar(Part::Cursor);
        QTest::keyClick(static_cast<QWidget*>(w->bars().bar(Part::Cursor)), key, modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << item;
        QList<QAction*> offered = menu->actions();
        // findChildren searches recursively, so entries in submenus count too; Copy sits inside a
        // submenu of the readout menu.
        for (const QMenu* submenu : menu->findChildren<QMenu*>())
            offered += submenu->actions();
        EXPECT_TRUE(offered.contains(w->actions().copy)) << item << ": not the reading's menu";
        menu->close();
        QApplication::processEvents();
    }
}

// An empty status-tip event, as Qt sends when the pointer leaves a toolbar button, must not erase
// a message while no menu is open. Emitting menuClosed stands in for a menu closing: it must clear
// the line and ask for a full repaint.
TEST(Menus, PromptsOnlyWhileAMenuIsOpenAndClosingEmptiesTheLine)
{
    auto w = makeWindow();
    w->statusLine().showMessage("Moved CURSOR.");
    QStatusTipEvent leave(QString{});
    QApplication::sendEvent(w.get(), &leave);  // a toolbar button left: no menu open
    EXPECT_EQ(w->statusLine().text(), "Moved CURSOR.");
    // The mask is zeroed first, so a full-repaint request seen after the signal comes from the
    // menu closing.
    w->clientArea()->paintState().mask = 0;
    emit w->menus().menuClosed();
    EXPECT_EQ(w->statusLine().text(), "");
    EXPECT_EQ(w->clientArea()->nextRepaint(), painting::kRepaintAll) << "the menu may have covered the face";
}

TEST(Menus, HelpOpensAtItsContents)
{
    auto w = makeWindow();
    w->actions().help->trigger();  // F1
    auto* help = w->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    w->actions().help->trigger();  // the menu's entry
    // The second trigger reuses the existing help window, so there is still exactly one.
    EXPECT_EQ(w->findChildren<HelpWindow*>().size(), 1);
}

// Help opened in Japanese shows the Japanese pages; a switch while it is open shows the page
// that was open in the new language, with no way back into the old one.
TEST(Menus, HelpFollowsTheLanguage)
{
    // Japanese help opens at ja/index.html. After moving to menus.html, each language switch shows
    // the same page in the new language with empty back history. Triggering help again returns to
    // the contents in the current language, which is Japanese after the last case.
    Settings s;
    s.language = Language::Japanese;
    auto w = makeWindow(s);
    w->actions().help->trigger();
    auto* help = w->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source(), QUrl("qrc:/res/help/ja/index.html"));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Kestrin ヘルプ"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Kestrin ヘルプ"));

    // A relative URL resolves against the current page's folder, so this gives
    // qrc:/res/help/ja/menus.html.
    browser->setSource(browser->source().resolved(QUrl("menus.html")));  // as its link does
    struct Case {
        Language language;
        const char* page;
        const char* heading;
        const char* title;
    } cases[] = {{Language::English, "qrc:/res/help/menus.html", "Menus and keys", "Kestrin Help"},
                 {Language::Japanese, "qrc:/res/help/ja/menus.html", "メニューとキー", "Kestrin ヘルプ"}};
    for (const Case& c : cases) {
        setLanguage(*w, c.language);
        const int language = static_cast<int>(c.language);
        EXPECT_EQ(browser->source(), QUrl(c.page)) << language;
        EXPECT_TRUE(browser->toPlainText().startsWith(QString::fromUtf8(c.heading))) << language;
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8(c.title)) << language;
        EXPECT_FALSE(browser->isBackwardAvailable()) << language;
    }
    // Opened again, help starts at the contents, in the language now set.
    w->actions().help->trigger();
    EXPECT_EQ(browser->source(), QUrl("qrc:/res/help/ja/index.html"));
}

// Each language has every page, each page's links lead to pages of its own language, and the
// Japanese pages are Japanese, not copies of the English ones.
TEST(Menus, EveryHelpPageInEveryLanguage)
{
    // QDir::Files lists only files, so the English page list leaves out the ja subfolder; sorting
    // by name lets whole lists be compared.
    const QStringList pages = QDir(":/res/help").entryList({"*.html"}, QDir::Files, QDir::Name);
    ASSERT_TRUE(pages.contains("index.html"));
    // The first entry stands for the root folder, which holds the English pages; "ja" stands for
    // the Japanese subfolder.
    for (const char* language : {"", "ja"}) {
        const QString folder = *language ? QStringLiteral(":/res/help/%1").arg(language) : QStringLiteral(":/res/help");
        EXPECT_EQ(QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name), pages) << language;
        for (const QString& page : pages) {
            const std::string where = (folder + '/' + page).toStdString();
            QTextBrowser browser;
            browser.setSource(QUrl("qrc" + folder + '/' + page));
            const QString text = browser.toPlainText();
            EXPECT_FALSE(text.isEmpty()) << where;
            // U+3040 is where the Hiragana block begins, so a page counts as Japanese if any
            // character is at or above it. English pages must have none.
            const bool japanese = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3040; });
            EXPECT_EQ(japanese, *language != 0) << where;
            // Walks each text fragment of each block. Every anchor's href is checked as a file
            // name in the page's own folder, so links must be plain relative page names.
            for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QString href = fragment.fragment().charFormat().anchorHref();
                    if (!href.isEmpty()) {
                        EXPECT_TRUE(QFile::exists(folder + '/' + href)) << where << " links to " << href.toStdString();
                    }
                }
        }
    }
}

// Each language gets a fresh window and its About box, found by object name. The test checks the
// caption and title text, then the box's decorations and the licence path text.
TEST(Menus, AboutShowsTheVersionInTheLanguage)
{
    struct Case {
        Language language;
        const char* caption;
        const char* title;
    } cases[] = {{Language::English, "Kestrin - Version Information",
                  "Kestrin  Version 3.2.0\nSingle-sided digital slide rule"},
                 {Language::Japanese, "Kestrin - バージョン", "Kestrin Version 3.2.0\n片面型デジタル計算尺"}};
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        auto w = makeWindow(s);
        w->actions().about->trigger();
        auto* dialog = w->findChild<QDialog*>("aboutBox");
        ASSERT_NE(dialog, nullptr);
        QString seen = dialog->windowTitle();
        EXPECT_EQ(seen, QString::fromUtf8(c.caption));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("aboutTitle")->text(), QString::fromUtf8(c.title));

        // The parts of the box besides the texts: two etched lines, three filled bars and a
        // second line that does not contradict the title.
        int etched = 0;
        // Only frames drawn as sunken horizontal lines are counted; the bool adds 0 or 1.
        for (QFrame* frame : dialog->findChildren<QFrame*>())
            etched += frame->frameShape() == QFrame::HLine && frame->frameShadow() == QFrame::Sunken;
        EXPECT_EQ(etched, 2);
        for (const auto& [name, colour] : {std::pair{"blackBar", QColor(Qt::black)},
                                           std::pair{"greyBar", QColor(Qt::gray)},
                                           std::pair{"whiteBar", QColor(Qt::white)}}) {
            QFrame* bar = dialog->findChild<QFrame*>(name);
            ASSERT_NE(bar, nullptr) << name;
            // grab() renders the bar into a pixmap, and the pixel at (1, 1) is sampled from just
            // inside its edge to read the fill colour.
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
    // Keys go to whichever popup is active, so a submenu opened by Right receives the keys after
    // it. The first Down highlights the first entry and Return triggers it. In the second case
    // three Downs reach index 3 because the separator at index 2 is skipped, Right opens that
    // popup, and Down moves to its second entry.
    struct Case {
        std::vector<Qt::Key> keys;
        const char* status;
    } cases[] = {
        {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, "Copied \"3.16228\" to the clipboard."},  // Clipboard > Copy
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         "Moved CURSOR."},  // 0 Round > Cursor move
    };
    for (const Case& c : cases) {
        auto w = makeWindow();
        ASSERT_TRUE(testsupport::showAndActivate(*w));
        w->menus().openContextMenu(w->clientArea(), w->clientArea()->mapToGlobal(readoutPoint(*w)));
        for (Qt::Key key : c.keys) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, key);
        }
        // Pending events are run so the menus finish closing and the command's message is written
        // before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w->statusLine().text(), c.status);
    }
}

TEST(Menus, EditBoxHasItsTipInEitherLanguage)
{
    // Each window is built in a language and then set to that same language again. The tip must
    // survive a LanguageChange that changes nothing, and the sequence also ends back in English.
    for (Language language : {Language::English, Language::Japanese, Language::English}) {
        Settings s;
        s.language = language;
        auto w = makeWindow(s);
        setLanguage(*w, language);
        EXPECT_EQ(w->editBox().editBox()->toolTip(),
                  language == Language::Japanese ? QStringLiteral("エディット・ボックス") : QStringLiteral("EditBox"))
            << static_cast<int>(language);
    }
}

// ---------------------------------------------------------------- the menus' entries

// Each entry of the menu bar and the context menus is the action of its command, in either
// language, with its text in the language and its key as the action's shortcut.
TEST(MenuEntries, EachPlaceHoldsItsActionWithItsTextAndKey)
{
    // Uses a back face because only there does the face menu hold the numbering entries. Context
    // menus are opened fresh for each case and closed after it, in both languages, on one window.
    Settings s;
    s.rule.face = Face::Back;  // the face menu holds the numbering only on the back faces
    auto w = makeWindow(s);
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    const Actions& a = w->actions();
    enum class In { MenuBar, ReadoutMenu, FaceMenu };
    struct Case {
        In menu;
        std::vector<int> path;
        QAction* action;
        const char* english;
        const char* japanese;
        const char* key;  // the action's shortcut, none for ""
    };
    const Case cases[] = {
        {In::MenuBar, {0, 0}, a.reverseSlide, "&Reverse slide", "滑尺を返す(&R)", "R"},
        {In::MenuBar, {0, 2, 0}, a.blackNumbering, "&90-0", "&0-90", ""},
        {In::MenuBar, {0, 2, 1}, a.redNumbering, "&0-90", "&90-0", ""},
        {In::MenuBar, {0, 4, 0}, a.conversions[0], "&Circumference", "直径 - 円周(&P)", ""},
        {In::MenuBar, {0, 4, 1}, a.conversions[1], "&Area", "直径 - 円面積(&A)", ""},
        // The unit conversions keep their unit in the key column.
        {In::MenuBar, {0, 5, 0}, a.conversions[3], "&inch\tmm", "&inch\tmm", ""},
        {In::MenuBar, {0, 5, 7}, a.conversions[10], "lb (&pound)\tkg", "lb (&pound)\tkg", ""},
        {In::MenuBar, {0, 5, 13}, a.conversions[16], "&kW\tHP", "&kW\tHP", ""},
        {In::MenuBar, {0, 5, 15}, a.conversions[18], "&Oe\tA/m", "&Oe\tA/m", ""},
        {In::MenuBar, {0, 7}, a.showHow, "&Show how...", "やり方を見る(&S)...", "F2"},
        {In::MenuBar, {0, 8}, a.practice, "&Practice...", "練習(&P)...", "F3"},
        // The rule on paper joins the Operation menu before Exit.
        {In::MenuBar, {0, 10}, a.exportRule, "&Export...", "エクスポート(&E)...", ""},
        {In::MenuBar, {0, 11}, a.print, "Prin&t...", "印刷(&T)...", "Ctrl+Shift+P"},
        {In::MenuBar, {0, 12}, a.printPreview, "Print Pre&view...", "印刷プレビュー(&V)...", ""},
        {In::MenuBar, {0, 14}, a.quit, "E&xit", "終了(&X)", "Ctrl+Q"},
        {In::MenuBar, {1, 1, 0}, a.rightClickDouble, "&Double", "同時動作(&D)", "Ctrl+D"},
        {In::MenuBar, {1, 1, 2}, a.rightClickReverse, "&Reverse", "反転動作(&R)", "Ctrl+R"},
        {In::MenuBar, {1, 2, 1}, a.japanese, "&Japanese", "日本語(&Japanese)", ""},
        {In::MenuBar, {1, 4}, a.readout, "Rea&dout", "読み取り表示(&D)", ""},
        {In::MenuBar, {1, 5}, a.overviewStrip, "&Overview Strip", "全体図(&O)", ""},
        // How large the face shows joins the end of the Setting menu.
        {In::MenuBar, {1, 8}, a.zoomIn, "&Zoom In", "拡大(&Z)", "Ctrl++"},
        {In::MenuBar, {1, 9}, a.zoomOut, "Zoo&m Out", "縮小(&M)", "Ctrl+-"},
        {In::MenuBar, {1, 10}, a.naturalSize, "&Natural Size", "標準の大きさ(&N)", "Ctrl+0"},
        {In::MenuBar, {1, 11}, a.actualSize, "&Actual Size", "実寸(&A)", ""},
        {In::MenuBar, {1, 12}, a.calibrateScreen, "Ca&librate Screen...", "画面の校正(&L)...", ""},
        {In::MenuBar, {2, 0}, a.undo, "&Undo", "アンドゥ(&U)", "Ctrl+Z"},
        {In::MenuBar, {2, 2, 2}, a.slidePaste, "&Slide Paste", "滑尺移動(&S)", "Ctrl+S"},
        {In::MenuBar, {2, 2, 3}, a.cursorPaste, "Cursor &Paste", "カーソル移動(&P)", "Ctrl+P"},
        {In::MenuBar, {2, 3, 2}, a.editBoxSlideMove, "Slide move", "滑尺移動", ""},
        {In::MenuBar, {2, 5, 0}, a.zeroRoundSlideMove, "Slide move", "滑尺移動", ""},
        {In::MenuBar, {3, 0}, a.readMemory[0], "&1 <C:D=1.00000:||>", "&1 <C:D=1.00000:||>", "Shift+1"},
        {In::MenuBar, {3, 13}, a.readMemory[9], "&0 <C:D=1.00000:||>", "&0 <C:D=1.00000:||>", "Shift+0"},
        {In::MenuBar, {3, 15, 0}, a.setMemory[0], "Set &1", "Set &1", ""},
        {In::MenuBar, {3, 15, 9}, a.setMemory[9], "Set &0", "Set &0", ""},
        {In::MenuBar, {4, 0}, a.help, "&Help", "ヘルプ(&H)", "F1"},
        {In::MenuBar, {4, 2}, a.about, "&Version...", "バージョン情報(&A)...", ""},
        // One action, one text: the context menus' entries read as the menu bar's.
        {In::ReadoutMenu, {0, 0}, a.copy, "&Copy", "コピー(&C)", "Ctrl+C"},
        {In::ReadoutMenu, {3, 0}, a.zeroRoundSlideMove, "Slide move", "滑尺移動", ""},
        {In::ReadoutMenu, {5}, a.numberLock, "Num&ber Lock", "数値ロック(&B)", ""},
        {In::FaceMenu, {0}, a.reverseSlide, "&Reverse slide", "滑尺を返す(&R)", "R"},
        {In::FaceMenu, {1}, a.initialize, "&Initialization", "初期化(&I)", "I"},
        {In::FaceMenu, {2, 0}, a.blackNumbering, "&90-0", "&0-90", ""},
        {In::FaceMenu, {2, 1}, a.redNumbering, "&0-90", "&90-0", ""},
        {In::FaceMenu, {4}, a.numberLock, "Num&ber Lock", "数値ロック(&B)", ""},
        {In::FaceMenu, {5, 0}, a.rightClickDouble, "&Double", "同時動作(&D)", "Ctrl+D"},
    };
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(*w, language);
        const bool english = language == Language::English;
        for (const Case& c : cases) {
            QMenu* popup = nullptr;
            const QWidget* menu = w->menuBar();
            if (c.menu != In::MenuBar) {
                // Both context menus are opened at fixed client points that lie in the readout and
                // face zones at this window's width.
                popup = openContextMenu(*w, c.menu == In::ReadoutMenu ? readoutPoint(*w) : kFacePoint);
                ASSERT_NE(popup, nullptr);
                menu = popup;
            }
            const std::string where = std::string(c.menu == In::MenuBar       ? "menu bar "
                                                  : c.menu == In::ReadoutMenu ? "readout menu "
                                                                              : "face menu ") +
                                      pathText(c.path) + (english ? " in English" : " in Japanese");
            QAction* entry = entryAt(menu, c.path);
            ASSERT_NE(entry, nullptr) << where;
            EXPECT_EQ(entry, c.action) << where << ": " << nameOf(a, entry) << " instead of " << nameOf(a, c.action);
            EXPECT_EQ(entry->text(), QString::fromUtf8(english ? c.english : c.japanese)) << where;
            // An empty key string parses to an empty QKeySequence, which matches an action with no
            // shortcut.
            EXPECT_EQ(entry->shortcut(), QKeySequence(QString::fromUtf8(c.key), QKeySequence::PortableText)) << where;
            // Each place must hold a plain command, not a popup or a separator.
            EXPECT_FALSE(entry->menu() || entry->isSeparator()) << where;
            closeContextMenu(popup);
        }
    }
}

// The bar's menus and the popups below them, with their titles in both languages and their
// entries in order (null for a separator); the unit and memory-set popups stand where the
// separators once kept their places.
TEST(MenuEntries, PopupsAndSeparatorsStandInPlace)
{
    // Checks the five menu bar entries, every popup's title in both languages, and the entries of
    // the popups that have an order listed. It then checks each separator's position in the menu
    // bar and in the readout menu.
    auto w = makeWindow();
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    const Actions& a = w->actions();
    // The first three conversions make up the Change popup; the rest, from index 3 on, make up
    // Change Unit.
    std::vector<QAction*> change(a.conversions.begin(), a.conversions.begin() + 3);
    std::vector<QAction*> units(a.conversions.begin() + 3, a.conversions.end());
    std::vector<QAction*> memorySet(a.setMemory.begin(), a.setMemory.end());
    struct Popup {
        std::vector<int> path;
        const char* english;
        const char* japanese;
        std::vector<QAction*> entries;
    };
    const Popup popups[] = {
        {{0}, "&Operation", "動作(&D)", {}},
        {{1}, "&Setting", "設定(&S)", {}},
        {{2}, "&Edit", "編集(&E)", {}},
        {{3}, "&Memory", "滑尺メモリ(&M)", {}},
        {{4}, "&Help", "ヘルプ(&H)", {a.help, nullptr, a.about}},
        {{0, 2}, "SI,TI &Number", "SI,TI尺表示(&N)", {a.blackNumbering, a.redNumbering}},
        {{0, 4}, "Ch&ange", "変換(&A)", change},
        {{0, 5}, "Change &Unit", "単位変換(&U)", units},
        {{1, 1}, "Right &Click", "右クリック動作(&C)", {a.rightClickDouble, a.rightClickFast, a.rightClickReverse}},
        {{1, 2}, "Lan&guage", "言語(Lan&guage)", {a.english, a.japanese}},
        {{2, 2}, "Clipboard", "クリップボード", {a.copy, nullptr, a.slidePaste, a.cursorPaste}},
        {{2, 3}, "EditBox", "エディット・ボックス", {a.editBoxCopy, nullptr, a.editBoxSlideMove, a.editBoxCursorMove}},
        {{2, 5}, "0 Round", "0 丸め", {a.zeroRoundSlideMove, a.zeroRoundCursorMove}},
        {{3, 15}, "&Set", "セット(&S)", memorySet},
    };
    const std::vector<int> separators[] = {{0, 3}, {0, 6}, {0, 9}, {0, 13}, {1, 7}, {2, 1}, {2, 4}, {3, 2}, {3, 5}, {3, 14}, {4, 1}};
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(*w, language);
        const char* in = language == Language::English ? " in English" : " in Japanese";
        EXPECT_EQ(w->menuBar()->actions().size(), 5);
        for (const Popup& p : popups) {
            QAction* entry = entryAt(w->menuBar(), p.path);
            ASSERT_NE(entry, nullptr) << pathText(p.path) << in;
            ASSERT_NE(entry->menu(), nullptr) << pathText(p.path) << in;
            // A popup carries no command of its own.
            EXPECT_EQ(nameOf(a, entry), "an action not in Actions") << pathText(p.path);
            EXPECT_EQ(entry->text(), QString::fromUtf8(language == Language::English ? p.english : p.japanese))
                << pathText(p.path);
            // Top-level menus are listed with no entries; their contents are covered by the
            // separator list and by EachPlaceHoldsItsActionWithItsTextAndKey.
            if (p.entries.empty())
                continue;
            std::vector<QAction*> seen;
            for (QAction* inside : entry->menu()->actions())
                seen.push_back(inside->isSeparator() ? nullptr : inside);
            EXPECT_EQ(seen, p.entries) << pathText(p.path) << in;
        }
        for (const std::vector<int>& path : separators) {
            QAction* entry = entryAt(w->menuBar(), path);
            ASSERT_NE(entry, nullptr) << pathText(path);
            EXPECT_TRUE(entry->isSeparator()) << pathText(path) << in;
        }
        QMenu* readout = openContextMenu(*w, readoutPoint(*w));
        ASSERT_NE(readout, nullptr);
        // In the readout menu, separators stand inside the first two popups at index 1 and at
        // top-level indexes 2 and 4.
        for (const std::vector<int>& path : {std::vector<int>{0, 1}, {1, 1}, {2}, {4}}) {
            QAction* entry = entryAt(readout, path);
            ASSERT_NE(entry, nullptr) << "readout menu " << pathText(path);
            EXPECT_TRUE(entry->isSeparator()) << "readout menu " << pathText(path) << in;
        }
        closeContextMenu(readout);
    }
}

// The front face has no angle scales: its menu offers no numbering.
TEST(MenuEntries, FaceMenuOffersTheNumberingOnlyOnTheBackFaces)
{
    // The face is switched on one window, and the face menu is reopened each time. Only one level
    // of popups is searched for the numbering actions, and blackNumbering's enabled state must
    // match whether they appear.
    auto w = makeWindow();
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    const Actions& a = w->actions();
    for (Face face : {Face::Front, Face::Back, Face::EndForEnd}) {
        w->model().setFace(face);
        QMenu* menu = openContextMenu(*w, kFacePoint);
        ASSERT_NE(menu, nullptr);
        std::vector<QAction*> numbering;
        for (QAction* entry : menu->actions())
            if (entry->menu())
                for (QAction* inside : entry->menu()->actions())
                    if (inside == a.blackNumbering || inside == a.redNumbering)
                        numbering.push_back(inside);
        EXPECT_EQ(numbering.size(), face == Face::Front ? 0u : 2u) << static_cast<int>(face);
        EXPECT_EQ(a.blackNumbering->isEnabled(), face != Face::Front) << static_cast<int>(face);
        closeContextMenu(menu);
    }
}

// ---------------------------------------------------------------- toolbars

TEST(Toolbars, ButtonsInOrderWithTheirTipsAndImages)
{
    // In each language, each toolbar's buttons must be in order, each must show its action's
    // tooltip, and each must show the bitmap strip's image for its position. Separators take no
    // image.
    auto w = makeWindow();
    const Actions& a = w->actions();
    const MenuController& menus = w->menus();
    struct Strip {
        QToolBar* toolbar;
        resources::Bitmap images;
        std::vector<QAction*> buttons;  // null for a separator
    };
    const Strip strips[] = {
        {menus.numberingToolbar(), resources::Bitmap::NumberingToolbar, {a.blackNumbering, a.redNumbering}},
        {menus.editToolbar(), resources::Bitmap::EditToolbar,
         {a.copy, a.slidePaste, a.cursorPaste, nullptr, a.editBoxCopy, a.editBoxSlideMove, a.editBoxCursorMove, nullptr,
          a.zeroRoundSlideMove, a.zeroRoundCursorMove, nullptr, a.undo}},
        {menus.modeToolbar(), resources::Bitmap::ModeToolbar,
         {a.numberLock, nullptr, a.rightClickDouble, a.rightClickFast, a.rightClickReverse}},
    };
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(*w, language);
        for (const Strip& strip : strips) {
            const std::string name = strip.toolbar->objectName().toStdString();
            std::vector<QAction*> seen;
            for (QAction* action : strip.toolbar->actions())
                seen.push_back(action->isSeparator() ? nullptr : action);
            ASSERT_EQ(seen, strip.buttons) << name << " in language " << static_cast<int>(language);
            // The images are indexed in button order with separators skipped, so the nth real
            // button must show the nth image.
            const std::vector<QPixmap> images = resources::toolbarImages(strip.images, QGuiApplication::palette());
            size_t image = 0;
            for (QAction* action : strip.buttons) {
                if (!action)
                    continue;
                QWidget* button = strip.toolbar->widgetForAction(action);
                ASSERT_NE(button, nullptr) << nameOf(a, action);
                EXPECT_FALSE(action->toolTip().isEmpty()) << nameOf(a, action);
                EXPECT_EQ(button->toolTip(), action->toolTip()) << nameOf(a, action);
                ASSERT_LT(image, images.size()) << name;
                EXPECT_FALSE(action->icon().isNull()) << nameOf(a, action);
                // Both images are converted to ARGB32 first, so a difference in pixel format alone
                // does not fail the comparison.
                EXPECT_EQ(action->icon().pixmap(resources::kToolbarImageSize).toImage().convertToFormat(QImage::Format_ARGB32),
                          images[image++].toImage().convertToFormat(QImage::Format_ARGB32))
                    << nameOf(a, action) << " shows another button's image";
            }
        }
        EXPECT_EQ(a.rightClickDouble->toolTip(), language == Language::English ? QStringLiteral("Right Click: Double")
                                                                               : QStringLiteral("右クリック動作: 同時動作"));
    }
}

// ---------------------------------------------------------------- keys

// However narrow the window, each toolbar command has a button shown in the window, within its
// toolbar, or a place in the menu of its toolbar's overflow button, shown so.
TEST(Toolbars, EveryCommandStaysReachableInANarrowWindow)
{
    // At 880, the base client width and 600, each toolbar command must be either a visible button
    // centred inside both its toolbar and the window, or an entry of the toolbar's shown overflow
    // menu.
    Settings narrow;
    narrow.extraWidth = 0;  // the window may then be made as narrow as the base width
    auto w = makeWindow(narrow);
    ASSERT_TRUE(testsupport::showWindow(*w));
    const MenuController& menus = w->menus();
    // A widget counts as shown only if it is visible and its centre lies inside both the window
    // and its toolbar's band, so buttons pushed past the window's edge do not count.
    const auto shownInside = [&](QWidget* widget, QToolBar* toolbar) {
        if (!widget || !widget->isVisible())
            return false;
        const QRect place(widget->mapTo(w.get(), QPoint()), widget->size());
        const QRect band(toolbar->mapTo(w.get(), QPoint()), toolbar->size());
        return w->rect().contains(place.center()) && band.contains(place.center());
    };
    // A window manager may ignore the window's minimum; 600 stands for that.
    for (const int width : {880, int(layout::kBaseClientWidth), 600}) {
        // The minimum is lowered only when it is above the target, so resize can reach widths
        // below the base width.
        w->setMinimumWidth(std::min(w->minimumWidth(), width));
        w->resize(width, w->height());
        QApplication::processEvents();
        // If the window refused the width, the placement checks would not test that width, so this
        // asserts.
        ASSERT_EQ(w->width(), width);
        int overflowing = 0;
        for (QToolBar* toolbar : {menus.numberingToolbar(), menus.editToolbar(), menus.modeToolbar()}) {
            // Qt names the toolbar's extension button "qt_toolbar_ext_button", which allows the
            // test to find it.
            auto* overflow = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            const bool overflowShown = overflow && shownInside(overflow, toolbar);
            overflowing += overflowShown;
            if (overflowShown) {
                EXPECT_EQ(QAccessible::queryAccessibleInterface(overflow)->text(QAccessible::Name), "More commands");
            }
            for (QAction* action : toolbar->actions()) {
                if (action->isSeparator())
                    continue;
                const bool onButton = shownInside(toolbar->widgetForAction(action), toolbar);
                const bool inMenu = overflowShown && overflow->menu() && overflow->menu()->actions().contains(action);
                EXPECT_TRUE(onButton || inMenu) << toolbar->objectName().toStdString() << " at " << width << ": "
                                                << action->toolTip().toStdString();
            }
        }
        // Overflow must appear exactly when the width is below 700: always at 600, never at 880.
        EXPECT_EQ(overflowing > 0, width < 700) << width;
    }
}

// Each listed key must have exactly one owner among all the window's QActions. Each owner must be
// added to the window with a window-wide shortcut context. No two shortcuts may repeat across all
// actions, though one action may own several keys, such as R and Shift+R.
TEST(Keys, EachKeyBelongsToOneAction)
{
    auto w = makeWindow();
    const Actions& a = w->actions();
    const QList<QAction*> windowActions = w->findChildren<QAction*>();
    auto owners = [&](const QKeySequence& keys) {
        std::vector<QAction*> found;
        for (QAction* action : windowActions)
            if (action->shortcuts().contains(keys))
                found.push_back(action);
        return found;
    };
    // Null marks keys owned by the window's own context-menu action, which is checked to be
    // outside Actions.
    QAction* const contextMenuKey = nullptr;  // an action of the window's own, not of Actions
    struct Case {
        const char* keys;
        QAction* action;
    };
    const Case cases[] = {
        {"Shift+1", a.readMemory[0]}, {"Shift+9", a.readMemory[8]}, {"Shift+0", a.readMemory[9]},
        {"C", a.focusCursorBar},      {"Ctrl+C", a.copy},           {"Shift+C", a.cursorHome},
        {"Ctrl+D", a.rightClickDouble}, {"Ctrl+F", a.rightClickFast}, {"H", a.focusEditBox},
        {"I", a.initialize},          {"Shift+N", a.toggleNumbering}, {"Ctrl+P", a.cursorPaste},
        {"R", a.reverseSlide},        {"Ctrl+R", a.rightClickReverse}, {"Shift+R", a.reverseSlide},
        {"S", a.focusSlideBar},       {"Ctrl+S", a.slidePaste},     {"Shift+S", a.slideHome},
        {"F1", a.help},               {"Tab", a.nextItem},          {"Shift+Tab", a.previousItem},
        {"Ctrl+X", a.quit},           {"Ctrl+Q", a.quit},           {"Ctrl+Z", a.undo},
        {"Shift+F10", contextMenuKey}, {"Menu", contextMenuKey},
        {"F2", a.showHow},            {"Esc", a.stopShowing},
    };
    QWidget* window = w.get();
    for (const Case& c : cases) {
        const std::vector<QAction*> found = owners(QKeySequence(c.keys, QKeySequence::PortableText));
        ASSERT_EQ(found.size(), 1u) << c.keys;
        if (c.action)
            EXPECT_EQ(found[0], c.action) << c.keys << ": " << nameOf(a, found[0]);
        else
            EXPECT_EQ(nameOf(a, found[0]), "an action not in Actions") << c.keys;
        // A shortcut works only for an action added to a widget of the window.
        EXPECT_TRUE(window->actions().contains(found[0])) << c.keys;
        EXPECT_EQ(found[0]->shortcutContext(), Qt::WindowShortcut) << c.keys;
    }
    // These keys must have no owner at all.
    for (const char* none : {"Z", "Ctrl+I"})
        EXPECT_TRUE(owners(QKeySequence(none, QKeySequence::PortableText)).empty()) << none;

    // Two actions on one key would make Qt run neither.
    std::map<QString, std::string> taken;
    for (QAction* action : windowActions)
        for (const QKeySequence& keys : action->shortcuts()) {
            // emplace keeps the first name on a clash, so the failure message names both actions.
            const auto [at, added] = taken.emplace(keys.toString(QKeySequence::PortableText), nameOf(a, action));
            EXPECT_TRUE(added) << keys.toString().toStdString() << ": " << at->second << " and " << nameOf(a, action);
        }
}

// ---------------------------------------------------------------- prompts, tips and translations

// The status line's prompt and the tooltip of each command follow the chosen language.
TEST(ActionTexts, PromptsAndTipsInBothLanguages)
{
    // Checks each command's status prompt and tooltip in both languages. A null tip skips the
    // tooltip check, and an empty prompt means the action must have no prompt.
    auto w = makeWindow();
    const Actions& a = w->actions();
    struct Case {
        QAction* action;
        const char* englishPrompt;
        const char* englishTip;
        const char* japanesePrompt;
        const char* japaneseTip;
    };
    const Case cases[] = {
        {a.undo, "Undo", "Undo", "やり直し", "やり直し"},
        {a.initialize, "Puts the rule back to its initial state", "Initialization", "初期化", "初期化"},
        {a.numberLock, "Locks the bars to move the reading by a fixed amount", "Number Lock",
         "スライドバー操作で一定量、カーソルと滑尺が動作するようにロックします", "数値ロック"},
        {a.rightClickDouble, "The right button on a bar moves the cursor and the slide together", "Right Click: Double",
         "スライドバー操作時、右クリックで、カーソルと滑尺を同時動作します", "右クリック動作: 同時動作"},
        {a.blackNumbering, "SI and TI scales numbered in black", "SI,TI Number: 90-0", "SI,TI尺、黒数値",
         "SI,TI尺表示: 0-90"},
        {a.redNumbering, "SI and TI scales numbered in red", "SI,TI Number: 0-90", "SI,TI尺、赤数値",
         "SI,TI尺表示: 90-0"},
        {a.zeroRoundSlideMove, "0 Round Slide move", "0 Round: Slide move", "0 丸め、滑尺移動", "0 丸め: 滑尺移動"},
        {a.editBoxCopy, "Copies the reading to the edit box", "EditBox: Copy", "エディット・ボックスに、コピー",
         "エディット・ボックス: コピー"},
        {a.editBoxSlideMove, "Moves the slide to the edit box's value", "EditBox: Slide move",
         "エディット・ボックスの値に、滑尺を移動", "エディット・ボックス: 滑尺移動"},
        {a.copy, "Copies the reading to the clipboard", "Clipboard: Copy", "クリップボードに、コピー",
         "クリップボード: コピー"},
        {a.help, "Opens the help", "Help", "ヘルプ", "ヘルプ"},
        {a.about, "Shows the program's version", "Version", "バージョン表示", "バージョン情報"},
        {a.conversions[3], "Sets the slide for the conversion", nullptr, "変換のために滑尺を合わせます", nullptr},
        {a.setMemory[0], "Keeps the slide's place in memory 1", nullptr, "滑尺の位置をメモリ 1 に記録します", nullptr},
        {a.readMemory[9], "Brings the slide to the place in memory 10", nullptr, "滑尺をメモリ 10 の位置に移動します",
         nullptr},
        {a.slideHome, "", "Slide home", "", "滑尺を原点へ"},
    };
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(*w, language);
        const bool english = language == Language::English;
        for (const Case& c : cases) {
            EXPECT_EQ(c.action->statusTip(), QString::fromUtf8(english ? c.englishPrompt : c.japanesePrompt))
                << nameOf(a, c.action);
            // The tip is checked only when the case gives one for the language.
            if (const char* tip = english ? c.englishTip : c.japaneseTip) {
                EXPECT_EQ(c.action->toolTip(), QString::fromUtf8(tip)) << nameOf(a, c.action);
            }
        }
    }
    // The formulas shown over the scale names.
    setLanguage(*w, Language::English);
    // The caption tips show scale formulas by index; one is checked in each language.
    EXPECT_EQ(w->clientArea()->captionTipText(5), "C=nD");
    setLanguage(*w, Language::Japanese);
    EXPECT_EQ(w->clientArea()->captionTipText(3), "CIF=10/(nD*sqrt(10))");
}

// The help in both languages: the keys page lists every function key a command has, and every
// page the contents link to is there.
TEST(HelpPages, ListEveryFunctionKeyAndLinkToPagesThatExist)
{
    // For both help folders, every single-key F1-F12 shortcut of any action must appear as a table
    // cell on menus.html. Every href on the contents page must name an existing file, and the page
    // must have at least one link.
    auto w = makeWindow();
    for (const QString folder : {QStringLiteral(":/res/help/"), QStringLiteral(":/res/help/ja/")}) {
        QFile keys(folder + "menus.html");
        ASSERT_TRUE(keys.open(QIODevice::ReadOnly)) << folder.toStdString();
        const QString keysText = QString::fromUtf8(keys.readAll());
        for (const auto& [name, action] : everyAction(w->actions())) {
            for (const QKeySequence& shortcut : action->shortcuts()) {
                const int key = shortcut[0].key();
                // Only one-chord sequences whose key is a function key are looked for; other keys
                // are not listed on the page.
                if (shortcut.count() == 1 && key >= Qt::Key_F1 && key <= Qt::Key_F12) {
                    // toString() defaults to PortableText, so the cell is looked for as "F1" or
                    // "F2".
                    EXPECT_TRUE(keysText.contains("<td>" + shortcut.toString() + "</td>"))
                        << name << "'s " << shortcut.toString().toStdString() << " in " << folder.toStdString();
                }
            }
        }
        QFile contents(folder + "index.html");
        ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
        const QString contentsText = QString::fromUtf8(contents.readAll());
        int links = 0;
        // Searching again from at + 1 finds each href in turn, overlapping matches included.
        for (qsizetype at = contentsText.indexOf("href=\""); at >= 0; at = contentsText.indexOf("href=\"", at + 1)) {
            // Adding 6 skips the characters href=" so the page name starts at start and runs to
            // the next double quote.
            const qsizetype start = at + 6;
            const QString page = contentsText.mid(start, contentsText.indexOf('"', start) - start);
            EXPECT_TRUE(QFile::exists(folder + page)) << folder.toStdString() << page.toStdString();
            ++links;
        }
        EXPECT_GT(links, 0);
    }
}

// Every command has a text in both languages, and every text, prompt and tip the window shows in
// English comes out in Japanese as the translation file has it.
TEST(ActionTexts, EveryTextIsTranslated)
{
    // The file must have no unfinished messages and must hold the Actions and MenuController
    // contexts. Each action's English text, prompt and tip are recorded, as is every popup title
    // at any depth. After switching to Japanese, each must match its entry in the file.
    const TranslationFile file = readTranslationFile();
    EXPECT_EQ(file.unfinished, 0) << "messages of the translation file not finished";
    ASSERT_TRUE(file.contexts.count("Actions"));
    ASSERT_TRUE(file.contexts.count("MenuController"));
    const std::map<QString, QString>& actionTexts = file.contexts.at("Actions");
    const std::map<QString, QString>& menuTitles = file.contexts.at("MenuController");

    auto w = makeWindow();
    const Actions& a = w->actions();
    struct Shown {
        QString text, prompt, tip;
    };
    std::map<QAction*, Shown> english;
    for (const auto& [name, action] : everyAction(a)) {
        EXPECT_FALSE(action->text().isEmpty()) << name << " in English";
        english[action] = {action->text(), action->statusTip(), action->toolTip()};
    }
    std::vector<std::pair<QAction*, QString>> titles;  // every popup's, at any depth
    const QList<QAction*> barEntries = w->menuBar()->actions();
    std::vector<QAction*> entries(barEntries.begin(), barEntries.end());
    // A stack walk visits every menu entry, pushing each popup's entries, so popups at any depth
    // are collected; the order does not matter.
    while (!entries.empty()) {
        QAction* entry = entries.back();
        entries.pop_back();
        if (QMenu* popup = entry->menu()) {
            titles.push_back({entry, popup->title()});
            const QList<QAction*> inside = popup->actions();
            entries.insert(entries.end(), inside.begin(), inside.end());
        }
    }

    setLanguage(*w, Language::Japanese);
    for (const auto& [name, action] : everyAction(a)) {
        EXPECT_FALSE(action->text().isEmpty()) << name << " in Japanese";
        // rfind with position 0 tests only whether the name starts with the prefix.
        if (name.rfind("readMemory", 0) == 0 || name.rfind("setMemory", 0) == 0)
            continue;  // the memories' texts are made, not translated
        const Shown& before = english[action];
        for (const auto& [shownBefore, shownNow, what] :
             {std::tuple{before.text, action->text(), "text"}, std::tuple{before.prompt, action->statusTip(), "prompt"}}) {
            // An empty English text or prompt has nothing to translate.
            if (shownBefore.isEmpty())
                continue;
            const auto translated = actionTexts.find(shownBefore);
            ASSERT_NE(translated, actionTexts.end()) << name << "'s " << what << " has no translation";
            EXPECT_EQ(shownNow, translated->second) << name << "'s " << what;
        }
        // A tip is checked only if its English text appears in the file, so tips absent from the
        // file are not looked up.
        if (const auto translated = actionTexts.find(before.tip); translated != actionTexts.end()) {
            EXPECT_EQ(action->toolTip(), translated->second) << name << "'s tip";
        }
    }
    for (const auto& [menuAction, englishTitle] : titles) {
        const auto translated = menuTitles.find(englishTitle);
        ASSERT_NE(translated, menuTitles.end()) << englishTitle.toStdString() << " has no translation";
        EXPECT_EQ(menuAction->text(), translated->second) << englishTitle.toStdString();
    }
}

// The texts that Qt's own widgets bring, such as the edit box's context menu, follow the
// language too.
TEST(Language, QtsOwnTextsFollowTheLanguage)
{
    // Qt's own widget texts come from Qt's translations. The first entry of the line edit's
    // standard context menu must start with Undo in the chosen language, and must switch back. The
    // caller owns the menu returned, so unique_ptr deletes it each round.
    auto w = makeWindow();
    QLineEdit* line = w->editBox().editBox()->lineEdit();
    ASSERT_NE(line, nullptr);
    for (const auto& [language, undo] : {std::pair{Language::English, "&Undo"}, std::pair{Language::Japanese, "元に戻す(&U)"},
                                         std::pair{Language::English, "&Undo"}}) {
        setLanguage(*w, language);
        const std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_TRUE(menu->actions().first()->text().startsWith(QString::fromUtf8(undo)))
            << menu->actions().first()->text().toStdString();
    }
}

// Switching the language while the window is open retranslates everything it shows, and back.
TEST(Language, SwitchingLiveRetranslatesTheWindow)
{
    // Switches one open window English, Japanese, English. Each time it checks the checked
    // language action, the menu titles, the window title, the button and edit-box tooltips and a
    // fresh status message.
    auto w = makeWindow();
    const Actions& a = w->actions();
    struct Case {
        Language language;
        QStringList titles;
        const char* windowTitle;
        const char* copyTip;
        const char* numberLockTip;
        const char* editBoxTip;
        const char* slideHomeTip;
        const char* message;
    };
    const Case english{Language::English,
                       {"&Operation", "&Setting", "&Edit", "&Memory", "&Help"},
                       "Kestrin",
                       "Clipboard: Copy",
                       "Number Lock",
                       "EditBox",
                       "Slide home",
                       "Moved CURSOR."};
    const Case japanese{Language::Japanese,
                        {"動作(&D)", "設定(&S)", "編集(&E)", "滑尺メモリ(&M)", "ヘルプ(&H)"},
                        "Kestrin - 片面型デジタル計算尺",
                        "クリップボード: コピー",
                        "数値ロック",
                        "エディット・ボックス",
                        "滑尺を原点へ",
                        "カーソル を移動しました。"};
    double value = 2.0;
    for (const Case* c : {&english, &japanese, &english}) {
        setLanguage(*w, c->language);
        const int language = static_cast<int>(c->language);
        EXPECT_EQ(w->language(), c->language);
        EXPECT_TRUE((c->language == Language::English ? a.english : a.japanese)->isChecked()) << language;
        EXPECT_EQ(menuBarTitles(*w), c->titles) << language;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c->windowTitle)) << language;
        EXPECT_EQ(w->menus().editToolbar()->widgetForAction(a.copy)->toolTip(), QString::fromUtf8(c->copyTip))
            << language;
        EXPECT_EQ(w->menus().modeToolbar()->widgetForAction(a.numberLock)->toolTip(),
                  QString::fromUtf8(c->numberLockTip))
            << language;
        EXPECT_EQ(w->editBox().editBox()->toolTip(), QString::fromUtf8(c->editBoxTip)) << language;
        EXPECT_EQ(w->bars().homeButton(Part::Slide)->toolTip(), QString::fromUtf8(c->slideHomeTip)) << language;
        // The value steps from 2.5 to 3.0 to 3.5, so each move goes somewhere new and writes a
        // message.
        value += 0.5;  // a new place each time, so a message is written
        // A negative result from moveToValue means the move failed, which would leave no message
        // to check.
        ASSERT_GE(w->rule().moveToValue(value, Part::Cursor), 0);
        EXPECT_EQ(w->statusLine().text(), QString::fromUtf8(c->message)) << language;
    }
}
