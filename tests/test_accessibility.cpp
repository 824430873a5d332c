// What a screen reader is given: the readout as a table of cells named with what they show,
// announcements of the focused reading once it settles, bars that say the focused reading,
// named controls and a readable status line.

#include "model/settings.h"
#include "controllers/bar_controller.h"
#include "controllers/demonstration_controller.h"
#include "controllers/demonstration_words.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "view/client_area.h"
#include "view/face_accessible.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
std::unique_ptr<MainWindow> paintedWindow(const Settings& settings = Settings())
{
    auto w = testsupport::makeWindow(settings);
    EXPECT_TRUE(testsupport::showWindow(*w));
    w->clientArea()->repaint();
    return w;
}

// The translator changes at once; the widgets retranslate at the LanguageChange it posts.
void setLanguage(MainWindow& w, Language language)
{
    w.languages().setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The readout table: the face's first child.
QAccessibleInterface* faceOf(MainWindow& w) { return QAccessible::queryAccessibleInterface(w.clientArea())->child(0); }

// The window announces once the readings or the focus have stood still for a moment.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2 * MainWindow::kAnnounceDelay)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The cell of the readout at `place` ("D, hairline"), or null.
QAccessibleInterface* cellNamed(MainWindow& w, const QString& place)
{
    QAccessibleInterface* table = faceOf(w);
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface* child = table->child(i); child && child->text(QAccessible::Description) == place)
            return child;
    return nullptr;
}

struct Announcement {
    QAccessible::Event type;
    QString name;
};
std::vector<Announcement> g_heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || (iface->role() != QAccessible::Cell && iface->role() != QAccessible::Notification))
        return;
    g_heard.push_back({event->type(), iface->text(QAccessible::Name)});
}

// Listens as an assistive technology would, for the scope of a test. The offscreen platform
// never makes QAccessible active, so its update handler would hear nothing.
class Listening {
public:
    Listening()
    {
        g_heard.clear();
        accessibility::listenInstead(hear);
    }
    ~Listening() { accessibility::listenInstead(nullptr); }
    std::vector<QString> heard(QAccessible::Event type) const
    {
        std::vector<QString> names;
        for (const Announcement& a : g_heard)
            if (a.type == type)
                names.push_back(a.name);
        return names;
    }
};
}  // namespace

TEST(Accessibility, FaceHoldsATableOfTheSixteenCells)
{
    auto w = paintedWindow();
    QAccessibleInterface* face = faceOf(*w);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), "Readings");
    EXPECT_EQ(face->role(), QAccessible::Table);
    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), 3);
    ASSERT_EQ(table->rowCount(), 8);

    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            const bool indexRow = row < 2 || row > 5;
            EXPECT_EQ(cell != nullptr, column == 1 || indexRow) << row << "," << column;
            if (!cell)
                continue;
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(cell->parent(), face);
            EXPECT_GE(face->indexOfChild(cell), 0);
            EXPECT_TRUE(w->clientArea()->rect().contains(
                w->clientArea()->mapFromGlobal(cell->rect().center())));
            names << cell->text(QAccessible::Name);
        }
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(table->columnDescription(1), "hairline");
    EXPECT_EQ(table->rowDescription(6), "D");

    // The table holds only its cells; the controls on the face are the face's, beside it.
    EXPECT_EQ(face->childCount(), 16);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w->clientArea());
    EXPECT_EQ(face->parent(), client);
    EXPECT_EQ(client->child(client->indexOfChild(face)), face);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->bars().bar(Part::Cursor));
    EXPECT_EQ(face->indexOfChild(bar), -1);
    EXPECT_EQ(bar->parent(), client);
    EXPECT_EQ(client->child(client->indexOfChild(bar)), bar);
}

TEST(Accessibility, CellsSayWhereTheyAreAndWhatTheyShow)
{
    auto w = paintedWindow();
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"K, left index", "1.00000"}, {"DF, left index", "3.16228"}, {"D, left index", "1.00000"},
        {"A, left index", "1.00000"}, {"K, hairline", "31.6228"},    {"C, hairline", "3.16228"},
        {"D, hairline", "3.16228"},   {"A, hairline", "10.0000"},    {"K, right index", "1.00000"},
        {"D, right index", "1.00000"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* cell = cellNamed(*w, c.name);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->text(QAccessible::Value), c.value) << c.name;
        EXPECT_EQ(cell->text(QAccessible::Name), QString(c.name) + ", " + c.value);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->valueInterface(), nullptr) << "a number at full precision is not what the cell shows";
    }
}

// Angles as the face shows them, L as the face shows it, not the numbers behind them.
TEST(Accessibility, AnglesAndLogarithmsAsShown)
{
    Settings s;
    s.rule.face = Face::Back;
    s.rule.cursorPosition = 3'000'000;
    auto w = paintedWindow(s);
    for (const char* place : {"SI, hairline", "L, hairline"}) {
        QAccessibleInterface* cell = cellNamed(*w, place);
        ASSERT_NE(cell, nullptr) << place;
        const QString shown = cell->text(QAccessible::Value);
        EXPECT_EQ(cell->text(QAccessible::Name), QString(place) + ", " + shown);
        if (QString(place).startsWith("SI"))
            EXPECT_TRUE(shown.contains(QChar(0x00B0)) && shown.contains(QChar(0x2032))) << shown.toStdString();
        else
            EXPECT_TRUE(shown.startsWith('.')) << shown.toStdString();
    }
}

TEST(Accessibility, BackFaceAndNoReadingAreNamed)
{
    Settings s;
    s.rule.face = Face::Back;
    s.rule.slidePosition = 3'800'000;  // the left index off the face
    auto w = paintedWindow(s);
    EXPECT_NE(cellNamed(*w, "TI1, hairline"), nullptr);
    EXPECT_EQ(cellNamed(*w, "C, hairline"), nullptr);
    EXPECT_EQ(cellNamed(*w, "D, left index")->text(QAccessible::Value), "no value");
    EXPECT_EQ(cellNamed(*w, "D, left index")->text(QAccessible::Name), "D, left index, no value");
}

TEST(Accessibility, NamesFollowTheLanguage)
{
    Settings s;
    s.rule.slidePosition = 3'800'000;
    auto w = paintedWindow(s);
    setLanguage(*w, Language::Japanese);
    EXPECT_EQ(cellNamed(*w, "D, hairline"), nullptr);
    QAccessibleInterface* hairlineD = cellNamed(*w, QStringLiteral("D、カーソル線"));
    ASSERT_NE(hairlineD, nullptr);
    EXPECT_FALSE(hairlineD->text(QAccessible::Value).isEmpty());
    ASSERT_NE(cellNamed(*w, QStringLiteral("K、右指標")), nullptr);
    ASSERT_NE(cellNamed(*w, QStringLiteral("A、左指標")), nullptr);
    EXPECT_EQ(cellNamed(*w, QStringLiteral("A、左指標"))->text(QAccessible::Value), QStringLiteral("値なし"));
    EXPECT_EQ(cellNamed(*w, QStringLiteral("A、左指標"))->text(QAccessible::Name), QStringLiteral("A、左指標、値なし"));
    QAccessibleInterface* cursorBar = QAccessible::queryAccessibleInterface(w->bars().bar(Part::Cursor));
    EXPECT_EQ(cursorBar->text(QAccessible::Name), QStringLiteral("カーソル"));
    EXPECT_TRUE(cursorBar->text(QAccessible::Description).startsWith(QStringLiteral("D、カーソル線、")));

    setLanguage(*w, Language::English);
    EXPECT_NE(cellNamed(*w, "D, hairline"), nullptr);
}

// The focused reading is the selected cell; the keyboard focus, and with it the one focused
// object, stays on the bar.
TEST(Accessibility, FocusedItemIsTheSelectedCellNotAFocus)
{
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    w->bars().focusBar(Part::Cursor);
    QAccessibleInterface* face = faceOf(*w);
    for (const auto& [item, name] : {std::pair{11, "D, hairline"}, {1, "K, left index"}, {16, "A, right index"}}) {
        w->model().setFocusedItem(item);
        settle();
        QAccessibleInterface* cell = cellNamed(*w, name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(face->tableInterface()->selectedCells(), QList{cell});
        EXPECT_TRUE(cell->state().selected);
        EXPECT_FALSE(cell->state().focused);
        EXPECT_FALSE(cellNamed(*w, item == 11 ? "K, left index" : "D, hairline")->state().selected);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(w->bars().bar(Part::Cursor))->state().focused);
    }
}

// Once a change has settled, the focused reading is said once, however many steps led there;
// nothing is said when nothing changed, and what a bar said as it took the focus is not said again.
TEST(Accessibility, TheFocusedReadingIsSaidOncePerSettledChange)
{
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    w->bars().focusBar(Part::Cursor);
    settle();
    Listening listener;
    faceOf(*w);  // the reader looks at the face before the move

    for (int step = 0; step < 20; ++step)  // a drag
        w->model().setPosition(Part::Cursor, w->model().cursorPosition() + 15'000);
    settle();
    const QString said = cellNamed(*w, "D, hairline")->text(QAccessible::Name);
    EXPECT_EQ(listener.heard(QAccessible::ObjectShow), std::vector<QString>{said});
    const std::vector<QString> changed = listener.heard(QAccessible::NameChanged);
    EXPECT_NE(std::find(changed.begin(), changed.end(), said), changed.end());
    for (const QString& name : changed)
        EXPECT_TRUE(name.contains("hairline")) << name.toStdString() << ": the slide did not move";

    g_heard.clear();
    accessibility::readingsSettled(*w->clientArea());
    EXPECT_TRUE(g_heard.empty()) << "nothing changed";

    w->rule().nextItem();  // Tab: another reading
    settle();
    EXPECT_EQ(listener.heard(QAccessible::ObjectShow), std::vector<QString>{faceOf(*w)->tableInterface()->selectedCells()[0]->text(QAccessible::Name)});

    // A move to a value hands the focus to its bar, which says the reading as it takes it.
    g_heard.clear();
    w->bars().focusBar(Part::Slide);
    w->editBox().focus();
    w->editBox().editBox()->lineEdit()->setText("2.5");
    w->editBox().moveCursor();
    settle();
    EXPECT_TRUE(listener.heard(QAccessible::ObjectShow).empty());
}

TEST(Accessibility, BarsSayTheFocusedReadingAsText)
{
    auto w = paintedWindow();
    QAccessibleInterface* slideBar = QAccessible::queryAccessibleInterface(w->bars().bar(Part::Slide));
    QAccessibleInterface* cursorBar = QAccessible::queryAccessibleInterface(w->bars().bar(Part::Cursor));
    EXPECT_EQ(slideBar->text(QAccessible::Name), "Slide");
    EXPECT_EQ(cursorBar->text(QAccessible::Name), "Cursor");
    EXPECT_EQ(cursorBar->role(), QAccessible::ScrollBar);
    EXPECT_EQ(cursorBar->text(QAccessible::Value), "3.16228");
    EXPECT_EQ(cursorBar->text(QAccessible::Description), "D, hairline, 3.16228");
    EXPECT_EQ(slideBar->text(QAccessible::Description), "D, hairline, 3.16228");
    EXPECT_EQ(cursorBar->valueInterface(), nullptr) << "its position in units means nothing to a listener";

    w->model().setFocusedItem(12);  // A under the hairline
    EXPECT_EQ(cursorBar->text(QAccessible::Description), "A, hairline, 10.0000");
    EXPECT_EQ(cursorBar->text(QAccessible::Value), "10.0000");
}

TEST(Accessibility, EveryControlIsNamed)
{
    auto w = paintedWindow();
    for (int language : {0, 1}) {
        if (language == 1)
            setLanguage(*w, Language::Japanese);
        QApplication::processEvents();
        QStringList names;
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(w.get()))
                continue;  // a toolbar's hidden extension button
            const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << button->metaObject()->className() << " in language " << language;
            names << name;
        }
        EXPECT_EQ(names.size(), 18);
        EXPECT_EQ(names.removeDuplicates(), 0) << "two commands, one name: " << names.join(" / ").toStdString();

        // On this platform an editable combo box says its text as its name: the name is its label's.
        QComboBox* editBox = w->editBox().editBox();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(editBox);
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        const QString name = language == 0 ? QStringLiteral("Number") : QStringLiteral("数値");
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), name);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(editBox->lineEdit())->text(QAccessible::Name), name);
    }
    QToolBar* editToolbar = w->menus().editToolbar();
    QAccessibleInterface* clipboardCopy =
        QAccessible::queryAccessibleInterface(editToolbar->widgetForAction(editToolbar->actions()[0]));
    // Named as the tooltip names it, in either language.
    EXPECT_EQ(clipboardCopy->text(QAccessible::Name), QStringLiteral("クリップボード: コピー"));
    setLanguage(*w, Language::English);
    clipboardCopy = QAccessible::queryAccessibleInterface(editToolbar->widgetForAction(editToolbar->actions()[0]));
    EXPECT_EQ(clipboardCopy->text(QAccessible::Name), "Clipboard: Copy");
}

TEST(Accessibility, StatusLineIsReadable)
{
    auto w = paintedWindow();
    w->statusLine().showMessage("Out of range");
    auto* status = w->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Status line");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(w->findChild<QLabel*>("statusPart0"));
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), "Out of range");
}

// Each step of a demonstration is said where the keyboard focus is, then the reading it focuses
// once it settles; a refused expression is one sentence.
TEST(Accessibility, ADemonstrationSaysEachStepAndTheReadingItFocuses)
{
    auto w = paintedWindow();
    Listening listening;
    DemonstrationController& show = w->demonstration();
    show.setTiming(10, 0);
    show.showAndPlay("2.5*3.2");
    QElapsedTimer waited;
    waited.start();
    while ((show.isPlaying() || show.isMoving()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();
    const std::vector<QString> said = listening.heard(QAccessible::ObjectShow);
    std::vector<QString> steps;
    for (const calc::DemonstrationStep& step : show.demonstration().steps)
        steps.push_back(DemonstrationWords::step(step, show.demonstration().expression));
    ASSERT_EQ(steps.size(), 4u);
    std::vector<QString> sentences;
    for (const QString& s : said)
        if (std::find(steps.begin(), steps.end(), s) != steps.end())
            sentences.push_back(s);
    EXPECT_EQ(sentences, steps);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "D, hairline, 8.00000");

    g_heard.clear();
    show.showAndPlay("2+3");
    settle();
    EXPECT_EQ(listening.heard(QAccessible::ObjectShow),
              std::vector<QString>{DemonstrationWords::refusal(calc::Refusal::AddsOrSubtracts)});
}

// A screen reader busy with a window that took the focus reads queued announcements late, and
// keeps only the last from each object: sentences said in a row come from different objects,
// each still saying its own words when read late.
std::vector<QAccessibleInterface*> g_announcers;
void keepAnnouncer(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ObjectShow)
        g_announcers.push_back(event->accessibleInterface());
}

TEST(Accessibility, SentencesSaidInARowAreEachReadWhole)
{
    auto w = paintedWindow();
    g_announcers.clear();
    accessibility::listenInstead(keepAnnouncer);
    const QStringList sentences = {"Estimate: 2 × 3 ≈ 6", "Set the left index of C over 2 on D", "D, left index, 2.00000"};
    for (const QString& sentence : sentences)
        accessibility::say(*w->clientArea(), sentence);
    accessibility::listenInstead(nullptr);
    ASSERT_EQ(g_announcers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_announcers[i]->role(), QAccessible::Notification);
        EXPECT_EQ(g_announcers[i]->text(QAccessible::Name), sentences[i]);
    }
    EXPECT_NE(g_announcers[0]->object(), g_announcers[1]->object());
    EXPECT_NE(g_announcers[1]->object(), g_announcers[2]->object());
}

// With the readout hidden a screen reader gets no figure either, and gets them back after.
TEST(Accessibility, HiddenReadoutGivesNoFiguresAway)
{
    auto w = paintedWindow();
    w->model().setReadoutOn(false);
    for (const char* place : {"D, hairline", "C, hairline", "K, left index", "D, right index"}) {
        QAccessibleInterface* cell = cellNamed(*w, place);
        ASSERT_NE(cell, nullptr) << place;
        EXPECT_EQ(cell->text(QAccessible::Value), "hidden") << place;
        EXPECT_EQ(cell->text(QAccessible::Name), QString(place) + ", hidden");
    }
    w->model().setReadoutOn(true);
    EXPECT_EQ(cellNamed(*w, "D, hairline")->text(QAccessible::Value), "3.16228");
}

// A step of either bar is heard, also when it leaves the focused reading as it was: through a
// reading of the stepped part that it changed.
TEST(Accessibility, EveryStepOfABarIsHeard)
{
    struct Case {
        const char* focused;
        Part part;
        const char* heard;
    } cases[] = {
        // A stator reading, which the slide does not move: a slide reading whose figures the step
        // changed (at home C and D under the index keep theirs; CF turns from 9.99999 to 10.0000).
        {"A, hairline", Part::Slide, "CF, hairline"},
        {"K, left index", Part::Cursor, "D, hairline"},
        {"C, hairline", Part::Slide, "C, hairline"},    // moved by the slide: said itself
        {"D, left index", Part::Slide, "D, left index"},
    };
    auto w = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showAndActivate(*w));
    w->bars().setNumberLock(false);  // a plain step: too fine to change five figures
    Listening listener;
    for (const Case& c : cases) {
        QAccessibleInterface* focused = cellNamed(*w, c.focused);
        ASSERT_NE(focused, nullptr) << c.focused;
        w->model().setFocusedItem(faceOf(*w)->indexOfChild(focused) + 1);
        w->bars().focusBar(c.part);  // S or C, after Tab to the reading
        settle();
        g_heard.clear();
        w->bars().scroll(c.part, calc::ScrollCode::LineRight);
        settle();
        const std::vector<QString> said = listener.heard(QAccessible::ObjectShow);
        ASSERT_EQ(said.size(), 1u) << c.focused;
        EXPECT_EQ(said[0], cellNamed(*w, c.heard)->text(QAccessible::Name)) << c.focused;
    }
}
