#pragma once
// The program's run from start-up to exit, shared by main() and the start-up benchmark.

#include "app/command_line.h"

// Starts the application object, does what `start` asks once the window stands, runs the event
// loop while the window lives, writes the settings; returns the process exit code. A
// QApplication must exist.
int runKestrin(const StartRequest& start = {});

// --export: the rule the settings (or --rule) name, where its slide and hairline stand, drawn
// into the file; no window. A QGuiApplication must exist. 0 when the file is whole, 2 otherwise,
// with one line on standard error.
int exportKestrin(const StartRequest& start);
