#include "app/application.h"

#include "app/settings_store.h"
#include "controllers/demonstration_controller.h"
#include "controllers/messages.h"
#include "controllers/practice_controller.h"
#include "controllers/status_line.h"
#include "model/settings.h"
#include "platform/profile.h"
#include "platform/window_watch.h"
#include "ui/deferred_icon_style.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
using namespace std::chrono_literals;

// The lock file beside the store is waited for this long at the end, and not at all while the
// program runs, so a lock no one can remove costs the exit a moment and never freezes the window.
constexpr auto kExitLockWait = 2000ms;

// How long a start with a request waits for a running copy on its way out (saving, which may
// wait for the lock above) to end.
constexpr auto kHandOverWait = 5000ms;

// The running copy, for a save on the way out of an exit() that Qt calls when the display goes.
Application* g_running = nullptr;

// Shown again if it was minimised, raised and given the keyboard focus. A window manager may
// refuse the focus to a program the user did not just touch; the alert then marks the window
// (it is cleared as soon as the window is active).
void bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    QApplication::alert(&window);
}
}  // namespace

Application::Application() : m_instance(QStringLiteral("KestrinInstance"))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelay);
    QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { saveWindowSettings(); });
}

Application::~Application()
{
    if (g_running == this)
        g_running = nullptr;
}

MainWindow* Application::mainWindow() const { return m_mainWindow; }

bool Application::start(const StartRequest& request)
{
    if (!m_instance.tryAcquire() && !handOver(request))
        return false;
    // Read only now: a copy that was on its way out has saved by now.
    m_settings = readSettings(Profile(kOrganisation));
    if (request.rule && (*request.rule != m_settings.rule.rule || request.ruleFile != m_settings.rule.ruleFile)) {
        m_settings.rule.rule = *request.rule;
        m_settings.rule.ruleFile = request.ruleFile;
        m_settings.rule.ruleFace = 0;
    }
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
    m_mainWindow = new MainWindow(m_settings);
    QObject::connect(m_mainWindow, &MainWindow::closed, [this](const Settings& kept) {
        m_settings = kept;
        m_saveTimer.stop();  // the last save is the exit's
        m_instance.stopListening();
    });
    // Not restarted by a change while it runs: a long drag is saved every few seconds.
    QObject::connect(m_mainWindow, &MainWindow::settingsChanged, [this] {
        if (!m_saveTimer.isActive())
            m_saveTimer.start();
    });
    m_instance.onRequest([this](const QByteArray& message) {
        if (!m_mainWindow)
            return false;
        bringToFront(*m_mainWindow);
        carryOut(readStartRequestMessage(message));
        return true;
    });
    if (!m_instance.channelProblem().isEmpty())
        std::fprintf(stderr, "kestrin: a second start cannot reach this copy (%s)\n",
                     qPrintable(m_instance.channelProblem()));
    // internalWinId, not winId: asking must not make a native window.
    m_destroyWatch = std::make_unique<DestroyedWindowWatch>(
        [window = m_mainWindow] { return window ? window->internalWinId() : WId(0); },
        [window = m_mainWindow] {
            if (window)
                window->close();
        });
    // Qt ends the program with exit() when the connection to the display breaks; what changed
    // since the last save is saved on the way out.
    static const bool hooked = std::atexit(&Application::saveOnTheWayOut) == 0;
    if (hooked)
        g_running = this;
    m_mainWindow->show();
    m_mainWindow->repaint();
    carryOut(request);
    return true;
}

// A start the user asked for never does nothing visible: the running copy comes forward and
// does what this one was asked to. A copy on its way out listens no more; a start that asks for
// something waits for it to end and runs itself. True when this start got the lock after all.
bool Application::handOver(const StartRequest& request)
{
    const QByteArray message = startRequestMessage(request);
    if (message.size() > InstanceLock::kMaxRequest) {
        m_instance.sendToHolder(startRequestMessage({}));
        std::fputs("kestrin: the expression is too long to pass to the running copy\n", stderr);
        m_exitCode = 1;
        return false;
    }
    const char* asked = request.show && request.practice ? " to pass on --practice and --show"
                        : request.show                   ? " to pass on --show"
                        : request.practice               ? " to pass on --practice"
                        : request.rule                   ? " to pass on --rule"
                                                         : "";
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const auto left = std::max(kHandOverWait - std::chrono::milliseconds(waited.elapsed()), 100ms);
        const InstanceLock::Delivery delivery = m_instance.sendToHolder(message, left);
        if (delivery == InstanceLock::Delivery::Taken)
            return false;
        if (delivery == InstanceLock::Delivery::NoChannel || delivery == InstanceLock::Delivery::NoAnswer) {
            std::fprintf(stderr, "kestrin: Kestrin is already running, but it %s%s\n",
                         delivery == InstanceLock::Delivery::NoAnswer ? "did not answer" : "cannot be reached", asked);
            m_exitCode = 1;
            return false;
        }
        if (!request.asksAnything())
            return false;  // a bare start loses nothing
        if (m_instance.tryAcquire())
            return true;
        if (waited.elapsed() >= kHandOverWait.count()) {
            std::fprintf(stderr, "kestrin: Kestrin is already running, but it could not be reached%s\n", asked);
            m_exitCode = 1;
            return false;
        }
        QThread::msleep(50);
    }
}

void Application::carryOut(const StartRequest& request)
{
    if (request.rule == calc::RuleKind::File)
        m_mainWindow->openRuleFile(request.ruleFile);
    else if (request.rule)
        m_mainWindow->showRule(*request.rule);
    if (request.practice)
        m_mainWindow->practice().open();
    if (request.show)
        m_mainWindow->demonstration().showAndPlay(*request.show);
}

void Application::save(const Settings& settings, std::chrono::milliseconds lockWait)
{
    if (m_saved == settings)
        return;
    Profile profile(kOrganisation);
    const QString failure = writeSettings(settings, profile, lockWait);
    if (failure.isEmpty()) {
        m_saved = settings;
        m_lastFailure.clear();
        return;
    }
    // Once for each new reason, not at every change while the disk stays full.
    if (failure == m_lastFailure)
        return;
    m_lastFailure = failure;
    std::fprintf(stderr, "kestrin: the settings could not be saved to %s: %s\n", qPrintable(profile.fileName()),
                 qPrintable(failure));
    if (m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->statusLine().showMessage(Messages::settingsNotSaved(profile.fileName()));
}

void Application::saveWindowSettings()
{
    if (m_mainWindow)
        save(m_mainWindow->settings(), 0ms);
}

void Application::saveOnTheWayOut()
{
    if (Application* running = std::exchange(g_running, nullptr))
        running->saveWindowSettings();
}

int Application::finish()
{
    if (g_running == this)
        g_running = nullptr;
    m_saveTimer.stop();
    m_destroyWatch.reset();
    // A refused copy writes nothing: the store is the running copy's.
    if (m_instance.held()) {
        // Written whatever this run saved before (a file changed meanwhile is put right), and
        // a failure is said again: it is the last word.
        m_saved.reset();
        m_lastFailure.clear();
        save(m_settings, kExitLockWait);
    }
    m_instance.release();
    return m_exitCode;
}
