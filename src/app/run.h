#pragma once
// The program's run from start-up to exit, shared by main() and the start-up benchmark.

#include "app/command_line.h"

// Starts the application object, does what `start` asks once the window stands, runs the event
// loop while the window lives, writes the settings; returns the process exit code. A
// QApplication must exist.
int runKestrin(const StartRequest& start = {});
