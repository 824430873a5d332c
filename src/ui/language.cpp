// The language routine: title, menu bar with its inserted popups, memory texts, toolbars.

#include "window/main_window.h"

#include "calc/commands.h"
#include "calc/layout.h"
#include "ui/command_table.h"
#include "ui/resources.h"
#include "window/face_accessible.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QMenuBar>
#include <QToolBar>

namespace {
// Entry positions in the first bar menu (the numbering entry and the unit placeholder) and in the
// fourth (the memory-set placeholder); they must match the menu resources.
constexpr int kNumberingPopupPosition = 2;
constexpr int kUnitPopupPosition = 5;
constexpr int kMemorySetPosition = 15;

// A string of the system's table; a text missing there comes from the other table, so the
// title is never blank.
QString stringOrOther(int id)
{
    // The system's UI table is tried first; only when its text is empty is the other table used.
    const resources::UiLanguage table = resources::systemUiLanguage();
    QString text = resources::loadString(id, table);
    if (text.isEmpty())
        text = resources::loadString(id, table == resources::UiLanguage::English
                                             ? resources::UiLanguage::Japanese
                                             : resources::UiLanguage::English);
    return text;
}

// Null when the bar has fewer entries than `index` or the entry there is a plain command.
QMenu* popupAt(QMenuBar* bar, int index)
{
    const QList<QAction*> actions = bar->actions();
    return index < actions.size() ? actions[index]->menu() : nullptr;
}

// Puts a popup in place of the entry at `position`, as a menu resource's placeholder is replaced.
void replaceEntry(QMenu* menu, int position, QMenu* popup)
{
    // A position past the end leaves the menu unchanged. The popup is inserted before the old
    // entry and the entry is then removed, so the popup takes its exact slot.
    const QList<QAction*> actions = menu->actions();
    if (position >= actions.size())
        return;
    QAction* old = actions[position];
    menu->insertMenu(old, popup);
    menu->removeAction(old);
}

// The menu text of a command in the menus under `menu`, led by its popup's name when it sits
// in a popup below the bar's own menus ("Clipboard: Copy").
QString commandLabel(const QWidget* menu, int command, const QString& popupName = {})
{
    // Popups hung directly on the bar pass an empty name down, so only deeper popups lead the
    // label. In Edit > Clipboard > Copy, Edit gets no name and Clipboard's name reaches Copy.
    const bool bar = qobject_cast<const QMenuBar*>(menu) != nullptr;
    for (QAction* action : menu->actions()) {
        if (const QMenu* popup = action->menu()) {
            const QString found = commandLabel(popup, command, bar ? QString() : resources::plainMenuText(action->text()));
            if (!found.isEmpty())
                return found;
        } else if (const int found = resources::commandOf(action); found && runSameHandler(found, command)) {
            const QString item = resources::plainMenuText(action->text());
            return popupName.isEmpty() ? item : popupName + QStringLiteral(": ") + item;
        }
    }
    return {};
}

struct ButtonLabel {
    int command;
    const char16_t* english;
    const char16_t* japanese;
};
// Commands no menu holds.
constexpr ButtonLabel kButtonLabels[] = {
    {cmd::SlideHome, u"Slide home", u"滑尺を原点へ"},
    {cmd::CursorHome, u"Cursor home", u"カーソルを原点へ"},
};
}  // namespace

// Commands no menu holds take their fixed label in the chosen language. Any other command takes
// its label from the current menu bar, or an empty text if no menu holds it.
QString MainWindow::commandTip(int command) const
{
    for (const ButtonLabel& label : kButtonLabels)
        if (label.command == command)
            return QString::fromUtf16(m_settings.language == Language::English ? label.english : label.japanese);
    return commandLabel(menuBar(), command);
}

// Every button says what it does in the language of the menus.
void MainWindow::setButtonTips()
{
    auto tip = [](QAction* action, const QString& text) {
        action->setToolTip(text);
        action->setStatusTip(text);
    };
    for (QToolBar* toolbar : {m_numberingToolbar, m_editToolbar, m_modeToolbar})
        for (QAction* action : toolbar->actions())
            if (const int command = resources::commandOf(action))
                tip(action, commandTip(command));
    // The home and reverse buttons are not toolbar actions, so they get their tips directly. The
    // same text serves as their accessible name.
    const int homeCommands[2] = {cmd::SlideHome, cmd::CursorHome};
    for (int i = 0; i < 2; ++i) {
        m_homeButtons[i]->setToolTip(commandTip(homeCommands[i]));
        m_homeButtons[i]->setAccessibleName(commandTip(homeCommands[i]));
    }
    m_reverseButton->setToolTip(commandTip(cmd::ReverseSlide));
    m_reverseButton->setAccessibleName(commandTip(cmd::ReverseSlide));
}

void MainWindow::applyLanguage()
{
    const bool english = m_settings.language == Language::English;
    const resources::UiLanguage strings = resources::systemUiLanguage();
    // The title's string id is picked by the chosen language, and the text falls back to the other
    // table if the system's table lacks it.
    setWindowTitle(stringOrOther(english ? 99 : 98));

    // The menu resource follows the chosen language, while its strings come from the system's
    // table.
    QMenuBar* bar = resources::buildMenuBar(resources::loadMenu(english ? "MainEMenu" : "MainMenu"),
                                            this, strings);
    setMenuBar(bar);  // the previous bar and its popups go with it
    // The handlers are connected to each new bar, since the old bar's connections go away with it.
    connect(bar, &QMenuBar::triggered, this, [this](QAction* action) {
        if (const int command = resources::commandOf(action))
            onCommand(command);
    });
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu()) {
            // Command states are refreshed each time a bar menu opens, so its entries are enabled
            // as the model stands at that moment.
            connect(menu, &QMenu::aboutToShow, this, [this] { updateCommandStates(); });
            connect(menu, &QMenu::aboutToHide, this, &MainWindow::menuClosed);
        }

    if (QMenu* operation = popupAt(bar, 0)) {
        const QList<QAction*> entries = operation->actions();
        // The numbering entry is usable only when the face shown is not the front.
        if (kNumberingPopupPosition < entries.size())
            entries[kNumberingPopupPosition]->setEnabled(m_model.face() != Face::Front);
        QMenu* units = resources::buildMenu(stringOrOther(english ? 711 : 701),
                                            resources::loadMenu("UnitChange").items, bar, strings);
        replaceEntry(operation, kUnitPopupPosition, units);
    }
    if (QMenu* memory = popupAt(bar, 3)) {
        QMenu* set = resources::buildMenu(stringOrOther(english ? 713 : 703),
                                          resources::loadMenu("MemorySet").items, bar, strings);
        replaceEntry(memory, kMemorySetPosition, set);
    }
    // A new bar carries the resource texts, so every memory entry is rewritten from the model.
    for (int i = 0; i < kMemorySlots; ++i)
        writeMemoryItemTexts(i, m_model.memory(i + 1));
    m_editBox->setToolTip(resources::stringTip(cmd::FocusEditBox, strings));

    const QPalette colours = palette();
    const int language = static_cast<int>(m_settings.language);
    resources::fillToolBar(m_numberingToolbar,
                           resources::toolbarResource(resources::ToolbarKind::Numbering, language), colours, strings);
    resources::fillToolBar(m_editToolbar,
                           resources::toolbarResource(resources::ToolbarKind::Edit, language), colours, strings);
    resources::fillToolBar(m_modeToolbar,
                           resources::toolbarResource(resources::ToolbarKind::Mode, language), colours, strings);
    // Every button gets one fixed size; separators are skipped.
    for (QToolBar* toolbar : {m_numberingToolbar, m_editToolbar, m_modeToolbar})
        for (QAction* action : toolbar->actions())
            if (QWidget* button = toolbar->widgetForAction(action); button && !action->isSeparator())
                button->setFixedSize(30, 23);
    setButtonTips();
    // Only the width follows the user; the menu bar's height may change with the language.
    setFixedHeight(layout::kClientHeight + menuBar()->sizeHint().height());
    // Runs after the rebuild, so the new bar's actions and the toolbars' buttons start out in the
    // right state.
    updateCommandStates();
    accessibility::languageChanged(*this);
}

void MainWindow::OnEnglish()
{
    // Choosing the language already in use does nothing, so the bar is not rebuilt.
    if (m_settings.language == Language::English)
        return;
    m_settings.language = Language::English;
    applyLanguage();
}

void MainWindow::OnJapanese()
{
    if (m_settings.language == Language::Japanese)
        return;
    m_settings.language = Language::Japanese;
    applyLanguage();
}
