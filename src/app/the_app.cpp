/*
 * Brings the application up and down: the settings are restored first, then the single-instance
 * lock is taken and the main window shown; at exit the settings are written back, a failure is
 * reported on stderr, and the lock is released.
 */
#include "app/the_app.h"

#include "app/settings.h"
#include "app/settings_store.h"
#include "platform/profile.h"
#include "window/main_window.h"

#include <cstdio>

CTheApp::CTheApp() : m_instance(QStringLiteral("KestrinInstance")) {}

CTheApp::~CTheApp() = default;

bool CTheApp::InitInstance()
{
    readSettings(g_settings, Profile(kOrganisation));
    if (!m_instance.tryAcquire())
        return false;
    m_mainWindow = new CMainWindow;
    m_mainWindow->show();
    // Paints at once, before the event loop runs.
    m_mainWindow->repaint();
    m_helpFile = kHelpFileName;
    return true;
}

int CTheApp::ExitInstance()
{
    Profile profile(kOrganisation);
    if (const QString failure = writeSettings(g_settings, profile); !failure.isEmpty())
        std::fprintf(stderr, "kestrin: the settings could not be saved to %s: %s\n",
                     qPrintable(profile.fileName()), qPrintable(failure));
    m_instance.release();
    return 0;
}
