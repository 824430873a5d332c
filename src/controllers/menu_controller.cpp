/*
 * Builds the main window's menus, its three toolbars and its context menus from one shared set of
 * actions, and keeps their enabled, checked and visible states in step with the model and the
 * bars. The constructor creates the menu bar, parents the toolbars to toolbarParent, and connects
 * the model's change signals and modesChanged to updateStates. updateStates first runs
 * showRuleCommands, which adds or removes the turn-over command depending on whether the rule is
 * described. Menu titles are created empty and filled only by retranslate, which the constructor
 * calls once. The free functions map a point on the face to the kind of context menu it gets.
 */
#include "controllers/menu_controller.h"

#include "calc/items.h"
#include "drawing/layout.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "ui/resources.h"
#include "view/client_area.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace layout;

ContextMenu contextMenuAt(const QPoint& client, int extraWidth)
{
    const int x = client.x();
    // Points on or above kFaceTopY, or below kFaceBottomY, are off the face and get no menu.
    if (client.y() <= kFaceTopY || client.y() > kFaceBottomY)
        return ContextMenu::None;
    const layout::ColumnEdges left = layout::columnEdges(calc::ItemColumn::LeftIndex, extraWidth);
    const layout::ColumnEdges hairline = layout::columnEdges(calc::ItemColumn::Hairline, extraWidth);
    const layout::ColumnEdges right = layout::columnEdges(calc::ItemColumn::RightIndex, extraWidth);
    // Inside a reading column, meaning the left index, the hairline or the right index, the menu
    // is about readings.
    if (left.contains(x) || hairline.contains(x) || right.contains(x))
        return ContextMenu::Readout;
    // In the gaps before the left column or between columns, it is about the face. Past the right
    // index column there is no menu.
    if (layout::ColumnEdges{0, left.left}.contains(x) || layout::ColumnEdges{left.right, hairline.left}.contains(x) ||
        layout::ColumnEdges{hairline.right, right.left}.contains(x))
        return ContextMenu::Face;
    return ContextMenu::None;
}

QPoint contextMenuKeyPoint(int focusedItem, int extraWidth)
{
    // Shifted 8 right and 13 down from the layout's point for the focused item.
    return layout::contextMenuPoint(focusedItem, extraWidth) + QPoint(8, 13);
}

MenuController::MenuController(const RuleModel& model, Actions& actions, const BarController& bars, QMainWindow* window,
                               QWidget* toolbarParent)
    : m_model(model), m_actions(actions), m_bars(bars), m_window(window)
{
    createMenuBar();
    // In these lists, nullptr stands for a separator, which createToolbar adds in its place.
    m_numberingToolbar = createToolbar("numberingToolbar", {actions.blackNumbering, actions.redNumbering});
    m_editToolbar = createToolbar("editToolbar",
                                  {actions.copy, actions.slidePaste, actions.cursorPaste, nullptr, actions.editBoxCopy,
                                   actions.editBoxSlideMove, actions.editBoxCursorMove, nullptr, actions.zeroRoundSlideMove,
                                   actions.zeroRoundCursorMove, nullptr, actions.undo});
    m_modeToolbar = createToolbar("modeToolbar", {actions.numberLock, nullptr, actions.rightClickDouble,
                                                  actions.rightClickFast, actions.rightClickReverse});
    for (QToolBar* toolbar : {m_numberingToolbar, m_editToolbar, m_modeToolbar})
        toolbar->setParent(toolbarParent);
    retranslate();

    // Each member-function pointer gets its own connection to the same slot, so any of these
    // changes re-derives every state.
    for (auto change : {&RuleModel::readingsChanged, &RuleModel::focusChanged, &RuleModel::faceChanged,
                        &RuleModel::undoChanged, &RuleModel::ruleChanged})
        connect(&model, change, this, &MenuController::updateStates);
    connect(&bars, &BarController::modesChanged, this, &MenuController::updateStates);
    // Also runs updateStates, giving the actions their first states along with the clipboard's.
    clipboardChanged();
}

void MenuController::watch(QMenu* menu)
{
    // A menu may cover the face; closing it also takes its prompt from the status line.
    connect(menu, &QMenu::aboutToHide, this, &MenuController::menuClosed);
}

QMenu* MenuController::addNumberingMenu(QMenu* menu)
{
    QMenu* numbering = menu->addMenu(tr("SI,TI &Number"));
    numbering->addAction(m_actions.blackNumbering);
    numbering->addAction(m_actions.redNumbering);
    return numbering;
}

QMenu* MenuController::addRightClickMenu(QMenu* menu)
{
    QMenu* rightClick = menu->addMenu(tr("Right &Click"));
    rightClick->addActions(m_actions.rightClick->actions());
    return rightClick;
}

void MenuController::addClipboardMenus(QMenu* menu)
{
    QMenu* clipboard = menu->addMenu(tr("Clipboard"));
    clipboard->addAction(m_actions.copy);
    clipboard->addSeparator();
    clipboard->addAction(m_actions.slidePaste);
    clipboard->addAction(m_actions.cursorPaste);
    QMenu* editBox = menu->addMenu(tr("EditBox"));
    editBox->addAction(m_actions.editBoxCopy);
    editBox->addSeparator();
    editBox->addAction(m_actions.editBoxSlideMove);
    editBox->addAction(m_actions.editBoxCursorMove);
    menu->addSeparator();
    QMenu* zeroRound = menu->addMenu(tr("0 Round"));
    zeroRound->addAction(m_actions.zeroRoundSlideMove);
    zeroRound->addAction(m_actions.zeroRoundCursorMove);
    // The menu bar's Edit menu is built first, so only its submenus are kept for retranslate. The
    // copies built for each readout popup are titled here and not kept.
    if (!m_menus.clipboard) {
        m_menus.clipboard = clipboard;
        m_menus.editBox = editBox;
        m_menus.zeroRound = zeroRound;
    }
}

void MenuController::createMenuBar()
{
    QMenuBar* bar = m_window->menuBar();
    Menus& m = m_menus;

    // Created without a title; retranslate names it.
    m.operation = bar->addMenu(QString());
    m.operation->addAction(m_actions.reverseSlide);
    m.operation->addAction(m_actions.initialize);
    m.numbering = addNumberingMenu(m.operation);
    m.operation->addSeparator();
    m.change = m.operation->addMenu(QString());
    m.changeUnit = m.operation->addMenu(QString());
    for (int i = 0; i < kConversionCount; ++i)
        (i < 3 ? m.change : m.changeUnit)->addAction(m_actions.conversions[static_cast<size_t>(i)]);
    m.operation->addSeparator();
    m.operation->addAction(m_actions.showHow);
    m.operation->addAction(m_actions.practice);
    m.operation->addSeparator();
    m.operation->addAction(m_actions.exportRule);
    m.operation->addAction(m_actions.print);
    m.operation->addAction(m_actions.printPreview);
    m.operation->addSeparator();
    m.operation->addAction(m_actions.quit);

    m.setting = bar->addMenu(QString());
    m.setting->addAction(m_actions.numberLock);
    m.rightClick = addRightClickMenu(m.setting);
    m.language = m.setting->addMenu(QString());
    m.language->addActions(m_actions.language->actions());
    m.setting->addAction(m_actions.alwaysOnTop);
    m.setting->addAction(m_actions.readout);
    m.setting->addAction(m_actions.overviewStrip);
    m.rule = m.setting->addMenu(QString());
    m.rule->addActions(m_actions.rules->actions());
    m.rule->addSeparator();
    m.rule->addAction(m_actions.openRuleFile);
    m.setting->addSeparator();
    m.setting->addAction(m_actions.zoomIn);
    m.setting->addAction(m_actions.zoomOut);
    m.setting->addAction(m_actions.naturalSize);
    m.setting->addAction(m_actions.actualSize);
    m.setting->addAction(m_actions.calibrateScreen);

    m.edit = bar->addMenu(QString());
    m.edit->addAction(m_actions.undo);
    m.edit->addSeparator();
    addClipboardMenus(m.edit);

    m.memory = bar->addMenu(QString());
    for (int i = 0; i < 10; ++i) {
        m.memory->addAction(m_actions.readMemory[static_cast<size_t>(i)]);
        // A separator follows every second read entry (i = 1, 3, …, 9), so the ten come in pairs
        // and the last pair is set off from Set.
        if (i % 2)
            m.memory->addSeparator();
    }
    m.memorySet = m.memory->addMenu(QString());
    for (QAction* set : m_actions.setMemory)
        m.memorySet->addAction(set);

    m.help = bar->addMenu(QString());
    m.help->addAction(m_actions.help);
    m.help->addSeparator();
    m.help->addAction(m_actions.about);

    // Only the menu bar's top menus are watched here; popups are watched as they open.
    for (QMenu* menu : {m.operation, m.setting, m.edit, m.memory, m.help})
        watch(menu);
}

void MenuController::retranslate()
{
    Menus& m = m_menus;
    m.operation->setTitle(tr("&Operation"));
    m.numbering->setTitle(tr("SI,TI &Number"));
    m.change->setTitle(tr("Ch&ange"));
    m.changeUnit->setTitle(tr("Change &Unit"));
    m.setting->setTitle(tr("&Setting"));
    m.rightClick->setTitle(tr("Right &Click"));
    m.language->setTitle(tr("Lan&guage"));
    m.rule->setTitle(tr("R&ule"));
    m.edit->setTitle(tr("&Edit"));
    m.clipboard->setTitle(tr("Clipboard"));
    m.editBox->setTitle(tr("EditBox"));
    m.zeroRound->setTitle(tr("0 Round"));
    m.memory->setTitle(tr("&Memory"));
    m.memorySet->setTitle(tr("&Set"));
    m.help->setTitle(tr("&Help"));
    // A button shows only its picture: it is named as its tooltip names it.
    for (QToolBar* toolbar : {m_numberingToolbar, m_editToolbar, m_modeToolbar}) {
        for (QAction* action : toolbar->actions())
            if (QWidget* button = toolbar->widgetForAction(action); button && !action->isSeparator())
                button->setAccessibleName(action->toolTip());
        // Qt's overflow button of a squeezed toolbar, which has no words of its own.
        if (auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
            more->setToolTip(tr("More commands"));
            more->setAccessibleName(tr("More commands"));
        }
    }
}

QToolBar* MenuController::createToolbar(const char* name, std::initializer_list<QAction*> actions)
{
    // Created without a parent; the constructor parents it to toolbarParent.
    auto* toolbar = new QToolBar;
    toolbar->setObjectName(name);
    toolbar->setIconSize(resources::kToolbarImageSize);
    // The toolbar's fixed height of 23 matches the 30 × 23 buttons below. showRuleCommands sizes
    // the turn-over button the same way.
    toolbar->setFixedHeight(23);
    toolbar->setFocusPolicy(Qt::NoFocus);
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->layout()->setContentsMargins(0, 0, 0, 0);
    toolbar->layout()->setSpacing(0);
    for (QAction* action : actions) {
        if (!action) {
            toolbar->addSeparator();
            continue;
        }
        toolbar->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setFixedSize(30, 23);
    }
    return toolbar;
}

void MenuController::setToolbarImages(const QPalette& palette)
{
    const std::pair<QToolBar*, resources::Bitmap> strips[] = {
        {m_numberingToolbar, resources::Bitmap::NumberingToolbar},
        {m_editToolbar, resources::Bitmap::EditToolbar},
        {m_modeToolbar, resources::Bitmap::ModeToolbar},
    };
    m_actions.turnOver->setIcon(resources::turnOverIcon(palette));
    m_actions.turnOver->setIconVisibleInMenu(false);
    // Each strip's images go, in order, to the toolbar's non-separator actions, skipping turnOver,
    // which has its own icon. On the edit toolbar, for example, its nine actions take images 0 to
    // 8. The size check leaves any action beyond the strip's end without an image.
    for (const auto& [toolbar, strip] : strips) {
        const std::vector<QIcon> images = resources::toolbarIcons(strip, palette);
        size_t image = 0;
        for (QAction* action : toolbar->actions())
            if (!action->isSeparator() && action != m_actions.turnOver && image < images.size()) {
                action->setIcon(images[image++]);
                action->setIconVisibleInMenu(false);  // menus show the marks of the modes
            }
    }
}

// What turns or converts the single-sided rule's slide has no place on a described rule, which
// turns over as a whole instead. Its command stands in the menu and on the toolbar only there,
// so the single-sided rule's menus and their keys stay as they always were.
void MenuController::showRuleCommands()
{
    const bool described = m_model.described();
    // Hidden rather than disabled, so they leave the menus and the toolbar of a described rule.
    for (QAction* seedOnly : {m_actions.reverseSlide, m_actions.blackNumbering, m_actions.redNumbering})
        seedOnly->setVisible(!described);
    m_menus.numbering->menuAction()->setVisible(!described);
    m_menus.change->menuAction()->setVisible(!described);
    m_menus.changeUnit->menuAction()->setVisible(!described);
    const bool file = m_model.rule() == calc::RuleKind::File;
    m_actions.fileRule->setVisible(file);
    if (file) {
        // Ampersands are doubled so a name such as "A&B" shows as written instead of making a
        // mnemonic.
        m_actions.fileRule->setText(QString::fromStdString(m_model.description()->name).replace(u'&', QLatin1String("&&")));
        m_actions.fileRule->setStatusTip(m_model.state().ruleFile);
        m_actions.fileRule->setChecked(true);
    } else {
        // The rule kind indexes the array of rule actions directly.
        m_actions.rule[static_cast<size_t>(m_model.rule())]->setChecked(true);
    }
    // Enabled only for a described rule with more than one face.
    m_actions.turnOver->setEnabled(described && m_model.description()->faces.size() > 1);
    // When the menu already holds turnOver exactly when the rule is described, there is nothing to
    // add or remove. This keeps repeated updates from inserting it twice.
    if (described == m_menus.operation->actions().contains(m_actions.turnOver))
        return;
    if (described) {
        // Placed before Initialize in the Operation menu.
        m_menus.operation->insertAction(m_actions.initialize, m_actions.turnOver);
        m_numberingToolbar->addAction(m_actions.turnOver);
        if (QWidget* button = m_numberingToolbar->widgetForAction(m_actions.turnOver)) {
            button->setFixedSize(30, 23);
            // retranslate named the toolbar buttons present when it ran, so this later button is
            // named here.
            button->setAccessibleName(m_actions.turnOver->toolTip());
        }
    } else {
        m_menus.operation->removeAction(m_actions.turnOver);
        m_numberingToolbar->removeAction(m_actions.turnOver);
    }
}

void MenuController::updateStates()
{
    showRuleCommands();
    // The numbering commands work only on a face other than the front.
    const bool backFace = m_model.face() != Face::Front;
    m_actions.blackNumbering->setEnabled(backFace);
    m_actions.redNumbering->setEnabled(backFace);
    m_menus.numbering->menuAction()->setEnabled(backFace);
    (m_model.numbering() == AngleNumbering::Red ? m_actions.redNumbering : m_actions.blackNumbering)->setChecked(true);

    m_actions.numberLock->setChecked(m_bars.numberLock());
    switch (m_bars.rightClick()) {
    case RightClickMode::Double: m_actions.rightClickDouble->setChecked(true); break;
    case RightClickMode::Fast: m_actions.rightClickFast->setChecked(true); break;
    case RightClickMode::Reverse: m_actions.rightClickReverse->setChecked(true); break;
    }

    m_actions.undo->setEnabled(m_model.canUndo());
    m_actions.copy->setEnabled(m_model.focusedHasReading());
    m_actions.editBoxCopy->setEnabled(m_model.focusedHasReading());
    m_actions.editBoxSlideMove->setEnabled(m_model.slideEligible());
    m_actions.zeroRoundSlideMove->setEnabled(m_model.slideEligible());
    m_actions.editBoxCursorMove->setEnabled(m_model.cursorEligible());
    m_actions.zeroRoundCursorMove->setEnabled(m_model.cursorEligible());
    // Pasting needs an eligible bar and text on the clipboard. m_pasteable is the value
    // clipboardChanged last read.
    m_actions.slidePaste->setEnabled(m_model.slideEligible() && m_pasteable);
    m_actions.cursorPaste->setEnabled(m_model.cursorEligible() && m_pasteable);
}

void MenuController::clipboardChanged()
{
    // Cached, so the model's frequent signals do not query the clipboard each time.
    m_pasteable = ClipboardController::offersText();
    updateStates();
}

void MenuController::openFocusedReadingMenu(ClientArea* client)
{
    // Opened from the keyboard, at the focused item's point rather than at the mouse.
    const QPoint at = contextMenuKeyPoint(m_model.focusedItem(), client->faceExtraWidth());
    // Layout point to widget point to screen point. openContextMenu converts it back and checks
    // the kind again.
    openContextMenu(client, client->mapToGlobal(client->toWidget(QRect(at, at)).topLeft()));
}

// Shown without a nested event loop, so a close that arrives while it is open never deletes the
// window under it. A menu hides before its chosen action fires, so the closing clears the line
// first and the command's message stays.

void MenuController::openContextMenu(ClientArea* client, const QPoint& globalPoint)
{
    const ContextMenu kind = contextMenuAt(client->toLayout(client->mapFromGlobal(globalPoint)), client->faceExtraWidth());
    // A point with no menu shows nothing; no popup is created.
    if (kind == ContextMenu::None)
        return;
    // A new popup each time, deleted once it hides.
    auto* popup = new QMenu(m_window);
    if (kind == ContextMenu::Readout) {
        addClipboardMenus(popup);
        popup->addSeparator();
    } else {
        popup->addAction(m_actions.reverseSlide);
        popup->addAction(m_actions.initialize);
        if (m_model.face() != Face::Front)
            addNumberingMenu(popup);
        popup->addSeparator();
    }
    popup->addAction(m_actions.numberLock);
    addRightClickMenu(popup);
    // Run before showing, so the popup's entries carry the current enabled and checked states.
    updateStates();
    watch(popup);
    connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
    popup->popup(globalPoint);
}
