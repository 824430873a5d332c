#include "app/run.h"

#include "app/termination.h"
#include "app/the_app.h"
#include "window/main_window.h"

#include <QApplication>

namespace {
// Before main() runs: a termination request during start-up (before the QApplication, the
// single-instance lock or the window exist) is kept, not the default death by the signal.
[[maybe_unused]] const bool g_catchingFromTheStart = (catchTerminationRequests(), true);
}  // namespace

int runKestrin()
{
    CTheApp theApp;
    int result = 0;
    if (theApp.InitInstance()) {
        closeOnTerminationRequests(theApp.mainWindow());
        result = QApplication::exec();
    }
    const int exitCode = theApp.ExitInstance();
    return result ? result : exitCode;
}
