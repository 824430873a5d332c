// Command numbers to handlers, command-state updates and the accelerator table.

#include "window/main_window.h"

#include "calc/commands.h"
#include "calc/position.h"
#include "platform/clipboard.h"
#include "ui/command_table.h"
#include "ui/resources.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QToolBar>

namespace {
// What a menu item or toolbar button shows. A state function that fills in only the first value
// leaves the item unmarked and not checkable.
struct CommandState {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

// One handler per command; the English number runs the same handler as its Japanese twin.
struct CommandBinding {
    int command;
    int twin;  // 0 when the command has no English twin
    void (MainWindow::*handler)();
    CommandState (*state)(const MainWindow&);  // nullptr: always enabled, no mark
};

// The paste commands are enabled only while Clipboard::takeText gives non-empty text. It is asked
// again at every state refresh.
bool clipboardOffersText() { return !Clipboard::takeText().isEmpty(); }

CommandState checkedWhen(bool on) { return {true, true, on}; }
// Angle numbering cannot be chosen on the front face. The item whose numbering the model holds is
// the one marked.
CommandState numberingState(const MainWindow& w, AngleNumbering numbering)
{
    return {w.model().face() != Face::Front, true, w.model().numbering() == numbering};
}

// Searched from the top by bindingOf. If a number appeared in two rows, the first row would win.
const CommandBinding kCommands[] = {
    {cmd::ReverseSlide, cmd::ReverseSlideE, &MainWindow::OnReverseSlide, nullptr},
    {cmd::Initialization, cmd::InitializationE, &MainWindow::OnInitialization, nullptr},
    {cmd::Undo, cmd::UndoE, &MainWindow::OnUndo, [](const MainWindow& w) { return CommandState{w.model().canUndo()}; }},
    {cmd::NumberLock, cmd::NumberLockE, &MainWindow::OnNumberLock, [](const MainWindow& w) { return checkedWhen(w.settings().numberLock); }},
    {cmd::RightClickDouble, cmd::RightClickDoubleE, &MainWindow::OnRightClickDouble, [](const MainWindow& w) { return checkedWhen(w.settings().rightClick == RightClickMode::Double); }},
    {cmd::RightClickFast, cmd::RightClickFastE, &MainWindow::OnRightClickFast, [](const MainWindow& w) { return checkedWhen(w.settings().rightClick == RightClickMode::Fast); }},
    {cmd::RightClickReverse, cmd::RightClickReverseE, &MainWindow::OnRightClickReverse, [](const MainWindow& w) { return checkedWhen(w.settings().rightClick == RightClickMode::Reverse); }},
    {cmd::BlackNumbering, cmd::BlackNumberingE, &MainWindow::OnBlackNumbering, [](const MainWindow& w) { return numberingState(w, AngleNumbering::Black); }},
    {cmd::RedNumbering, cmd::RedNumberingE, &MainWindow::OnRedNumbering, [](const MainWindow& w) { return numberingState(w, AngleNumbering::Red); }},
    {cmd::ToggleNumbering, 0, &MainWindow::OnToggleNumbering, nullptr},
    {cmd::FocusSlideBar, 0, &MainWindow::OnFocusSlideBar, nullptr},
    {cmd::FocusCursorBar, 0, &MainWindow::OnFocusCursorBar, nullptr},
    {cmd::SlideHome, 0, &MainWindow::OnSlideHome, nullptr},
    {cmd::CursorHome, 0, &MainWindow::OnCursorHome, nullptr},
    {cmd::AlwaysOnTop, 0, &MainWindow::OnAlwaysOnTop, [](const MainWindow& w) { return checkedWhen(w.settings().alwaysOnTop); }},
    {cmd::English, 0, &MainWindow::OnEnglish, [](const MainWindow& w) { return checkedWhen(w.language() == Language::English); }},
    {cmd::Japanese, 0, &MainWindow::OnJapanese, [](const MainWindow& w) { return checkedWhen(w.language() == Language::Japanese); }},
    {cmd::FocusEditBox, 0, &MainWindow::OnFocusEditBox, nullptr},
    {cmd::EditBoxCopy, cmd::EditBoxCopyE, &MainWindow::OnEditBoxCopy, [](const MainWindow& w) { return CommandState{w.focusedHasValue()}; }},
    {cmd::EditBoxSlideMove, cmd::EditBoxSlideMoveE, &MainWindow::OnEditBoxSlideMove, [](const MainWindow& w) { return CommandState{w.slideEligible()}; }},
    {cmd::EditBoxCursorMove, cmd::EditBoxCursorMoveE, &MainWindow::OnEditBoxCursorMove, [](const MainWindow& w) { return CommandState{w.cursorEligible()}; }},
    {cmd::ZeroRoundSlideMove, cmd::ZeroRoundSlideMoveE, &MainWindow::OnZeroRoundSlideMove, [](const MainWindow& w) { return CommandState{w.slideEligible()}; }},
    {cmd::ZeroRoundCursorMove, cmd::ZeroRoundCursorMoveE, &MainWindow::OnZeroRoundCursorMove, [](const MainWindow& w) { return CommandState{w.cursorEligible()}; }},
    {cmd::NextItem, 0, &MainWindow::OnNextItem, nullptr},
    {cmd::PreviousItem, 0, &MainWindow::OnPreviousItem, nullptr},
    {cmd::ClipboardCopy, cmd::ClipboardCopyE, &MainWindow::OnClipboardCopy, [](const MainWindow& w) { return CommandState{w.focusedHasValue()}; }},
    {cmd::SlidePaste, cmd::SlidePasteE, &MainWindow::OnSlidePaste,
     [](const MainWindow& w) { return CommandState{w.slideEligible() && clipboardOffersText()}; }},
    {cmd::CursorPaste, cmd::CursorPasteE, &MainWindow::OnCursorPaste,
     [](const MainWindow& w) { return CommandState{w.cursorEligible() && clipboardOffersText()}; }},
    {cmd::About, cmd::AboutE, &MainWindow::OnAbout, nullptr},
    {cmd::Help, 0, &MainWindow::OnHelp, nullptr},
};


// A row matches on its own number or on its twin. A zero twin is skipped, so no row matches
// command 0 through its twin. Numbers not in the table give nullptr.
const CommandBinding* bindingOf(int command)
{
    for (const CommandBinding& binding : kCommands)
        if (binding.command == command || (binding.twin && binding.twin == command))
            return &binding;
    return nullptr;
}
}  // namespace

// Equal numbers count as the same even when the table lacks them. Otherwise both must find the
// same row; for example, cmd::Undo and cmd::UndoE find one row.
bool runSameHandler(int a, int b)
{
    if (a == b)
        return true;
    const CommandBinding* binding = bindingOf(a);
    return binding && binding == bindingOf(b);
}

// The order of tests matters. Exit closes the window before any state refresh. HelpKey becomes
// Help. The memory ranges turn into slots 1 to 10, so ReadMemory1 + 3 reads slot 4. Conversions
// are looked up before the table.
void MainWindow::onCommand(int command)
{
    if (command == cmd::Exit) {
        close();
        return;
    }
    if (command == cmd::HelpKey)
        command = cmd::Help;
    if (command >= cmd::ReadMemory1 && command <= cmd::ReadMemory10) {
        OnReadMemory(command - cmd::ReadMemory1 + 1);
    } else if (command >= cmd::SetMemory1 && command <= cmd::SetMemory10) {
        OnSetMemory(command - cmd::SetMemory1 + 1);
    } else if (const calc::Conversion* conversion = calc::conversionByCommand(command)) {
        OnConversion(*conversion);
    } else if (const CommandBinding* binding = bindingOf(command)) {
        (this->*binding->handler)();
    } else {
        // A number nothing handles changes nothing, so no refresh is done.
        return;
    }
    // Handlers change the settings and the model that the state functions read, so marks and
    // enabling are refreshed after each handled command.
    updateCommandStates();
}

void MainWindow::OnFocusEditBox() { m_editBox->setFocus(); }

double MainWindow::focusedValue() const { return m_model.focusedReading(); }
bool MainWindow::focusedHasValue() const { return m_model.focusedHasReading(); }
bool MainWindow::slideEligible() const { return m_model.slideEligible(); }
bool MainWindow::cursorEligible() const { return m_model.cursorEligible(); }

// Every menu item and toolbar button takes the enabled and mark state of its command.
void MainWindow::updateCommandStates(QWidget* menu)
{
    // Given a menu, only that menu's actions are refreshed; otherwise the whole menu bar's are.
    // The three toolbars are refreshed either way.
    QList<QAction*> actions = (menu ? menu : menuBar())->findChildren<QAction*>();
    for (QToolBar* toolbar : {m_numberingToolbar, m_editToolbar, m_modeToolbar})
        actions += toolbar->actions();
    for (QAction* action : actions) {
        const int command = resources::commandOf(action);
        const CommandBinding* binding = command ? bindingOf(command) : nullptr;
        // Actions without a command number, or whose command has no state function, keep whatever
        // state they have.
        if (!binding || !binding->state)
            continue;
        const CommandState state = binding->state(*this);
        action->setEnabled(state.enabled);
        action->setCheckable(state.checkable);
        action->setChecked(state.checked);
    }
}

// Each accelerator becomes an action on the window that goes through onCommand, so a key runs the
// same path as its menu item, state refresh included. WindowShortcut lets it fire while any widget
// in this window has focus.
void MainWindow::createAccelerators()
{
    for (const resources::Accelerator& accelerator : resources::loadAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(accelerator.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        connect(action, &QAction::triggered, this, [this, command] { onCommand(command); });
        addAction(action);
    }
}
