// The application object and the termination requests in this process, where a process test
// cannot see: which window is active, and a request that comes before the window.

#include "app/application.h"
#include "app/termination.h"
#include "controllers/messages.h"
#include "controllers/status_line.h"
#include "platform/profile.h"
#include "test_support.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {
// Processes events until the condition holds or about ten seconds have passed.
template <typename Condition>
bool waitFor(Condition condition)
{
    for (int i = 0; i < 1000 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}
}  // namespace

TEST(TheApp, SecondStartBringsTheRunningWindowToTheFront)
{
    Application app;
    ASSERT_TRUE(app.start());
    QPointer<MainWindow> window = app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    struct Case {
        const char* what;
        bool minimise;
    } cases[] = {{"behind another window", false}, {"minimised", true}};
    QWidget other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(waitFor([&] { return other.isActiveWindow(); }));
        if (c.minimise)
            window->showMinimized();

        Application second;
        EXPECT_FALSE(second.start());
        EXPECT_EQ(second.mainWindow(), nullptr);
        second.finish();
        EXPECT_TRUE(waitFor([&] { return window->isActiveWindow(); }));
        EXPECT_FALSE(window->isMinimized());
    }
    window->close();
    app.finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A change is saved a moment later, with the window still up; a save that fails says so in the
// status line, once, and the next change that can be saved is.
TEST(TheApp, ChangesAreSavedAMomentLaterAndAFailureIsSaid)
{
    Application app;
    ASSERT_TRUE(app.start());
    QPointer<MainWindow> window = app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto stored = [](const QString& key) {
        return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
    };

    window->model().setPosition(Part::Cursor, 3000000);
    EXPECT_TRUE(waitFor([&] { return stored("Velmo/CursorPos") == "3000000"; })) << "not saved";

    // The store's folder is taken by a file: nothing can be saved there.
    const QString folder = QFileInfo(testsupport::settingsFile()).path();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window->model().setPosition(Part::Cursor, 2000000);
    const QString said = Messages::settingsNotSaved(Profile(kOrganisation).fileName());
    EXPECT_TRUE(waitFor([&] { return window->statusLine().text() == said; })) << window->statusLine().text().toStdString();

    window->statusLine().showMessage("something else");
    window->model().setPosition(Part::Cursor, 2500000);
    QTest::qWait(int(Application::kSaveDelay.count()) + 500);
    EXPECT_EQ(window->statusLine().text(), "something else") << "the same failure said twice";

    QFile::remove(folder);
    window->model().setPosition(Part::Cursor, 2600000);
    EXPECT_TRUE(waitFor([&] { return stored("Velmo/CursorPos") == "2600000"; })) << "not saved once it could be";
    window->close();
    app.finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Termination, RequestBeforeTheWindowExistsClosesItOnceItDoes)
{
    catchTerminationRequests();
    ::raise(SIGTERM);  // would end this test program if it were not caught
    auto window = testsupport::makeWindow();
    ASSERT_TRUE(testsupport::showWindow(*window));
    closeOnTerminationRequests(window.get());
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));

    // and a later one closes it again once it is shown again
    window->show();
    QTest::qWait(50);
    EXPECT_TRUE(window->isVisible());
    ::raise(SIGINT);
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));
}
