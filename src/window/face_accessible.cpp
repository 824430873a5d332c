/*
 * Gives the client area an accessible table: faceFactory makes a FaceTable for each ClientArea,
 * which registers one ReadoutCell per calc item and lists those cells before the area's own
 * controls. Cells answer their name, shown text and numeric value from the main window's model,
 * and their grid place from calc::rowOf and calc::columnOf. FaceTable remembers the text last
 * announced for each item and the focus last announced, so readingsSettled sends value-change
 * events only for cells whose text changed and a focus event only when the focused item moved.
 * Events go through announce, to a test listener when one is set, else to QAccessible.
 */
#include "window/face_accessible.h"

#include "model/settings.h"
#include "calc/items.h"
#include "drawing/layout.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>

namespace {

// Null means events go to QAccessible.
accessibility::Listener g_listener = nullptr;

bool listening() { return g_listener || QAccessible::isActive(); }

void announce(QAccessibleEvent& event)
{
    if (g_listener)
        g_listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// What assistive technology is told, in the language now installed.
struct Words {
    // Gives the struct tr() under one context, "Accessibility", for all the strings below.
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
public:
    static QString column(int column)  // by calc::ItemColumn
    {
        const QString names[3] = {tr("left index"), tr("hairline"), tr("right index")};
        // Column 0 is the left index, 1 the hairline, 2 the right index; any other value gives an
        // empty string.
        return column >= 0 && column < 3 ? names[column] : QString();
    }
    // Translatable so a language may reorder scale and column, e.g. "C, hairline".
    static QString cellName(const QString& scale, const QString& column) { return tr("%1, %2").arg(scale, column); }
    static QString noValue() { return tr("no value"); }
    static QString table() { return tr("Readings"); }
    // Bar 0 is the slide; any other value names the cursor.
    static QString part(int bar) { return bar == 0 ? tr("Slide") : tr("Cursor"); }
    static QString barDescription(const QString& part, const QString& scale, const QString& reading)
    {
        return tr("%1: %2 %3").arg(part, scale, reading);
    }
    static QString statusLine() { return tr("Status line"); }
    static QString editBox() { return tr("Number"); }
};

QString scaleName(const MainWindow* window, int item)
{
    // Without a window the scale is looked up at slide side 0.
    return QString::fromLatin1(calc::scaleOf(item, window ? window->model().slideRev() : 0));
}

// 0 when there is no window.
int focusedItem(const MainWindow* window) { return window ? window->model().focusedItem() : 0; }

QString itemName(const MainWindow* window, int item)
{
    return Words::cellName(scaleName(window, item), Words::column(static_cast<int>(calc::columnOf(item))));
}

double readingOf(const MainWindow& window, int item) { return window.model().readings()[item]; }

// What the cell shows, as the painter formats it.
QString readingText(const MainWindow& window, int item)
{
    const double value = readingOf(window, item);
    if (value == calc::kNoValue)
        return Words::noValue();
    // Formatted by the item, the slide side and the conversion code, so the text matches the
    // painted cell.
    return calc::format(value, calc::itemFormat(item, window.model().slideRev(), window.model().conversionCode()).shown);
}

// The table's cells lie in an 8 x 3 grid of face rows and columns; the index columns fill only
// the rows of the stator scales.
int itemInGrid(int row, int column)
{
    // Linear search; calc rows start at 1, hence row + 1. A grid place with no item, such as an
    // index column in a slide row, gives 0.
    for (int item = 1; item <= calc::kItemCount; ++item)
        if (calc::rowOf(item) == row + 1 && static_cast<int>(calc::columnOf(item)) == column)
            return item;
    return 0;
}

class FaceTable;


// A cell with no QObject behind it: it is valid only while its table is, takes its window from the
// table, and offers the table-cell and value interfaces besides the base one.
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
    // The cells are read-only; text and value writes are ignored.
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
    // calc rows start at 1, the table's at 0.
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
    // The table is the client area's own accessible widget, in the Table role; its cells are
    // registered with QAccessible and their ids kept in m_cellIds.
    explicit FaceTable(ClientArea* area) : QAccessibleWidget(area, QAccessible::Table)
    {
        for (int item = 1; item <= calc::kItemCount; ++item) {
            auto* cell = new ReadoutCell(this, item);
            m_cellIds[static_cast<std::size_t>(item - 1)] = QAccessible::registerAccessibleInterface(cell);
        }
        // Readings present when the table is made count as already announced, so the first
        // announceChanges reports only later changes.
        rememberAnnounced();
    }
    ~FaceTable() override
    {
        // Deleting through QAccessible also drops the registered ids, so no cell outlives its
        // table.
        for (QAccessible::Id id : m_cellIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Null when the client area's parent is not a MainWindow; callers check or pass it to helpers
    // that accept null.
    MainWindow* mainWindow() const { return qobject_cast<MainWindow*>(widget()->parentWidget()); }
    QWidget* area() const { return widget(); }

    QAccessibleInterface* cell(int item) const
    {
        // Anything calc::isItem rejects, including the 0 from an empty grid place, gives no cell.
        return calc::isItem(item) ? QAccessible::accessibleInterface(m_cellIds[static_cast<std::size_t>(item - 1)])
                                  : nullptr;
    }

    // The cells come first, then the controls that lie on the client area.
    int childCount() const override { return calc::kItemCount + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // Indices past the cells go to the area's controls: index kItemCount is its first control.
        return index < calc::kItemCount ? cell(index + 1) : QAccessibleWidget::child(index - calc::kItemCount);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int item = 1; item <= calc::kItemCount; ++item)
            if (cell(item) == child)
                return item - 1;
        const int control = QAccessibleWidget::indexOfChild(child);
        // Controls are shifted past the cells; -1 for a child that is neither.
        return control < 0 ? -1 : control + calc::kItemCount;
    }
    QAccessibleInterface* focusChild() const override { return cell(focusedItem(mainWindow())); }
    QString text(QAccessible::Text t) const override
    {
        // "Readings" is used only when no accessible name was set on the widget.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Words::table();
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
    // Selection mirrors the focused item, so there is at most one selected cell.
    int selectedCellCount() const override { return calc::isItem(focusedItem(mainWindow())) ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* focused = cell(focusedItem(mainWindow())))
            return {focused};
        return {};
    }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < 3 ? Words::column(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        // A row is named by the scale of its hairline-column item; a row without one gets an empty
        // string.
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

    // Both only while someone listens (see listenedTable).
    void announceChanges()
    {
        const MainWindow* window = mainWindow();
        if (!window)
            return;
        for (int item = 1; item <= calc::kItemCount; ++item) {
            // Each cell's text is compared with the last text announced for it, so unchanged
            // readings stay silent.
            QString& announced = m_announced[static_cast<std::size_t>(item - 1)];
            const QString shown = readingText(*window, item);
            if (shown == announced)
                continue;
            // Stored before the event is sent, so the same text is not announced twice.
            announced = shown;
            QAccessibleValueChangeEvent event(cell(item), shown);
            announce(event);
        }
        // A focus event goes out only when the focused item moved and it has a cell.
        if (focusedItem(window) != m_announcedFocus) {
            m_announcedFocus = focusedItem(window);
            if (QAccessibleInterface* focused = cell(m_announcedFocus)) {
                QAccessibleEvent event(focused, QAccessible::Focus);
                announce(event);
            }
        }
    }

    // Sends a name change for every cell, since all names follow the language.
    void announceNames()
    {
        for (int item = 1; item <= calc::kItemCount; ++item) {
            QAccessibleEvent event(cell(item), QAccessible::NameChanged);
            announce(event);
        }
        rememberAnnounced();  // the no-value text follows the language without being a change
    }

    void rememberAnnounced()
    {
        // Without a window the remembered texts stay as they were; the focus is reset to 0.
        if (const MainWindow* window = mainWindow())
            for (int item = 1; item <= calc::kItemCount; ++item)
                m_announced[static_cast<std::size_t>(item - 1)] = readingText(*window, item);
        m_announcedFocus = focusedItem(mainWindow());
    }

private:
    std::array<QAccessible::Id, calc::kItemCount> m_cellIds{};
    std::array<QString, calc::kItemCount> m_announced;
    // The focused item last announced; 0 until rememberAnnounced sets it.
    int m_announcedFocus = 0;
};

// A cell is selected, and so also focused, exactly when its item is the model's focused item.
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
    // No window: the value is empty.
    case QAccessible::Value: return window ? readingText(*window, m_item) : QString();
    default: return {};
    }
}

QRect ReadoutCell::rect() const
{
    const QWidget* area = m_table->area();
    // The cell's place comes from layout::cellOf with the width added beyond the base client
    // width, then is mapped to screen coordinates.
    const QRect cell = layout::cellOf(m_item, area->width() - layout::kBaseClientWidth);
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
    // No reading gives an empty QVariant, so no number is reported for an empty cell.
    if (!window || readingOf(*window, m_item) == calc::kNoValue)
        return {};
    return readingOf(*window, m_item);
}

QAccessibleInterface* faceFactory(const QString& key, QObject* object)
{
    // Only a ClientArea key and object get a FaceTable; anything else returns null and is left to
    // Qt's other factories.
    if (key == QLatin1String("ClientArea"))
        if (auto* area = qobject_cast<ClientArea*>(object))
            return new FaceTable(area);
    return nullptr;
}

// The readout's table, while an assistive technology listens (it is made at its first question):
// nobody is told what changed while nobody listened.
FaceTable* listenedTable(MainWindow& window)
{
    // Checked before the query, since the query would make the table when none exists yet.
    if (!listening())
        return nullptr;
    // Null when the area's interface is not a FaceTable.
    return dynamic_cast<FaceTable*>(QAccessible::queryAccessibleInterface(window.clientArea()));
}

void describeBars(MainWindow& window)
{
    const int item = focusedItem(&window);
    for (int bar = 0; bar < 2; ++bar) {
        const QString part = Words::part(bar);
        // With an item focused, e.g. "Slide: C 2.00"; with none, only the bar's name.
        const QString description =
            calc::isItem(item) ? Words::barDescription(part, scaleName(&window, item), readingText(window, item)) : part;
        QScrollBar* scrollBar = window.bars().bar(static_cast<Part>(bar));
        // Set only when it differs, so an unchanged description is not set again.
        if (scrollBar->accessibleDescription() != description)
            scrollBar->setAccessibleDescription(description);
    }
}

// An editable combo box is named on this platform by the label it is the buddy of (its own name
// is its text), the text field inside it by its own name.
void nameEditBox(MainWindow& window)
{
    QComboBox* box = window.editBox().editBox();
    const QString name = Words::editBox();
    // The hidden label is looked up by object name among the parent's direct children, so repeated
    // calls reuse one label.
    auto* label = box->parentWidget()->findChild<QLabel*>(QStringLiteral("editBoxLabel"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(box->parentWidget());
        label->setObjectName(QStringLiteral("editBoxLabel"));
        label->setBuddy(box);
        label->hide();  // the face has no room for it; it names the box all the same
    }
    label->setText(name);
    // The line edit inside the box is named directly.
    box->lineEdit()->setAccessibleName(name);
}

}  // namespace

namespace accessibility {

void installFactory()
{
    // The static's initialiser runs once, so the factory is installed only once however often this
    // is called.
    static const bool installed = [] {
        QAccessible::installFactory(faceFactory);
        return true;
    }();
    (void)installed;
}

void readingsSettled(MainWindow& window)
{
    // The bars are described whether anyone listens or not; only the table's announcements wait
    // for a listener.
    describeBars(window);
    if (FaceTable* table = listenedTable(window))
        table->announceChanges();
}

void listenInstead(Listener listener) { g_listener = listener; }

void languageChanged(MainWindow& window)
{
    describeBars(window);
    nameEditBox(window);
    // The status bar is found anywhere below the client area; without one this step is skipped.
    if (auto* statusBar = window.clientArea()->findChild<QStatusBar*>())
        statusBar->setAccessibleName(Words::statusLine());
    // Names are announced only while someone listens, as with the readings.
    if (FaceTable* table = listenedTable(window))
        table->announceNames();
}

}  // namespace accessibility
