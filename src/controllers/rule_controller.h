#pragma once
// The commands on the rule as a whole: turning the slide, starting afresh, undo, the angle
// numbering, the home positions, stepping the focused reading, and moving a part to a value.

#include "model/rule_model.h"

#include <QObject>

class BarController;
class StatusLine;

class RuleController : public QObject {
    Q_OBJECT
public:
    RuleController(RuleModel& model, BarController& bars, StatusLine& status, QObject* parent);

    // Moves `part` so that the focused reading shows `value`, with the message of the move or
    // of why it cannot be made. The new bar position, or -1.
    int32_t moveToValue(double value, Part part);

public slots:
    void reverseSlide();
    void initialize();
    void undo();
    void setNumbering(AngleNumbering numbering);
    void toggleNumbering();
    void slideHome();
    void cursorHome();
    void nextItem();
    void previousItem();

private:
    RuleModel& m_model;
    BarController& m_bars;
    StatusLine& m_status;
};
