#pragma once
// The application object: restores the settings, refuses a second copy (which brings the
// running copy's window to the front), builds the window and writes every setting back at
// the end (also after a refused start).

#include "platform/instance_lock.h"

#include <QString>
#include <memory>

class CMainWindow;

// The settings store's organisation; the application is the executable's name.
inline const QString kOrganisation = QStringLiteral("Orbane");

class CTheApp {
public:
    CTheApp();
    ~CTheApp();

    bool InitInstance();  // false: another copy runs; no window was made
    int ExitInstance();

    CMainWindow* mainWindow() const { return m_mainWindow; }

private:
    InstanceLock m_instance;
    CMainWindow* m_mainWindow = nullptr;  // deletes itself when closed
};
