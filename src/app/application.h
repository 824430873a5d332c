#pragma once
// The application object: restores the settings, refuses a second copy (which brings the
// running copy's window to the front), builds the window and writes every setting back at
// the end (also after a refused start).

#include "model/settings.h"
#include "platform/instance_lock.h"

#include <QString>
#include <memory>

class MainWindow;

// The settings store's organisation; the application is the executable's name.
inline const QString kOrganisation = QStringLiteral("Orbane");

class Application {
public:
    Application();
    ~Application();

    bool start();  // false: another copy runs; no window was made
    int finish();

    MainWindow* mainWindow() const { return m_mainWindow; }

private:
    InstanceLock m_instance;
    Settings m_settings;  // as read at the start, then as the window left them
    MainWindow* m_mainWindow = nullptr;  // deletes itself when closed
};
