#pragma once
// The clipboard: a reading copied as the readout shows it, and the slide or the cursor moved to
// the number the clipboard holds.

#include "model/rule_model.h"

#include <QObject>

class BarFocus;
class RuleController;
class StatusLine;

class ClipboardController : public QObject {
    Q_OBJECT
public:
    ClipboardController(RuleModel& model, RuleController& rule, BarFocus& bars, StatusLine& status);

    // Whether the clipboard holds text to paste.
    static bool offersText();

public slots:
    void copyItem(int item);  // nothing for an item without a reading
    void copy();              // the focused reading
    void pasteToSlide();
    void pasteToCursor();

signals:
    void contentChanged();  // another program may have put something to paste

private:
    void paste(Part part);

    RuleModel& m_model;
    RuleController& m_rule;
    BarFocus& m_bars;
    StatusLine& m_status;
};
