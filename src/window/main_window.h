#pragma once
// The main window assembles the rule: the model, the face that shows it, and the controllers
// that change it (bars, edit box, clipboard, memories, conversions, language, menus), wired to
// the shared actions. It keeps the window's own settings: its place, width and whether it
// stays on top.

#include "model/settings.h"
#include "model/rule_model.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class Actions;
class BarController;
class ClientArea;
class ClipboardController;
class ConversionController;
class DemonstrationController;
class EditBoxController;
class HelpController;
class LanguageController;
class MemoryController;
class MenuController;
class MouseController;
class OverviewStrip;
class PracticeController;
class ExportController;
class ZoomController;
class Rebar;
class RuleController;
class StatusLine;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Settings& settings = Settings());
    ~MainWindow() override;

    // Shows another rule (from the menu or a second start's --rule).
    void showRule(calc::RuleKind rule);
    // Reads a rule file and shows its rule; a file with problems changes nothing and says why.
    bool openRuleFile(const QString& path);

    // What to keep for the next run: the rule and the window as they are now.
    Settings settings() const;
    Language language() const;

    // How long the readings must stand still before a screen reader hears them.
    static constexpr int kAnnounceDelay = 150;  // ms

    RuleModel& model() { return m_model; }
    const RuleModel& model() const { return m_model; }
    Actions& actions() const { return *m_actions; }
    ClientArea* clientArea() const { return m_client.get(); }
    OverviewStrip* overviewStrip() const { return m_overview; }
    StatusLine& statusLine() const { return *m_status; }
    BarController& bars() const { return *m_bars; }
    EditBoxController& editBox() const { return *m_editBox; }
    ClipboardController& clipboard() const { return *m_clipboard; }
    RuleController& rule() const { return *m_rule; }
    MenuController& menus() const { return *m_menus; }
    MouseController& mouse() const { return *m_mouse; }
    LanguageController& languages() const { return *m_language; }
    DemonstrationController& demonstration() const { return *m_demonstration; }
    PracticeController& practice() const { return *m_practice; }
    ExportController& exporter() const { return *m_export; }
    ZoomController& zoom() const { return *m_zoom; }

signals:
    // Something that settings() gives has changed (the rule, a mode, the language, the window's
    // place or width, the edit box's history): a moment to save them.
    void settingsChanged();
    // The settings as the window leaves them, for the next run.
    void closed(const Settings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControllers(const Settings& settings);
    void connectActions();
    void createRebar();
    void retranslate();
    void loadBitmaps();
    void setAlwaysOnTop(bool on);
    void placeOnScreen(int width);
    void applyWidthLimits(int width);
    void applyZoom(double zoom);
    int zoomedWidth(double zoom) const;
    void clientResized(int clientWidth);
    void showOverview();
    void fitHeight();
    void closeTeachingPanels();
    void listRecentRules();
    void watchSettings();
    void nameEditBox();

    // The face and the controllers refer to the model: declared after it, they go before it.
    RuleModel m_model;
    QPoint m_windowPosition;
    int m_extraWidth = 0;
    int m_zoomedWidth = -1;  // the client's width the last zoom asked for
    QTimer m_zoomSettle;     // running while a zoom's resize may still be on its way
    QStringList m_recentRules;           // rule files opened last, newest first
    QList<QAction*> m_recentRuleActions;  // their entries in Setting > Rule
    bool m_alwaysOnTop = false;
    bool m_overviewOn = true;  // Setting > Overview Strip; it shows only in a learner mode
    bool m_shownOnce = false;
    QTimer m_announceTimer;

    Actions* m_actions = nullptr;  // a child
    // The central widget; its children (the status line, the bars, the edit box, the rebar) go
    // with it.
    std::unique_ptr<ClientArea> m_client;
    StatusLine* m_status = nullptr;
    BarController* m_bars = nullptr;
    EditBoxController* m_editBox = nullptr;
    Rebar* m_rebar = nullptr;
    OverviewStrip* m_overview = nullptr;  // under the face, outside the central widget
    std::unique_ptr<RuleController> m_rule;
    std::unique_ptr<ClipboardController> m_clipboard;
    std::unique_ptr<MemoryController> m_memories;
    std::unique_ptr<ConversionController> m_conversions;
    std::unique_ptr<LanguageController> m_language;
    std::unique_ptr<MenuController> m_menus;
    std::unique_ptr<MouseController> m_mouse;
    std::unique_ptr<HelpController> m_help;
    std::unique_ptr<DemonstrationController> m_demonstration;
    std::unique_ptr<PracticeController> m_practice;
    ExportController* m_export = nullptr;  // a child of the window
    ZoomController* m_zoom = nullptr;      // a child of the window
    bool m_showHowForPractice = false;  // the Show how panel open shows practice's problem
};
