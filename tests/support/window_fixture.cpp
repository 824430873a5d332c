#include "window_fixture.h"

#include "app/settings.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

std::unique_ptr<MainWindow> makeWindow()
{
    auto w = std::make_unique<MainWindow>();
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
    QApplication::setActiveWindow(&w);
    return true;
}

calc::ReadoutValues readingsOf(const MainWindow& w)
{
    calc::ReadoutInput in;
    in.slidePos = g_settings.SlidePos;
    in.cursorPos = g_settings.CursorPos;
    in.slideRev = g_settings.SlideRev;
    in.sinNum = g_settings.SinNum;
    in.conversion = w.conversion();
    return calc::readoutValues(in);
}

void computeReadings(MainWindow& w) { w.paintState().readings = readingsOf(w).values; }

}  // namespace testsupport
