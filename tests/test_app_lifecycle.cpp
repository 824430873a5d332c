// The application object and the termination requests in this process, where a process test
// cannot see: which window is active, and a request that comes before the window.

#include "app/application.h"
#include "app/termination.h"
#include "test_support.h"
#include "window/main_window.h"
#include "window_fixture.h"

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
