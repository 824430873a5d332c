#pragma once
// The menus and toolbars, all made of the shared actions: the menu bar, the readout's and the
// face's context menus, and the three toolbars. The actions' enabled states and marks follow the
// model and the modes as they change.

#include "model/rule_model.h"

#include <QObject>
#include <QPoint>

class Actions;
class QAction;
class BarController;
class ClientArea;
class QMainWindow;
class QMenu;
class QPalette;
class QToolBar;
class QWidget;

// Which context menu a client point opens: the readout's over its cells, the face's elsewhere
// on the face, none outside it.
enum class ContextMenu { None, Readout, Face };
ContextMenu contextMenuAt(const QPoint& client, int extraWidth);
// Where the keyboard opens the context menu of an item, in client coordinates.
QPoint contextMenuKeyPoint(int focusedItem, int extraWidth);

class MenuController : public QObject {
    Q_OBJECT
public:
    MenuController(const RuleModel& model, Actions& actions, const BarController& bars, QMainWindow* window,
                   QWidget* toolbarParent);

    QToolBar* numberingToolbar() const { return m_numberingToolbar; }
    QMenu* ruleMenu() const { return m_menus.rule; }
    QToolBar* editToolbar() const { return m_editToolbar; }
    QToolBar* modeToolbar() const { return m_modeToolbar; }

    // Opens the menu for the point (global coordinates) of `client`; nothing outside the face.
    void openContextMenu(ClientArea* client, const QPoint& globalPoint);
    // Shift+F10 and the menu key: the focused reading's menu at its cell.
    void openFocusedReadingMenu(ClientArea* client);
    void retranslate();
    void setToolbarImages(const QPalette& palette);

public slots:
    void updateStates();
    // Another program put something on the clipboard, or took it away.
    void clipboardChanged();

signals:
    void menuClosed();

private:
    void createMenuBar();
    QMenu* addNumberingMenu(QMenu* menu);
    QMenu* addRightClickMenu(QMenu* menu);
    void addClipboardMenus(QMenu* menu);
    QToolBar* createToolbar(const char* name, std::initializer_list<QAction*> actions);
    void watch(QMenu* menu);

    const RuleModel& m_model;
    Actions& m_actions;
    const BarController& m_bars;
    QMainWindow* m_window;
    bool m_pasteable = false;  // the clipboard holds text; asked only when it changes
    QToolBar* m_numberingToolbar;
    QToolBar* m_editToolbar;
    QToolBar* m_modeToolbar;
    void showRuleCommands();
    struct Menus {
        QMenu* operation;
        QMenu* numbering;
        QMenu* change;
        QMenu* changeUnit;
        QMenu* setting;
        QMenu* rightClick;
        QMenu* language;
        QMenu* rule;
        QMenu* edit;
        QMenu* clipboard;
        QMenu* editBox;
        QMenu* zeroRound;
        QMenu* memory;
        QMenu* memorySet;
        QMenu* help;
    } m_menus{};
};
