#pragma once
// The commands on the rule as a whole: turning the slide, starting afresh, undo, the angle
// numbering, the home positions, stepping the focused reading, and moving a part to a value.

#include "model/rule_model.h"

#include <QObject>

class BarFocus;
class StatusLine;

class RuleController : public QObject {
    Q_OBJECT
public:
    RuleController(RuleModel& model, BarFocus& bars, StatusLine& status);

    // Moves `part` so that the focused reading shows `value`, with the message of the move or
    // of why it cannot be made. The new bar position, or -1.
    int32_t moveToValue(double value, Part part);

    // Where a number a person typed or pasted comes from: it names what was wrong in the refusal.
    enum class Source { EditBox, Clipboard };
    // Moves `part` to a typed or pasted text as moveToValue does, after an undo point; or says
    // in one sentence why it moves nothing: the text holds no number or an unclear one, or the
    // number lies where the focused scale has nothing. False when refused.
    bool moveToText(const QString& text, Part part, Source source);
    // Whether `part` can set the focused reading; when not, says why.
    bool canSet(Part part);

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
    void stepScaleFocus(int step);
    RuleModel& m_model;
    BarFocus& m_bars;
    StatusLine& m_status;
};
