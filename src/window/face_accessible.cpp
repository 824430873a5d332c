#include "window/face_accessible.h"

#include "app/settings.h"
#include "calc/items.h"
#include "calc/layout.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "window/client_area.h"
#include "window/main_window.h"
#include "ui/resources.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>

namespace {

accessibility::Listener g_listener = nullptr;

bool listening() { return g_listener || QAccessible::isActive(); }

void announce(QAccessibleEvent& event)
{
    if (g_listener)
        g_listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

struct Words {
    std::array<const char16_t*, 3> columns;  // by calc::ItemColumn
    const char16_t* cellName;                // scale, column
    const char16_t* noValue;
    const char16_t* table;
    std::array<const char16_t*, 2> parts;  // what each bar moves
    const char16_t* barDescription;        // part, scale, reading
    const char16_t* statusLine;
    const char16_t* editBox;
};

constexpr Words kEnglish{{u"left index", u"hairline", u"right index"},
                         u"%1, %2",
                         u"no value",
                         u"Readings",
                         {u"Slide", u"Cursor"},
                         u"%1: %2 %3",
                         u"Status line",
                         u"Number"};
constexpr Words kJapanese{{u"左指標", u"カーソル線", u"右指標"},
                          u"%1、%2",
                          u"値なし",
                          u"読み値",
                          {u"滑尺", u"カーソル"},
                          u"%1：%2 %3",
                          u"ステータス行",
                          u"数値"};

const Words& words(const MainWindow* window)
{
    return !window || window->language() == Language::English ? kEnglish : kJapanese;
}
QString text(const char16_t* s) { return QString::fromUtf16(s); }

QString scaleName(const MainWindow* window, int item)
{
    return QString::fromLatin1(calc::scaleOf(item, window ? window->model().slideRev() : 0));
}

int focusedItem(const MainWindow* window) { return window ? window->model().focusedItem() : 0; }

QString itemName(const MainWindow* window, int item)
{
    const int column = static_cast<int>(calc::columnOf(item));
    return text(words(window).cellName).arg(scaleName(window, item), text(words(window).columns[column]));
}

double readingOf(const MainWindow& window, int item) { return window.model().readings()[item]; }

// What the cell shows, as the painter formats it.
QString readingText(const MainWindow& window, int item)
{
    const double value = readingOf(window, item);
    if (value == calc::kNoValue)
        return text(words(&window).noValue);
    return calc::format(value, calc::itemFormat(item, window.model().slideRev(), window.conversion().unit).shown);
}

// The table's cells lie in an 8 x 3 grid of face rows and columns; the index columns fill only
// the rows of the stator scales.
int itemInGrid(int row, int column)
{
    for (int item = 1; item <= calc::kItemCount; ++item)
        if (calc::rowOf(item) == row + 1 && static_cast<int>(calc::columnOf(item)) == column)
            return item;
    return 0;
}

class FaceTable;

// The tables made so far, by client area: Qt may make one before anyone listens (when a widget
// is shown), and it must not announce what changed while nobody did.
QHash<const QObject*, FaceTable*>& tables()
{
    static QHash<const QObject*, FaceTable*> made;
    return made;
}

class ReadoutCell : public QAccessibleInterface,
                    public QAccessibleTableCellInterface,
                    public QAccessibleValueInterface {
public:
    ReadoutCell(FaceTable* table, int item) : m_table(table), m_item(item) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return static_cast<int>(calc::columnOf(m_item)); }
    int rowIndex() const override { return calc::rowOf(m_item) - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // The reading as a number, for a bridge that announces value changes only of numbers.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    FaceTable* m_table;
    int m_item;
};

class FaceTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FaceTable(ClientArea* area) : QAccessibleWidget(area, QAccessible::Table)
    {
        for (int item = 1; item <= calc::kItemCount; ++item) {
            auto* cell = new ReadoutCell(this, item);
            m_cellIds[static_cast<std::size_t>(item - 1)] = QAccessible::registerAccessibleInterface(cell);
        }
        rememberAnnounced();
        tables().insert(area, this);
    }
    ~FaceTable() override
    {
        tables().remove(tables().key(this));
        for (QAccessible::Id id : m_cellIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    MainWindow* mainWindow() const { return qobject_cast<MainWindow*>(widget()->parentWidget()); }
    QWidget* area() const { return widget(); }

    QAccessibleInterface* cell(int item) const
    {
        return calc::isItem(item) ? QAccessible::accessibleInterface(m_cellIds[static_cast<std::size_t>(item - 1)])
                                  : nullptr;
    }

    // The cells come first, then the controls that lie on the client area.
    int childCount() const override { return calc::kItemCount + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        return index < calc::kItemCount ? cell(index + 1) : QAccessibleWidget::child(index - calc::kItemCount);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int item = 1; item <= calc::kItemCount; ++item)
            if (cell(item) == child)
                return item - 1;
        const int control = QAccessibleWidget::indexOfChild(child);
        return control < 0 ? -1 : control + calc::kItemCount;
    }
    QAccessibleInterface* focusChild() const override { return cell(focusedItem(mainWindow())); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return ::text(words(mainWindow()).table);
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(itemInGrid(row, column)); }
    int selectedCellCount() const override { return calc::isItem(focusedItem(mainWindow())) ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* focused = cell(focusedItem(mainWindow())))
            return {focused};
        return {};
    }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < 3 ? ::text(words(mainWindow()).columns[static_cast<std::size_t>(column)]) : QString();
    }
    QString rowDescription(int row) const override
    {
        const int item = itemInGrid(row, static_cast<int>(calc::ItemColumn::Hairline));
        return item ? scaleName(mainWindow(), item) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 3; }
    int rowCount() const override { return 8; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    void announceChanges()
    {
        if (!listening()) {
            rememberAnnounced();
            return;
        }
        const MainWindow* window = mainWindow();
        if (!window)
            return;
        for (int item = 1; item <= calc::kItemCount; ++item) {
            QString& announced = m_announced[static_cast<std::size_t>(item - 1)];
            const QString shown = readingText(*window, item);
            if (shown == announced)
                continue;
            announced = shown;
            QAccessibleValueChangeEvent event(cell(item), shown);
            announce(event);
        }
        if (focusedItem(window) != m_announcedFocus) {
            m_announcedFocus = focusedItem(window);
            if (QAccessibleInterface* focused = cell(m_announcedFocus)) {
                QAccessibleEvent event(focused, QAccessible::Focus);
                announce(event);
            }
        }
    }

    void announceNames()
    {
        if (!listening()) {
            rememberAnnounced();
            return;
        }
        for (int item = 1; item <= calc::kItemCount; ++item) {
            QAccessibleEvent event(cell(item), QAccessible::NameChanged);
            announce(event);
        }
        rememberAnnounced();  // the no-value text follows the language without being a change
    }

    void rememberAnnounced()
    {
        if (const MainWindow* window = mainWindow())
            for (int item = 1; item <= calc::kItemCount; ++item)
                m_announced[static_cast<std::size_t>(item - 1)] = readingText(*window, item);
        m_announcedFocus = focusedItem(mainWindow());
    }

private:
    std::array<QAccessible::Id, calc::kItemCount> m_cellIds{};
    std::array<QString, calc::kItemCount> m_announced;
    int m_announcedFocus = 0;
};

bool ReadoutCell::isSelected() const { return m_item == focusedItem(m_table->mainWindow()); }
bool ReadoutCell::isValid() const { return m_table->isValid(); }
QWindow* ReadoutCell::window() const { return m_table->window(); }
QAccessibleInterface* ReadoutCell::parent() const { return m_table; }
QAccessibleInterface* ReadoutCell::table() const { return m_table; }

QString ReadoutCell::text(QAccessible::Text t) const
{
    const MainWindow* window = m_table->mainWindow();
    switch (t) {
    case QAccessible::Name: return itemName(m_table->mainWindow(), m_item);
    case QAccessible::Value: return window ? readingText(*window, m_item) : QString();
    default: return {};
    }
}

QRect ReadoutCell::rect() const
{
    const QWidget* area = m_table->area();
    const QRect cell = calc::cellOf(m_item, area->width() - layout::kBaseClientWidth);
    return QRect(area->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State ReadoutCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.selectable = true;
    state.focused = state.selected = isSelected();
    return state;
}

QVariant ReadoutCell::currentValue() const
{
    const MainWindow* window = m_table->mainWindow();
    if (!window || readingOf(*window, m_item) == calc::kNoValue)
        return {};
    return readingOf(*window, m_item);
}

QAccessibleInterface* faceFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("ClientArea"))
        if (auto* area = qobject_cast<ClientArea*>(object))
            return new FaceTable(area);
    return nullptr;
}

FaceTable* existingTable(MainWindow& window) { return tables().value(window.clientArea()); }

void describeBars(MainWindow& window)
{
    const int item = focusedItem(&window);
    for (int bar = 0; bar < 2; ++bar) {
        const QString part = text(words(&window).parts[static_cast<std::size_t>(bar)]);
        const QString description =
            calc::isItem(item) ? text(words(&window).barDescription).arg(part, scaleName(&window, item), readingText(window, item))
                               : part;
        if (window.bar(bar)->accessibleDescription() != description)
            window.bar(bar)->setAccessibleDescription(description);
    }
}

// Toolbar buttons are named by their text (the string table's tip); a command without one is
// named as its tooltip names it, by its menu entry.
void nameToolbarButtons(MainWindow& window)
{
    for (QToolBar* toolbar : {window.numberingToolbar(), window.editToolbar(), window.modeToolbar()})
        for (QAction* action : toolbar->actions()) {
            QWidget* button = toolbar->widgetForAction(action);
            if (!button || action->isSeparator() || !action->text().isEmpty())
                continue;
            button->setAccessibleName(window.commandTip(resources::commandOf(action)));
        }
}

// An editable combo box is named on this platform by the label it is the buddy of (its own name
// is its text), the text field inside it by its own name.
void nameEditBox(MainWindow& window)
{
    QComboBox* box = window.editBox();
    const QString name = text(words(&window).editBox);
    auto* label = box->parentWidget()->findChild<QLabel*>(QStringLiteral("editBoxLabel"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(box->parentWidget());
        label->setObjectName(QStringLiteral("editBoxLabel"));
        label->setBuddy(box);
        label->hide();  // the face has no room for it; it names the box all the same
    }
    label->setText(name);
    box->lineEdit()->setAccessibleName(name);
}

}  // namespace

namespace accessibility {

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(faceFactory);
        return true;
    }();
    (void)installed;
}

void facePainted(MainWindow& window)
{
    describeBars(window);
    if (FaceTable* table = existingTable(window))
        table->announceChanges();
}

void listenInstead(Listener listener) { g_listener = listener; }

void languageChanged(MainWindow& window)
{
    describeBars(window);
    nameToolbarButtons(window);
    nameEditBox(window);
    if (auto* statusBar = window.clientArea()->findChild<QStatusBar*>())
        statusBar->setAccessibleName(text(words(&window).statusLine));
    if (FaceTable* table = existingTable(window))
        table->announceNames();
}

}  // namespace accessibility
