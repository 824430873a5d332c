#include "window/main_window.h"

#include "drawing/layout.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/clipboard_controller.h"
#include "controllers/conversion_controller.h"
#include "controllers/demonstration_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/help_controller.h"
#include "controllers/language_controller.h"
#include "controllers/memory_controller.h"
#include "controllers/menu_controller.h"
#include "controllers/mouse_controller.h"
#include "controllers/practice_controller.h"
#include "controllers/export_controller.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "controllers/zoom_controller.h"
#include "platform/keys.h"
#include "calc/rule_file.h"
#include "ui/resources.h"
#include "view/client_area.h"
#include "view/face_accessible.h"
#include "ui/panel_placement.h"
#include "view/overview_strip.h"
#include "window/rebar.h"

#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

using namespace layout;

namespace {
constexpr int kMinClientWidth = 880;
constexpr int kMaxClientWidth = kBaseClientWidth + kMaxExtraWidth;
constexpr int kTitleBarHeight = 24;
constexpr int kGripWidth = 64;  // enough of the title bar to take with the mouse
}  // namespace

MainWindow::MainWindow(const Settings& settings)
    : m_windowPosition(settings.windowPosition), m_extraWidth(settings.extraWidth), m_alwaysOnTop(settings.alwaysOnTop),
      m_overviewOn(settings.overviewStrip)
{
    // A rule file read anew at each start: one gone or broken since leaves the single-sided rule.
    QString ruleFileProblem;
    if (settings.rule.rule == calc::RuleKind::File) {
        const calc::RuleFileResult read = calc::readRuleFile(settings.rule.ruleFile);
        if (read.rule)
            m_model.provideRuleFile(settings.rule.ruleFile, std::make_shared<const calc::RuleDescription>(*read.rule));
        else
            ruleFileProblem = QString::fromStdString(calc::problemLines(settings.rule.ruleFile, read.problems).front());
    }
    m_model.restore(settings.rule);
    m_model.setReadoutOn(settings.readout);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | (m_alwaysOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget));
    setWindowIcon(resources::applicationIcon());
    accessibility::installFactory();

    m_client = std::make_unique<ClientArea>(m_model, this);
    m_client->setZoom(ZoomController::zoomFor(settings.screen, *this));
    m_client->setFixedHeight(m_client->clientHeight());
    // A stored width outside what the window can take would break the layout.
    m_extraWidth = std::clamp(settings.extraWidth, 0, int(kMaxExtraWidth));
    const int width = zoomedWidth(m_client->zoom());
    m_zoomedWidth = width;
    m_client->resize(width, m_client->clientHeight());
    placeOnScreen(width);

    m_actions = new Actions(this);
    createControllers(settings);
    connectActions();
    m_recentRules = settings.recentRules.mid(0, kRecentRuleCount);
    listRecentRules();
    createRebar();
    setCentralWidget(m_client.get());
    m_overview = new OverviewStrip(*m_client, this);
    m_overview->hide();
    connect(&m_model, &RuleModel::learnerModeChanged, this, &MainWindow::showOverview);
    connect(m_client.get(), &ClientArea::resized, this, &MainWindow::clientResized);
    applyWidthLimits(width);
    resize(width, m_client->clientHeight() + menuBar()->sizeHint().height());
    clientResized(m_client->width());
    loadBitmaps();
    m_language->setLanguage(settings.language);
    (settings.language == Language::English ? m_actions->english : m_actions->japanese)->setChecked(true);
    retranslate();
    // The first start points a newcomer to the two ways in.
    if (!settings.welcomed)
        m_status->showMessage(tr("New to the slide rule? F2 shows how a calculation is done on it, F3 poses problems "
                                 "to practise, and Help (F1) has the first steps."));

    if (!ruleFileProblem.isEmpty())
        m_status->showMessage(tr("The rule file could not be read, so the single-sided rule shows: %1").arg(ruleFileProblem));

    watchSettings();

    // Opened zoomed, the window manager's widths come first; none is one the person chose.
    m_zoomSettle.setSingleShot(true);
    m_zoomSettle.setInterval(500);
    if (m_client->zoom() != 1.0)
        m_zoomSettle.start();

    // Screen readers hear a reading once it has settled, not at every step of a drag or of a
    // held key.
    m_announceTimer.setSingleShot(true);
    m_announceTimer.setInterval(kAnnounceDelay);
    connect(&m_announceTimer, &QTimer::timeout, this, [this] { accessibility::readingsSettled(*m_client); });
    // Nobody listening: a drag step costs no timer.
    for (auto signal : {&RuleModel::readingsChanged, &RuleModel::focusChanged})
        connect(&m_model, signal, this, [this] {
            if (accessibility::listening())
                m_announceTimer.start();
        });
}

MainWindow::~MainWindow()
{
    // The controllers go one by one; what the model says meanwhile would reach those gone.
    disconnect(&m_model, nullptr, this, nullptr);
}

void MainWindow::createControllers(const Settings& settings)
{
    ClientArea* face = m_client.get();
    m_status = new StatusLine(face);
    m_bars = new BarController(m_model, *face, *m_status, face);
    m_bars->setNumberLock(settings.numberLock);
    m_bars->setRightClick(settings.rightClick);
    m_rule = std::make_unique<RuleController>(m_model, *m_bars, *m_status);
    m_editBox = new EditBoxController(m_model, *m_rule, *m_bars, *m_status, settings, face);
    connect(m_editBox, &EditBoxController::wheelTurned, m_bars, &BarController::wheel);
    m_clipboard = std::make_unique<ClipboardController>(m_model, *m_rule, *m_bars, *m_status);
    m_memories = std::make_unique<MemoryController>(m_model, *m_actions, *m_bars, *m_status);
    m_conversions = std::make_unique<ConversionController>(m_model, *m_actions, *m_bars);
    m_language = std::make_unique<LanguageController>();
    m_menus = std::make_unique<MenuController>(m_model, *m_actions, *m_bars, this, face);
    m_mouse = std::make_unique<MouseController>(m_model, *face, *m_bars, *m_clipboard, *m_menus, *m_status);
    m_help = std::make_unique<HelpController>(this);
    m_demonstration = std::make_unique<DemonstrationController>(m_model, *m_status, this);
    // Its constructor makes the window its parent as well; the pointer deletes it first.
    m_practice = std::make_unique<PracticeController>(m_model, settings, this);
    m_export = new ExportController(m_model, *m_status, this);
    m_zoom = new ZoomController(*m_actions, *m_status, settings.screen, this);
    connect(m_practice.get(), &PracticeController::showHowRequested, m_demonstration.get(),
            &DemonstrationController::showAndPlay);
    connect(m_menus.get(), &MenuController::menuClosed, this, [this] {
        m_status->menuClosed();  // the idle text is empty
        m_client->faceMayBeCovered();
    });
    connect(m_clipboard.get(), &ClipboardController::contentChanged, m_menus.get(), &MenuController::clipboardChanged);
}

void MainWindow::connectActions()
{
    Actions& a = *m_actions;
    RuleController* rule = m_rule.get();
    connect(a.reverseSlide, &QAction::triggered, rule, &RuleController::reverseSlide);
    connect(a.turnOver, &QAction::triggered, this, [this] {
        m_model.turnOver();
        m_bars->focusBar(Part::Cursor);
        // Heard too: the keys stay where they were, and the readings around them are new.
        const QString turned = tr("Face %1 of the rule.").arg(QString::fromStdString(m_model.faceInView()->name));
        m_status->showMessage(turned);
        accessibility::say(*m_client, turned);
    });
    for (QAction* choice : a.rule)
        connect(choice, &QAction::triggered, this,
                [this, choice] { showRule(static_cast<calc::RuleKind>(choice->data().toInt())); });
    connect(a.openRuleFile, &QAction::triggered, this, [this] {
        const QString start = m_model.state().ruleFile.isEmpty() ? QString() : QFileInfo(m_model.state().ruleFile).path();
        const QString path = QFileDialog::getOpenFileName(this, tr("Open Rule File"), start,
                                                          tr("Rule files (*.yaml *.yml);;All files (*)"));
        if (!path.isEmpty())
            openRuleFile(path);
    });
    // A described rule's face changes height: the bars and the status line go with its bottom.
    connect(&m_model, &RuleModel::ruleChanged, this, [this] {
        clientResized(m_client->width());
        showOverview();
        fitHeight();
        accessibility::ruleChanged(*m_client);
    });
    connect(a.initialize, &QAction::triggered, rule, &RuleController::initialize);
    connect(a.blackNumbering, &QAction::triggered, rule, [rule] { rule->setNumbering(AngleNumbering::Black); });
    connect(a.redNumbering, &QAction::triggered, rule, [rule] { rule->setNumbering(AngleNumbering::Red); });
    connect(a.toggleNumbering, &QAction::triggered, rule, &RuleController::toggleNumbering);
    connect(a.undo, &QAction::triggered, rule, &RuleController::undo);
    connect(a.slideHome, &QAction::triggered, rule, &RuleController::slideHome);
    connect(a.cursorHome, &QAction::triggered, rule, &RuleController::cursorHome);
    connect(a.nextItem, &QAction::triggered, rule, &RuleController::nextItem);
    connect(a.previousItem, &QAction::triggered, rule, &RuleController::previousItem);
    connect(a.quit, &QAction::triggered, this, &QWidget::close);

    BarController* bars = m_bars;
    connect(a.focusSlideBar, &QAction::triggered, bars, [bars] { bars->focusBar(Part::Slide); });
    connect(a.focusCursorBar, &QAction::triggered, bars, [bars] { bars->focusBar(Part::Cursor); });
    connect(a.numberLock, &QAction::triggered, bars, [bars] { bars->setNumberLock(!bars->numberLock()); });
    connect(a.rightClickDouble, &QAction::triggered, bars, [bars] { bars->setRightClick(RightClickMode::Double); });
    connect(a.rightClickFast, &QAction::triggered, bars, [bars] { bars->setRightClick(RightClickMode::Fast); });
    connect(a.rightClickReverse, &QAction::triggered, bars, [bars] { bars->setRightClick(RightClickMode::Reverse); });
    connect(bars->homeButton(Part::Slide), &QToolButton::clicked, a.slideHome, &QAction::trigger);
    connect(bars->homeButton(Part::Cursor), &QToolButton::clicked, a.cursorHome, &QAction::trigger);
    connect(bars->reverseButton(), &QToolButton::clicked, a.reverseSlide, &QAction::trigger);

    EditBoxController* box = m_editBox;
    connect(a.focusEditBox, &QAction::triggered, box, &EditBoxController::focus);
    connect(a.editBoxCopy, &QAction::triggered, box, &EditBoxController::copy);
    connect(a.editBoxSlideMove, &QAction::triggered, box, &EditBoxController::moveSlide);
    connect(a.editBoxCursorMove, &QAction::triggered, box, &EditBoxController::moveCursor);
    connect(a.zeroRoundSlideMove, &QAction::triggered, box, &EditBoxController::zeroRoundSlide);
    connect(a.zeroRoundCursorMove, &QAction::triggered, box, &EditBoxController::zeroRoundCursor);

    ClipboardController* clipboard = m_clipboard.get();
    connect(a.copy, &QAction::triggered, clipboard, &ClipboardController::copy);
    connect(a.slidePaste, &QAction::triggered, clipboard, &ClipboardController::pasteToSlide);
    connect(a.cursorPaste, &QAction::triggered, clipboard, &ClipboardController::pasteToCursor);

    LanguageController* language = m_language.get();
    connect(a.english, &QAction::triggered, language, [language] { language->setLanguage(Language::English); });
    connect(a.japanese, &QAction::triggered, language, [language] { language->setLanguage(Language::Japanese); });
    connect(language, &LanguageController::languageChanged, this, [this](Language chosen) {
        (chosen == Language::English ? m_actions->english : m_actions->japanese)->setChecked(true);
    });
    connect(language, &LanguageController::languageChanged, m_help.get(), &HelpController::setLanguage);
    connect(a.alwaysOnTop, &QAction::triggered, this, [this] { setAlwaysOnTop(!m_alwaysOnTop); });
    a.alwaysOnTop->setChecked(m_alwaysOnTop);
    a.readout->setChecked(m_model.readoutOn());
    connect(a.readout, &QAction::toggled, &m_model, &RuleModel::setReadoutOn);
    a.overviewStrip->setChecked(m_overviewOn);
    connect(a.overviewStrip, &QAction::toggled, this, [this](bool on) {
        m_overviewOn = on;
        showOverview();
    });
    const auto say = [this](const QString& sentence) { accessibility::say(*m_client, sentence); };
    PracticeController* practice = m_practice.get();
    connect(a.practice, &QAction::triggered, practice, &PracticeController::open);
    connect(a.exportRule, &QAction::triggered, m_export, &ExportController::exportRule);
    connect(a.print, &QAction::triggered, m_export, &ExportController::print);
    connect(a.printPreview, &QAction::triggered, m_export, &ExportController::printPreview);
    connect(m_export, &ExportController::said, this, say);
    connect(m_zoom, &ZoomController::zoomChanged, this, &MainWindow::applyZoom);
    connect(m_zoom, &ZoomController::said, this, say);
    connect(practice, &PracticeController::said, this, say);
    DemonstrationController* demonstration = m_demonstration.get();
    connect(a.showHow, &QAction::triggered, demonstration, &DemonstrationController::open);
    connect(a.stopShowing, &QAction::triggered, demonstration, &DemonstrationController::stop);
    connect(demonstration, &DemonstrationController::runningChanged, a.stopShowing, &QAction::setEnabled);
    connect(demonstration, &DemonstrationController::said, this, say);
    // In your turn, keys on a bar move to the bar of the part to be moved.
    connect(demonstration, &DemonstrationController::learnersPart, this, [this](Part part) {
        if (m_bars->bar(Part::Slide)->hasFocus() || m_bars->bar(Part::Cursor)->hasFocus())
            m_bars->focusBar(part);
    });
    // Show how asked for from practice hands the keys back to the answer when it closes.
    connect(practice, &PracticeController::showHowRequested, this, [this] { m_showHowForPractice = true; });
    connect(a.showHow, &QAction::triggered, this, [this] { m_showHowForPractice = false; });
    connect(demonstration, &DemonstrationController::closed, practice, [this, practice] {
        if (std::exchange(m_showHowForPractice, false) && practice->panel()->isVisible())
            practice->open();
    });

    connect(a.help, &QAction::triggered, m_help.get(), &HelpController::showHelp);
    connect(a.about, &QAction::triggered, m_help.get(), &HelpController::showAbout);

    // Shift+F10 or the menu key opens the focused reading's menu.
    auto* contextMenu = new QAction(this);
    contextMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    addAction(contextMenu);
    connect(contextMenu, &QAction::triggered, this, [this] { m_menus->openFocusedReadingMenu(m_client.get()); });
}

void MainWindow::createRebar()
{
    m_rebar = new Rebar(m_client.get());
    m_rebar->addBand(m_menus->numberingToolbar(), 80);
    m_rebar->addBand(m_editBox->editBox(), 160);
    m_rebar->addBand(m_menus->editToolbar(), 310);
    m_rebar->addBand(m_menus->modeToolbar(), 170);
}

bool MainWindow::openRuleFile(const QString& path)
{
    const calc::RuleFileResult read = calc::readRuleFile(path);
    if (!read.rule) {
        // The first problems name their lines; the rule and the settings stay as they were.
        QStringList lines;
        for (const std::string& line : calc::problemLines(path, read.problems))
            if (lines.size() < 5)
                lines << QString::fromStdString(line);
        if (read.problems.size() > 5)
            lines << tr("and %1 more.").arg(read.problems.size() - 5);
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Open Rule File"),
                                    tr("%1 holds no rule Kestrin can show. Nothing was changed.").arg(QFileInfo(path).fileName()),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("ruleFileProblems"));
        box->setInformativeText(lines.join(u'\n'));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return false;
    }
    closeTeachingPanels();
    m_model.setConversion(0);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_model.setRuleFile(absolute, std::make_shared<const calc::RuleDescription>(*read.rule));
    m_recentRules.removeAll(absolute);
    m_recentRules.prepend(absolute);
    while (m_recentRules.size() > kRecentRuleCount)
        m_recentRules.removeLast();
    listRecentRules();
    emit settingsChanged();
    m_bars->focusBar(Part::Cursor);
    return true;
}

// The rule files opened last, under Open Rule File..., each by its number and file name.
void MainWindow::listRecentRules()
{
    qDeleteAll(m_recentRuleActions);
    m_recentRuleActions.clear();
    for (int i = 0; i < m_recentRules.size(); ++i) {
        const QString path = m_recentRules[i];
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(u'&', QLatin1String("&&"))),
                                  m_menus->ruleMenu());
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { openRuleFile(path); });
        m_menus->ruleMenu()->addAction(entry);
        m_recentRuleActions << entry;
    }
}

void MainWindow::closeTeachingPanels()
{
    m_demonstration->stop();
    for (QWidget* panel : {m_demonstration->panel(), static_cast<QWidget*>(m_practice->panel())})
        if (panel)
            panel->hide();
}

void MainWindow::showRule(calc::RuleKind rule)
{
    // The rule shown already stays as it is, its conversion too; a file is opened by its path.
    if (rule == calc::RuleKind::File || rule == m_model.rule()) {
        if (rule == m_model.rule() && rule != calc::RuleKind::File)
            m_actions->rule[static_cast<size_t>(rule)]->setChecked(true);
        return;
    }
    closeTeachingPanels();
    m_model.setConversion(0);
    m_model.setRule(rule);
    m_actions->rule[static_cast<size_t>(rule)]->setChecked(true);
    m_bars->focusBar(Part::Cursor);
}

// Every change of what settings() gives, from the moment the window stands as the settings made it.
void MainWindow::watchSettings()
{
    const auto changed = [this] { emit settingsChanged(); };
    connect(&m_model, &RuleModel::positionChanged, this, changed);
    connect(&m_model, &RuleModel::faceChanged, this, changed);
    connect(&m_model, &RuleModel::ruleChanged, this, changed);
    connect(&m_model, &RuleModel::focusChanged, this, changed);
    connect(&m_model, &RuleModel::conversionChanged, this, changed);
    connect(&m_model, &RuleModel::memoryChanged, this, changed);
    connect(m_bars, &BarController::modesChanged, this, changed);
    connect(m_language.get(), &LanguageController::languageChanged, this, changed);
    connect(m_editBox, &EditBoxController::historyChanged, this, changed);
    connect(m_actions->readout, &QAction::toggled, this, changed);
    connect(m_actions->overviewStrip, &QAction::toggled, this, changed);
    connect(m_practice.get(), &PracticeController::tallyChanged, this, changed);
    connect(m_zoom, &ZoomController::settingsChanged, this, changed);
}

Settings MainWindow::settings() const
{
    Settings kept;
    kept.windowPosition = m_windowPosition;
    kept.alwaysOnTop = m_alwaysOnTop;
    kept.extraWidth = m_extraWidth;
    kept.language = m_language->language();
    kept.rule = m_model.state();
    kept.readout = m_model.readoutOn();
    kept.overviewStrip = m_overviewOn;
    kept.recentRules = m_recentRules;
    m_practice->keepIn(kept);
    m_zoom->keepIn(kept);
    kept.welcomed = true;
    m_bars->keepIn(kept);
    m_editBox->keepIn(kept);
    return kept;
}

Language MainWindow::language() const { return m_language->language(); }

// Every text again in the language now installed.
void MainWindow::retranslate()
{
    setWindowTitle(tr("Kestrin"));
    m_actions->retranslate();
    m_menus->retranslate();
    m_memories->retranslate();
    m_demonstration->retranslate();
    m_editBox->editBox()->setToolTip(tr("EditBox"));
    m_bars->bar(Part::Slide)->setAccessibleName(tr("Slide"));
    m_bars->bar(Part::Cursor)->setAccessibleName(tr("Cursor"));
    // What a learner can do with each bar, said where the pointer rests.
    m_bars->bar(Part::Slide)->setToolTip(
        tr("Moves the slide: drag the thumb, click beside it, or use the arrow and Page keys (S)"));
    m_bars->bar(Part::Cursor)->setToolTip(
        tr("Moves the cursor and its hairline: drag the thumb, click beside it, or use the arrow and Page keys (C)"));
    const std::pair<QToolButton*, QAction*> buttons[] = {
        {m_bars->homeButton(Part::Slide), m_actions->slideHome},
        {m_bars->homeButton(Part::Cursor), m_actions->cursorHome},
        {m_bars->reverseButton(), m_actions->reverseSlide},
    };
    for (const auto& [button, action] : buttons) {
        button->setToolTip(action->toolTip());
        button->setAccessibleName(action->toolTip());
    }
    // Only the width follows the user; the menu bar's height may change with the language.
    fitHeight();
    nameEditBox();
    accessibility::languageChanged(*m_client);
}

// An editable combo box is named on this platform by the label it is the buddy of (its own name
// is its text), the text field inside it by its own name.
void MainWindow::nameEditBox()
{
    QComboBox* box = m_editBox->editBox();
    const QString name = tr("Number");
    auto* label = box->parentWidget()->findChild<QLabel*>(QStringLiteral("editBoxLabel"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(box->parentWidget());
        label->setObjectName(QStringLiteral("editBoxLabel"));
        label->setBuddy(box);
        label->hide();  // the face has no room for it; it names the box all the same
    }
    label->setText(name);
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
}

// Bitmaps "loaded mapped" take the palette's button colours; renewed on a colour change.
void MainWindow::loadBitmaps()
{
    const QPalette colours = QGuiApplication::palette();
    const QImage background = resources::loadMappedBitmap(resources::Bitmap::Background, colours);
    m_client->setBackground(background);
    m_rebar->setBackground(QPixmap::fromImage(background));
    m_bars->setPattern(QPixmap::fromImage(resources::loadMappedBitmap(resources::Bitmap::BarBackground, colours)),
                       resources::buttonIcon(resources::Bitmap::HomeButton, colours),
                       resources::buttonIcon(resources::Bitmap::ReverseButton, colours));
    m_menus->setToolbarImages(colours);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        loadBitmaps();
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        for (Part part : {Part::Slide, Part::Cursor})
            m_bars->bar(part)->show();
        m_bars->focusBar(Part::Cursor);  // the keys start on the cursor bar
        // On another screen, or at another ratio, the zoom is worked out again: an actual size
        // is the screen's, and the face is drawn at no more than four device pixels per pixel.
        const auto rezoom = [this] {
            if (m_zoom->zoom() != m_client->zoom())
                applyZoom(m_zoom->zoom());
        };
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, rezoom);
        rezoom();
    }
    m_shownOnce = true;
}

// Every wheel event over the window steps a bar, wherever the pointer is.
void MainWindow::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    m_bars->wheel(delta.y() != 0 ? delta.y() : delta.x());
}

// Menu prompts only: toolbar buttons show tooltips, and leaving them must not erase a message.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip && qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        m_status->showPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close can come while a menu or a dialog is open (a logout, a signal): those end
    // first, so none of them is left running on a window that is going away.
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    for (QDialog* dialog : findChildren<QDialog*>())
        dialog->close();
    m_demonstration->stop();  // the rule is saved where it stands, not moved on afterwards
    QMainWindow::closeEvent(event);
    // Closing with Shift held puts the rule back to its initial state; Ctrl or the right button
    // held keeps it as it is.
    const Keys::State keys = Keys::now();
    if (!keys.ctrl && !keys.rightButton && keys.shift)
        m_rule->initialize();
    emit closed(settings());
}

void MainWindow::setAlwaysOnTop(bool on)
{
    const bool changed = on != m_alwaysOnTop;
    m_alwaysOnTop = on;
    m_actions->alwaysOnTop->setChecked(on);
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    show();
    if (changed)
        emit settingsChanged();
}

// A place stored on a screen that is gone (a laptop taken off its second monitor) would open
// the window where nobody can reach it; such a window opens on the primary screen instead.
void MainWindow::placeOnScreen(int width)
{
    const QRect titleBar(m_windowPosition.x(), m_windowPosition.y(), width, kTitleBarHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        if (shown.width() >= std::min(width, kGripWidth) && shown.height() >= kTitleBarHeight / 2) {
            move(m_windowPosition);
            return;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect available = primary->availableGeometry();
        m_windowPosition = QPoint(available.x() + std::max(0, (available.width() - width) / 2), available.y());
    }
    move(m_windowPosition);
}

// The frame is drawn outside the window by the window manager, so outer width = client width.
void MainWindow::applyWidthLimits(int width)
{
    const double zoom = m_client->zoom();
    setMinimumWidth(std::max(ClientArea::widgetWidthFor(kBaseClientWidth, zoom), std::min(kMinClientWidth, width)));
    setMaximumWidth(std::max(ClientArea::widgetWidthFor(kMaxClientWidth, zoom), width));
}

// The face keeps its width in layout pixels unless the screen is too narrow for it zoomed in.
int MainWindow::zoomedWidth(double zoom) const
{
    const int width = ClientArea::widgetWidthFor(kBaseClientWidth + m_extraWidth, zoom);
    const QScreen* shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() : width;
    return zoom > 1 && width > room ? std::max(ClientArea::widgetWidthFor(kBaseClientWidth, zoom), room) : width;
}

void MainWindow::applyZoom(double zoom)
{
    m_client->setZoom(zoom);
    const int width = zoomedWidth(zoom);
    m_zoomedWidth = width;
    m_zoomSettle.start();  // the widths on the way to it are none the person chose
    applyWidthLimits(width);
    fitHeight();
    resize(width, height());
    m_client->resize(width, m_client->clientHeight());
    clientResized(m_client->width());
    m_zoom->updateStates();
}

void MainWindow::clientResized(int clientWidth)
{
    if (isMinimized() || !m_rebar)
        return;
    // The width kept is the face's in layout pixels, as the person made it at any zoom; not one a
    // zoom gave the window (the screen may be too narrow for the face, and a widget pixel of a
    // zoom below 1 holds more than one of the face's).
    const int extraWidth = m_client->faceExtraWidth();
    const bool chosen = !m_zoomSettle.isActive() && clientWidth != m_zoomedWidth;
    if (chosen && extraWidth != m_extraWidth) {
        m_extraWidth = extraWidth;
        emit settingsChanged();
    }
    m_bars->place(clientWidth);
    m_rebar->placeAlongParent();
    m_status->place(clientWidth, m_client->clientHeight());
    if (!m_overview->isHidden())
        fitHeight();  // the strip is as tall as the whole rule is at the new width
    if (m_client->paintState().paintedOnce)
        m_client->update();
}

// The strip shows in a learner mode while it is switched on; the window grows by its height
// then and is exactly as tall as before without it.
void MainWindow::showOverview()
{
    // The strip shows the single-sided rule's face: a described rule has none to show there.
    const bool shown = m_overviewOn && m_model.learnerModeActive() && !m_model.described();
    if (shown == !m_overview->isHidden())
        return;
    m_overview->setVisible(shown);
    fitHeight();
}

void MainWindow::fitHeight()
{
    const int strip = m_overview->isHidden() ? 0 : OverviewStrip::heightFor(m_client->width());
    m_client->setFixedHeight(m_client->clientHeight());
    setFixedHeight(m_client->clientHeight() + menuBar()->sizeHint().height() + strip);
}

// The strip lies under the face, outside the central widget, whose height is fixed.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const bool taller = event->size().height() > event->oldSize().height();
    if (!m_overview)
        return;
    const QRect face = m_client->geometry();
    m_overview->setGeometry(face.left(), face.bottom() + 1, face.width(), OverviewStrip::heightFor(face.width()));
    // Grown by the strip, the window may reach under a panel placed against it: the panel moves.
    if (!taller || !m_demonstration || !m_practice)
        return;  // only a window grown downwards can have reached under a panel; or not made yet
    for (QWidget* panel : {m_demonstration->panel(), static_cast<QWidget*>(m_practice->panel())}) {
        if (panel && panel->isVisible() && panel->frameGeometry().intersects(frameGeometry()))
            placePanelBy(*panel, *this);
    }
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    m_client->faceMayBeCovered();
    if (isMinimized())
        return;
    if (pos() != m_windowPosition) {
        m_windowPosition = pos();
        emit settingsChanged();
    }
}

