#include "view/face_accessible.h"

#include "calc/items.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "drawing/layout.h"
#include "model/rule_model.h"
#include "view/client_area.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

accessibility::Listener g_listener = nullptr;

void announce(QAccessibleEvent& event)
{
    if (g_listener)
        g_listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// What assistive technology is told, in the language now installed.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
public:
    static QString column(int column)  // by calc::ItemColumn
    {
        const QString names[3] = {tr("left index"), tr("hairline"), tr("right index")};
        return column >= 0 && column < 3 ? names[column] : QString();
    }
    // Also joins a cell's name and its reading: "D, hairline, 3.16228".
    static QString cellName(const QString& scale, const QString& column) { return tr("%1, %2").arg(scale, column); }
    static QString noValue() { return tr("no value"); }
    static QString hidden() { return tr("hidden"); }
    static QString table() { return tr("Readings"); }
    static QString face() { return tr("Slide rule"); }
    static QString statusLine() { return tr("Status line"); }
};

const RuleModel* modelOf(const ClientArea* face) { return face ? &face->model() : nullptr; }

// The table's cells are numbered from 1: the single-sided rule's items, or a described rule's
// readings in their order. Room for the cells of a rule's largest face: every row under the
// hairline and at both indexes.
constexpr int kMaxCells = 3 * static_cast<int>(calc::kMaxRows);

bool describedRule(const RuleModel* model) { return model && model->described(); }

const calc::ScaleReading* describedReading(const RuleModel* model, int cell)
{
    if (!describedRule(model) || cell < 1 || cell > static_cast<int>(model->scaleReadings().size()))
        return nullptr;
    return &model->scaleReadings()[static_cast<std::size_t>(cell - 1)];
}

int cellCount(const RuleModel* model)
{
    return describedRule(model) ? std::min(kMaxCells, static_cast<int>(model->scaleReadings().size())) : calc::kItemCount;
}

bool isCell(const RuleModel* model, int cell) { return cell >= 1 && cell <= cellCount(model); }

int columnOfCell(const RuleModel* model, int cell)
{
    if (const calc::ScaleReading* reading = describedReading(model, cell))
        return static_cast<int>(reading->place);
    return static_cast<int>(calc::columnOf(cell));
}

int rowOfCell(const RuleModel* model, int cell)  // from 0
{
    if (const calc::ScaleReading* reading = describedReading(model, cell))
        return reading->row;
    return calc::rowOf(cell) - 1;
}

int rowCountOf(const RuleModel* model)
{
    return describedRule(model) ? static_cast<int>(model->faceInView()->rows.size()) : 8;
}

QString scaleName(const RuleModel* model, int item)
{
    if (const calc::ScaleReading* reading = describedReading(model, item))
        return QString::fromStdString(reading->scale->name);
    return QString::fromLatin1(calc::scaleOf(item, model ? model->face() : Face::Front));
}

int focusedItem(const RuleModel* model)
{
    if (describedRule(model))
        return model->focusedScale() + 1;
    return model ? model->focusedItem() : 0;
}

QString itemName(const RuleModel* model, int item)
{
    return Words::cellName(scaleName(model, item), Words::column(columnOfCell(model, item)));
}

// What the cell shows, as the painter formats it.
QString readingText(const RuleModel& model, int item)
{
    // A hidden readout gives no figures away, not even whether there are any.
    if (model.figuresHidden())
        return Words::hidden();
    if (model.described()) {
        const calc::ScaleReading* reading = describedReading(&model, item);
        return reading && std::isfinite(reading->value) ? calc::readingText(*reading) : Words::noValue();
    }
    const double value = model.readings()[item];
    if (value == calc::kNoValue)
        return Words::noValue();
    return calc::format(value, calc::itemFormat(item, model.face(), model.conversionCode()).shown);
}

// A reading as a screen reader says it: where it is, then what it shows.
QString spokenReading(const RuleModel& model, int item)
{
    return Words::cellName(itemName(&model, item), readingText(model, item));
}

// The face a widget lies on (the face itself, or a bar on it), or null.
const ClientArea* faceOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const auto* face = qobject_cast<const ClientArea*>(widget))
            return face;
    return nullptr;
}

// The table's cells lie in a grid of face rows and three columns; the index columns fill only
// the rows of the stock's scales.
int itemInGrid(const RuleModel* model, int row, int column)
{
    for (int cell = 1; cell <= cellCount(model); ++cell)
        if (rowOfCell(model, cell) == row && columnOfCell(model, cell) == column)
            return cell;
    return 0;
}

class ReadoutTable;

// A sentence for a screen reader that listens wherever the keyboard focus is: a small
// notification that shows itself anew for each sentence (FaceView::say).
class Announcer : public QAccessibleWidget {
public:
    explicit Announcer(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_sentence : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Name)
            m_sentence = text;
    }
    static constexpr const char* kObjectName = "readingAnnouncer";

private:
    QString m_sentence;
};

// A reading: named by where it is and what it shows, so that a screen reader says both. It is
// never the keyboard focus (that stays on a bar or the edit box); the focused reading is the
// selected cell.
class ReadoutCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ReadoutCell(ReadoutTable* table, int item) : m_table(table), m_item(item) {}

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
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    ReadoutTable* m_table;
    int m_item;
};

// The sixteen readings and nothing else; a child of the face, beside the controls on it.
class ReadoutTable : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    ReadoutTable(QAccessibleWidget* face, ClientArea* area) : m_face(face), m_area(area)
    {
        for (int item = 1; item <= kMaxCells; ++item)
            m_cellIds[static_cast<std::size_t>(item - 1)] = QAccessible::registerAccessibleInterface(new ReadoutCell(this, item));
    }
    ~ReadoutTable() override
    {
        for (QAccessible::Id id : m_cellIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    const RuleModel* model() const { return modelOf(m_area); }
    ClientArea* area() const { return m_area; }

    QAccessibleInterface* cell(int item) const
    {
        return isCell(model(), item) ? QAccessible::accessibleInterface(m_cellIds[static_cast<std::size_t>(item - 1)])
                                     : nullptr;
    }

    bool isValid() const override { return m_face->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_face->window(); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int item = 1; item <= cellCount(model()); ++item)
            if (cell(item)->rect().contains(x, y))
                return cell(item);
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return m_face; }
    int childCount() const override { return cellCount(model()); }
    QAccessibleInterface* child(int index) const override { return cell(index + 1); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int item = 1; item <= cellCount(model()); ++item)
            if (cell(item) == child)
                return item - 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Words::table() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect cells;
        for (int item = 1; item <= cellCount(model()); ++item)
            cells |= cell(item)->rect();
        return cells;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(itemInGrid(model(), row, column)); }
    int selectedCellCount() const override { return isCell(model(), focusedItem(model())) ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* focused = cell(focusedItem(model())))
            return {focused};
        return {};
    }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < 3 ? Words::column(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        const int item = itemInGrid(model(), row, static_cast<int>(calc::ItemColumn::Hairline));
        return item ? scaleName(model(), item) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 3; }
    int rowCount() const override { return rowCountOf(model()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAccessibleWidget* m_face;
    ClientArea* m_area;
    std::array<QAccessible::Id, kMaxCells> m_cellIds{};
};

bool ReadoutCell::isSelected() const { return m_item == focusedItem(m_table->model()); }
bool ReadoutCell::isValid() const { return m_table->isValid(); }
QWindow* ReadoutCell::window() const { return m_table->window(); }
QAccessibleInterface* ReadoutCell::parent() const { return m_table; }
QAccessibleInterface* ReadoutCell::table() const { return m_table; }
int ReadoutCell::columnIndex() const { return columnOfCell(m_table->model(), m_item); }
int ReadoutCell::rowIndex() const { return rowOfCell(m_table->model(), m_item); }

QString ReadoutCell::text(QAccessible::Text t) const
{
    const RuleModel* model = m_table->model();
    if (!model)
        return {};
    switch (t) {
    case QAccessible::Name: return spokenReading(*model, m_item);
    case QAccessible::Description: return itemName(model, m_item);
    case QAccessible::Value: return readingText(*model, m_item);
    default: return {};
    }
}

QRect ReadoutCell::rect() const
{
    const QWidget* area = m_table->area();
    const QRect cell = m_table->model() && m_table->model()->described()
                           ? m_table->area()->describedCell(m_item - 1)
                           : layout::cellOf(m_item, m_table->area()->faceExtraWidth());
    const QRect shown = m_table->area()->toWidget(cell);
    return QRect(area->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State ReadoutCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.selectable = true;
    state.selected = isSelected();
    return state;
}

// The face: the readout table first, then the controls that lie on it. It remembers what was
// last told, so that only changes are announced.
class FaceView : public QAccessibleWidget {
public:
    explicit FaceView(ClientArea* area)
        : QAccessibleWidget(area, QAccessible::Client), m_area(area), m_table(new ReadoutTable(this, area))
    {
        m_tableId = QAccessible::registerAccessibleInterface(m_table);
        rememberAnnounced();
        rememberSaid();
        // A bar that takes the focus is read out whole, the focused reading with it, once the
        // command that focused it is done.
        QObject::connect(qApp, &QApplication::focusChanged, area, [this, area](QWidget*, QWidget* now) {
            if (qobject_cast<QScrollBar*>(now))
                QTimer::singleShot(0, area, [this] { rememberSaid(); });
        });
    }
    ~FaceView() override { QAccessible::deleteAccessibleInterface(m_tableId); }

    // Sentences take turns among a few notifications: a screen reader that is busy (reading a
    // window that just took the focus) keeps only the last of a queue of events from one object,
    // and reads its name when it gets to it, so one object would lose a demonstration's first
    // sentences, or say the last one twice.
    void say(const QString& sentence)
    {
        QPointer<QWidget>& announcer = m_announcers[static_cast<std::size_t>(m_turn)];
        m_turn = (m_turn + 1) % static_cast<int>(m_announcers.size());
        if (!announcer) {
            announcer = new QWidget(m_area->window());
            announcer->setObjectName(QLatin1String(Announcer::kObjectName));
            announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
            announcer->setGeometry(0, 0, 1, 1);
        }
        QAccessible::queryAccessibleInterface(announcer)->setText(QAccessible::Name, sentence);
        if (g_listener) {
            QAccessibleEvent event(announcer, QAccessible::ObjectShow);
            announce(event);
            return;
        }
        announcer->hide();
        announcer->show();
    }

    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        return index == 0 ? m_table : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == m_table)
            return 0;
        const int control = QAccessibleWidget::indexOfChild(child);
        return control < 0 ? -1 : control + 1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Words::face();
        return QAccessibleWidget::text(t);
    }

    // Readings that changed, by name; and the focused reading, said aloud wherever the keyboard
    // focus is.
    void announceChanges()
    {
        const RuleModel& model = m_area->model();
        const std::array<QString, kMaxCells> before = m_announced;
        const bool slideMoved = model.slidePosition() != m_announcedSlide;
        const bool cursorMoved = model.cursorPosition() != m_announcedCursor;
        m_announcedSlide = model.slidePosition();
        m_announcedCursor = model.cursorPosition();
        for (int item = 1; item <= cellCount(&model); ++item) {
            QString& announced = m_announced[static_cast<std::size_t>(item - 1)];
            const QString shown = spokenReading(model, item);
            if (shown == announced)
                continue;
            announced = shown;
            QAccessibleEvent event(m_table->cell(item), QAccessible::NameChanged);
            announce(event);
        }
        const int item = focusedItem(&model);
        if (!isCell(&model, item))
            return;
        const QString said = spokenReading(model, item);
        if (said != m_said) {
            m_said = said;
            say(said);
            return;
        }
        if (said != before[static_cast<std::size_t>(item - 1)] || (!slideMoved && !cursorMoved))
            return;  // the bar said it as it took the keys, or nothing moved
        // A step that leaves the focused reading's text as it was (a stator reading while the
        // slide steps, or a step finer than its figures) is heard all the same.
        say(spokenReading(model, steppedReading(model, item, slideMoved, before)));
    }

    // Another rule or face: other cells, in another grid.
    void announceStructure()
    {
        QAccessibleTableModelChangeEvent reset(m_table, QAccessibleTableModelChangeEvent::ModelReset);
        announce(reset);
        announceNames();
    }

    void announceNames()
    {
        for (int item = 1; item <= cellCount(&m_area->model()); ++item) {
            QAccessibleEvent event(m_table->cell(item), QAccessible::NameChanged);
            announce(event);
        }
        rememberAnnounced();
    }

private:
    // The reading that tells a step: the focused one when the stepped part moves it; else the first
    // of the stepped part's readings whose figures the step changed (for the slide its own reading
    // under the hairline first, then D under its index; for the cursor D under the hairline), so
    // that a step finer than one reading's figures is not told by the same figures again.
    static int steppedReading(const RuleModel& model, int focused, bool slideStepped,
                              const std::array<QString, kMaxCells>& before)
    {
        using namespace calc;
        if (model.described() || (slideStepped ? isSlideItem(focused) : isCursorItem(focused)))
            return focused;
        std::vector<int> told;
        if (slideStepped) {
            const int indexD = leftIndexAvailable(model.slidePosition()) ? kLeftD : kRightD;
            for (int item : {kSlideRow6, indexD, kSlideRow5, kSlideRow4, kSlideRow3, kLeftD, kRightD, kLeftK, kRightK})
                told.push_back(item);
        } else {
            for (int item : {kHairlineD, kHairlineA, kHairlineK, kHairlineDF, kSlideRow6, kSlideRow5})
                told.push_back(item);
        }
        std::erase_if(told, [&model](int item) { return model.readings()[item] == kNoValue; });
        if (told.empty())
            return slideStepped ? kLeftD : kHairlineD;
        for (int item : told) {
            if (spokenReading(model, item) != before[static_cast<std::size_t>(item - 1)])
                return item;
        }
        return told.front();
    }

    void rememberSaid()
    {
        const RuleModel& model = m_area->model();
        if (isCell(&model, focusedItem(&model)))
            m_said = spokenReading(model, focusedItem(&model));
    }

    void rememberAnnounced()
    {
        const RuleModel& model = m_area->model();
        m_announced = {};
        for (int item = 1; item <= cellCount(&model); ++item)
            m_announced[static_cast<std::size_t>(item - 1)] = spokenReading(model, item);
        m_announcedSlide = model.slidePosition();
        m_announcedCursor = model.cursorPosition();
    }

    ClientArea* m_area;
    ReadoutTable* m_table;
    QAccessible::Id m_tableId = 0;
    std::array<QString, kMaxCells> m_announced;
    int32_t m_announcedSlide = 0;   // where the parts stood at the last announcement
    int32_t m_announcedCursor = 0;
    QString m_said;  // the focused reading as last told
    std::array<QPointer<QWidget>, 4> m_announcers;
    int m_turn = 0;
};

// A bar says what it moves (its name) and the focused reading (its value and description), as
// text: its position in units means nothing to a listener.
class BarAccessible : public QAccessibleWidget {
public:
    explicit BarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text t) const override
    {
        const RuleModel* model = modelOf(faceOf(widget()));
        const int item = focusedItem(model);
        if (!model || !isCell(model, item) || (t != QAccessible::Value && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        return t == QAccessible::Value ? readingText(*model, item) : spokenReading(*model, item);
    }
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (key == QLatin1String("ClientArea"))
        if (auto* area = qobject_cast<ClientArea*>(object))
            return new FaceView(area);
    if (key == QLatin1String("QWidget") && object->objectName() == QLatin1String(Announcer::kObjectName))
        return new Announcer(static_cast<QWidget*>(object));
    if (key == QLatin1String("PatternedScrollBar"))
        if (auto* bar = qobject_cast<QWidget*>(object))
            return new BarAccessible(bar);
    return nullptr;
}

// The face, while an assistive technology listens (it is made at its first question): nobody is
// told what changed while nobody listened.
FaceView* listenedFace(ClientArea& face)
{
    if (!accessibility::listening())
        return nullptr;
    return dynamic_cast<FaceView*>(QAccessible::queryAccessibleInterface(&face));
}

}  // namespace

namespace accessibility {

bool listening() { return g_listener || QAccessible::isActive(); }

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void readingsSettled(ClientArea& face)
{
    if (FaceView* view = listenedFace(face))
        view->announceChanges();
}

void say(ClientArea& face, const QString& sentence)
{
    if (FaceView* view = listenedFace(face))
        view->say(sentence);
}

void listenInstead(Listener listener) { g_listener = listener; }

void ruleChanged(ClientArea& face)
{
    if (FaceView* view = listenedFace(face))
        view->announceStructure();
}

void languageChanged(ClientArea& face)
{
    if (auto* statusBar = face.findChild<QStatusBar*>())
        statusBar->setAccessibleName(Words::statusLine());
    if (FaceView* view = listenedFace(face))
        view->announceNames();
}

}  // namespace accessibility
