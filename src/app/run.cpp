#include "app/run.h"

#include "app/termination.h"
#include "app/application.h"
#include "window/main_window.h"

#include <QApplication>

namespace {
// Before main() runs: a termination request during start-up (before the QApplication, the
// single-instance lock or the window exist) is kept, not the default death by the signal.
[[maybe_unused]] const bool g_catchingFromTheStart = (catchTerminationRequests(), true);
}  // namespace

int runKestrin(const StartRequest& start)
{
    Application application;
    int result = 0;
    if (application.start(start)) {
        closeOnTerminationRequests(application.mainWindow());
        result = QApplication::exec();
    }
    const int exitCode = application.finish();
    return result ? result : exitCode;
}
