// What a screen reader is given: the readout as a table of named cells, announcements of
// changed readings, described bars, named controls and a readable status line.

#include "model/settings.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/language_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "view/client_area.h"
#include "window/face_accessible.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>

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

QAccessibleInterface* faceOf(MainWindow& w) { return QAccessible::queryAccessibleInterface(w.clientArea()); }

// The window announces from a zero-time timer once the readings or the focus have changed.
void settle() { QCoreApplication::processEvents(); }

// The child of the face named `name`, or null.
QAccessibleInterface* cellNamed(MainWindow& w, const QString& name)
{
    QAccessibleInterface* face = faceOf(w);
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

struct Announcement {
    QAccessible::Event type;
    QString name;
    QString value;
};
std::vector<Announcement> g_heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || iface->role() != QAccessible::Cell)
        return;
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    g_heard.push_back({event->type(), iface->text(QAccessible::Name), value});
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

TEST(Accessibility, FaceIsATableOfTheSixteenCells)
{
    auto w = paintedWindow();
    QAccessibleInterface* face = faceOf(*w);
    ASSERT_NE(face, nullptr);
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

    // The controls on the face stay reachable after the cells.
    EXPECT_GT(face->childCount(), 16);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->bars().bar(Part::Cursor));
    EXPECT_GE(face->indexOfChild(bar), 16);
    EXPECT_EQ(face->child(face->indexOfChild(bar)), bar);
}

TEST(Accessibility, CellsAreNamedByScaleAndColumnAndReadWhatTheyShow)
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
        EXPECT_EQ(cell->role(), QAccessible::Cell);
    }
    EXPECT_NEAR(cellNamed(*w, "D, hairline")->valueInterface()->currentValue().toDouble(), 3.16228, 1e-5);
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
    EXPECT_EQ(cellNamed(*w, "D, left index")->valueInterface()->currentValue(), QVariant());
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
    EXPECT_EQ(w->bars().bar(Part::Cursor)->accessibleDescription().left(5), QStringLiteral("カーソル："));

    setLanguage(*w, Language::English);
    EXPECT_NE(cellNamed(*w, "D, hairline"), nullptr);
}

TEST(Accessibility, FocusedItemIsTheFocusedCell)
{
    auto w = paintedWindow();
    QAccessibleInterface* face = faceOf(*w);
    for (const auto& [item, name] : {std::pair{11, "D, hairline"}, {1, "K, left index"}, {16, "A, right index"}}) {
        w->model().setFocusedItem(item);
        settle();
        ASSERT_NE(face->focusChild(), nullptr);
        EXPECT_EQ(face->focusChild()->text(QAccessible::Name), name);
        EXPECT_TRUE(face->focusChild()->state().focused);
        EXPECT_EQ(face->tableInterface()->selectedCells(), QList{face->focusChild()});
        EXPECT_FALSE(cellNamed(*w, item == 11 ? "K, left index" : "D, hairline")->state().focused);
    }
}

TEST(Accessibility, ChangedReadingsAndFocusAreAnnounced)
{
    auto w = paintedWindow();
    Listening listener;
    faceOf(*w);  // the reader looks at the face before the move

    w->model().setPosition(Part::Cursor, w->model().cursorPosition() + 300'000);
    settle();
    const std::vector<QString> changed = listener.heard(QAccessible::ValueChanged);
    EXPECT_NE(std::find(changed.begin(), changed.end(), "D, hairline"), changed.end());
    for (const QString& name : changed)
        EXPECT_TRUE(name.endsWith("hairline")) << name.toStdString() << ": the slide did not move";
    for (const Announcement& a : g_heard) {
        if (a.type == QAccessible::ValueChanged) {
            EXPECT_EQ(a.value, cellNamed(*w, a.name)->text(QAccessible::Value));
        }
    }

    g_heard.clear();
    accessibility::readingsSettled(*w);
    EXPECT_TRUE(g_heard.empty()) << "nothing changed";

    w->rule().nextItem();
    settle();
    const std::vector<QString> focused = listener.heard(QAccessible::Focus);
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0], faceOf(*w)->focusChild()->text(QAccessible::Name));
}

TEST(Accessibility, BarsSayWhatTheyMoveAndTheFocusedReading)
{
    auto w = paintedWindow();
    QScrollBar* slideBar = w->bars().bar(Part::Slide);
    QScrollBar* cursorBarWidget = w->bars().bar(Part::Cursor);
    EXPECT_EQ(slideBar->accessibleDescription(), "Slide: D 3.16228");
    EXPECT_EQ(cursorBarWidget->accessibleDescription(), "Cursor: D 3.16228");
    QAccessibleInterface* cursorBar = QAccessible::queryAccessibleInterface(cursorBarWidget);
    EXPECT_EQ(cursorBar->text(QAccessible::Name), "Cursor");
    EXPECT_EQ(cursorBar->text(QAccessible::Description), "Cursor: D 3.16228");
    ASSERT_NE(cursorBar->valueInterface(), nullptr);
    EXPECT_EQ(cursorBar->valueInterface()->currentValue().toInt(), w->model().cursorPosition());

    w->model().setFocusedItem(12);  // A under the hairline
    settle();
    EXPECT_EQ(cursorBarWidget->accessibleDescription(), "Cursor: A 10.0000");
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
