#pragma once
// What assistive technology makes of the face: the client area holds a table of the sixteen
// readout cells, each named by its scale, column and the text it shows, in the window's language;
// the bars are named by what they move and describe the focused reading. Changes are announced
// only while an assistive technology listens.

class ClientArea;
class QAccessibleEvent;
class QString;

namespace accessibility {

// Lets the client area answer as the face holding the readout table; before the client area
// is made.
void installFactory();

// After the readings or the focused item changed and settled: announces the readings that
// changed since the last announcement, and says the focused reading; a step that left the
// focused reading as it was is heard through a reading the step changed.
void readingsSettled(ClientArea& face);

// Whether an assistive technology (or a test's listener) is told what changes.
bool listening();

// Says a sentence (a demonstration's step) to a screen reader, wherever the keyboard focus is.
void say(ClientArea& face, const QString& sentence);

// After the rule or its face in view changed: the table has other cells.
void ruleChanged(ClientArea& face);

// After the language changed: the names and descriptions that follow it.
void languageChanged(ClientArea& face);

// Announcements go to QAccessible while an assistive technology is active. A listener set here
// takes them instead, active or not (null: QAccessible again), for a test.
using Listener = void (*)(QAccessibleEvent* event);
void listenInstead(Listener listener);

}  // namespace accessibility
