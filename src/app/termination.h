#pragma once
// SIGTERM, SIGINT and SIGHUP close the main window as the user would, so the settings
// are written as on any close. A request is caught from before main() on; one that comes
// before the window exists is kept and closes the window as soon as it is there. A signal
// that was ignored when the program started (nohup) stays ignored.

class QWidget;

// Installs the handlers; the handler only records the request. Safe to call more than once.
void catchTerminationRequests();
// Every request so far and every later one closes the window.
void closeOnTerminationRequests(QWidget* window);
