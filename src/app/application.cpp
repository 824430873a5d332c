#include "app/application.h"

#include "model/settings.h"
#include "app/command_line.h"
#include "app/settings_store.h"
#include "controllers/practice_controller.h"
#include "platform/profile.h"
#include "ui/deferred_icon_style.h"
#include "window/main_window.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>

namespace {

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

Application::Application() : m_instance(QStringLiteral("KestrinInstance")) {}

Application::~Application() = default;

bool Application::start()
{
    m_settings = readSettings(Profile(kOrganisation));
    if (!m_instance.tryAcquire()) {
        // A start the user asked for never does nothing visible: the running copy comes forward.
        m_instance.askHolderToRaise();
        return false;
    }
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
    m_mainWindow = new MainWindow(m_settings);
    QObject::connect(m_mainWindow, &MainWindow::closed, [this](const Settings& kept) { m_settings = kept; });
    m_instance.onRaiseRequest([window = QPointer<MainWindow>(m_mainWindow)] {
        if (window)
            bringToFront(*window);
    });
    m_mainWindow->show();
    m_mainWindow->repaint();
    if (startsPractice(QCoreApplication::arguments()))
        m_mainWindow->practice().open();
    return true;
}

int Application::finish()
{
    Profile profile(kOrganisation);
    if (const QString failure = writeSettings(m_settings, profile); !failure.isEmpty())
        std::fprintf(stderr, "kestrin: the settings could not be saved to %s: %s\n",
                     qPrintable(profile.fileName()), qPrintable(failure));
    m_instance.release();
    return 0;
}
