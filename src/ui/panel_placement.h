#pragma once

class QWidget;

// Puts a panel of the rule's window where it covers none of the rule: under the window, else over
// it, else (room on neither side: a small screen, a large scale) at the screen's edge on the larger
// side, shortened as far as its layout allows. The panel keeps its width; its left edge is the
// window's, kept on the screen.
void placePanelBy(QWidget& panel, const QWidget& window);
