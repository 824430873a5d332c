#pragma once
// The application object: restores the settings, refuses a second copy (which brings the
// running copy's window to the front, hands it what the second start was asked to do, and
// writes nothing), builds the window, does what the start asks, saves the
// settings a moment after they change and once more at the end.
//
// Saving soon after a change is what keeps the settings when the end is not a close: a kill,
// a power cut, a display that goes away. A failed save is said on the standard error and, while
// the window is up, in the status line.

#include "app/command_line.h"
#include "model/settings.h"
#include "platform/instance_lock.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class DestroyedWindowWatch;
class MainWindow;

// The settings store's organisation; the application is the executable's name.
inline const QString kOrganisation = QStringLiteral("Orbane");

class Application {
public:
    // How long after a change the settings are saved: changes within it are saved together.
    static constexpr std::chrono::milliseconds kSaveDelay{2000};

    Application();
    ~Application();

    // false: another copy runs (it was handed the request, unless the standard error says
    // otherwise); no window was made
    bool start(const StartRequest& request = {});
    // The last save (only by the copy that ran), then the lock goes; the exit status: 1 when a
    // refused start could not hand its request over.
    int finish();

    MainWindow* mainWindow() const;

private:
    // Writes these settings unless they are what was last saved; reports a failure once.
    void save(const Settings& settings, std::chrono::milliseconds lockWait);
    void saveWindowSettings();
    void carryOut(const StartRequest& request);
    bool handOver(const StartRequest& request);
    static void saveOnTheWayOut();

    InstanceLock m_instance;
    Settings m_settings;  // as read at the start, then as the window left them
    std::optional<Settings> m_saved;  // what the store holds, as far as this run knows
    QString m_lastFailure;
    int m_exitCode = 0;
    QPointer<MainWindow> m_mainWindow;  // deletes itself when closed
    QTimer m_saveTimer;
    std::unique_ptr<DestroyedWindowWatch> m_destroyWatch;
};
