#pragma once
// What assistive technology makes of the window: the client area answers as a table of the
// sixteen readout cells, each named by its scale and column in the window's language, its value
// the text the cell shows; the bars describe what they move and the focused reading. Changes
// are announced only while an assistive technology listens.

class MainWindow;
class QAccessibleEvent;

namespace accessibility {

// Lets the client area answer as the readout table; before the client area is made.
void installFactory();

// After the readings or the focused item changed and settled: renews the bars' descriptions and
// announces the readings and the focused item that changed since the last announcement.
void readingsSettled(MainWindow& window);

// After the language changed: the names and descriptions that
// follow it.
void languageChanged(MainWindow& window);

// Announcements go to QAccessible while an assistive technology is active. A listener set here
// takes them instead, active or not (null: QAccessible again), for a test.
using Listener = void (*)(QAccessibleEvent* event);
void listenInstead(Listener listener);

}  // namespace accessibility
