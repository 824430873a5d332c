// Termination requests in this process, where a test can make one come before the window.

#include "app/termination.h"
#include "test_support.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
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
