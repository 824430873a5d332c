/*
 * Helpers that give each test a main window it owns, show or activate it, and compute readout
 * values from its model. shownWindow records a failed expectation rather than returning false;
 * readingsOf passes the model's state to calc::readoutValues.
 */
#include "window_fixture.h"

#include "view/client_area.h"


#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

std::unique_ptr<MainWindow> makeWindow(const Settings& settings)
{
    auto w = std::make_unique<MainWindow>(settings);
    // With the attribute on, a close would delete a window the unique_ptr still owns.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}

bool showWindow(MainWindow& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

std::unique_ptr<MainWindow> shownWindow()
{
    auto w = makeWindow();
    EXPECT_TRUE(showWindow(*w));
    return w;
}

bool showAndActivate(MainWindow& w)
{
    if (!showWindow(w))
        return false;
    // Activation is requested but not checked; true means only that the window was exposed.
    QApplication::setActiveWindow(&w);
    return true;
}

calc::ReadoutValues readingsOf(const MainWindow& w)
{
    calc::ReadoutInput in;
    in.slidePos = w.model().slidePosition();
    in.cursorPos = w.model().cursorPosition();
    in.slideRev = w.model().slideRev();
    in.sinNum = w.model().sinNum();
    in.conversion = w.model().conversion();
    return calc::readoutValues(in);
}

int undoItem(const MainWindow& w) { return w.model().canUndo() ? static_cast<int>(w.model().undoPart()) : -1; }

}  // namespace testsupport
