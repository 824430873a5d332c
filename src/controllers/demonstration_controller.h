#pragma once
// Show how: a small panel beside the rule where a person types an expression and watches the
// rule compute it, step by step. Each step moves the slide or the cursor smoothly through the
// model, focuses the reading it talks about and says its sentence in the panel and the status
// line. The whole demonstration is one undo point.

#include "calc/demonstration.h"
#include "model/rule_model.h"

#include <QElapsedTimer>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class StatusLine;

class DemonstrationController : public QObject {
    Q_OBJECT
public:
    // The panel is a tool window of `window`, placed under it when first opened.
    DemonstrationController(RuleModel& model, StatusLine& status, QWidget* window);
    ~DemonstrationController() override;

    QWidget* panel() const { return m_panel; }
    QLineEdit* expressionField() const { return m_expression; }

    // How long a step's move lasts and how long Play waits on a step before the next.
    void setTiming(int moveMs, int pauseMs);
    // How long a learner's moves rest before the panel says what to adjust.
    static constexpr int kHintDelayMs = 800;
    void setHintDelay(int ms) { m_hint.setInterval(ms); }

    const calc::Demonstration& demonstration() const { return m_plan; }
    int currentStep() const { return m_current; }  // -1 before the first
    bool isPlaying() const { return m_playing; }
    // Your turn: each move waits for the learner to make it.
    bool isYourTurn() const;
    void setYourTurn(bool on);
    bool isWaiting() const { return m_waiting; }  // for the learner's move of the current step
    QString feedback() const;                       // what the learner is told of that move
    bool isMoving() const { return m_frames.isActive(); }
    // The sentence shown in the panel now: the current step's, or the refusal's.
    QString sentence() const;
    // Puts the rule where the current step's move is at `progress` (0 to 1) of its time, as each
    // frame of the move does; public for the benchmark of a frame.
    void moveFrame(double progress);

public slots:
    // Opens the panel with the keys in the expression field.
    void open();
    // Opens the panel with `expression` in its field, shows it and plays it.
    void showAndPlay(const QString& expression);
    // Plans the expression in the field; a refused one moves nothing and says why.
    void show();
    void next();
    void back();
    void play();
    // Stops playing and the move in progress where it stands.
    void stop();
    void retranslate();
    // Makes the move the learner is waiting on.
    void doItForMe();

signals:
    // A sentence for a screen reader, wherever the keyboard focus is.
    void said(const QString& sentence);
    void runningChanged(bool running);
    // The panel was closed: the keys go back to where the learner was.
    void closed();
    // Your turn: the part the learner is to move now.
    void learnersPart(Part part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPanel(QWidget* window);
    void placePanel();
    void go(int index);
    void frame();
    void moveEnded();
    void say(const QString& sentence);
    void showSentence(const QString& sentence);
    void showReason();
    void ruleMovedByHand();
    void updateButtons();
    void setRunning(bool running);
    void focusStepReading();
    bool placeOnDescribedRule();
    // What the learner is told in your turn, kept so that it can be told again in another language.
    enum class Feedback {
        None, YourMove, Right, Turn,
        SlideLeft, SlideFarLeft, SlideRight, SlideFarRight,
        CursorLeft, CursorFarLeft, CursorRight, CursorFarRight
    };
    QString feedbackText(Feedback feedback) const;
    void go(int index, bool learnerMakesIt);
    bool reached(const calc::RuleState& target) const;
    void updateGuidedTurn();
    void checkLearnersMove();
    void hintLearnersMove();
    void tell(Feedback feedback);

    RuleModel& m_model;
    StatusLine& m_status;
    QPointer<QWidget> m_panel;
    QLineEdit* m_expression = nullptr;
    QPushButton* m_showButton = nullptr;
    QLabel* m_sentence = nullptr;
    QLabel* m_reason = nullptr;  // why the current step is done so
    QListWidget* m_steps = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_play = nullptr;
    QCheckBox* m_yourTurn = nullptr;
    QPushButton* m_doIt = nullptr;
    QLabel* m_feedback = nullptr;  // right, or what to adjust, in your turn
    bool m_placed = false;

    calc::Demonstration m_plan;
    bool m_planned = false;                 // a plan or a refusal is shown
    std::vector<calc::RuleState> m_states;  // the rule after each step
    std::vector<int> m_ruleFaces;           // a described rule's face each step works on
    int m_current = -1;
    bool m_interrupted = false;  // the current step's move was stopped before its end
    bool m_playing = false;
    bool m_running = false;
    bool m_waiting = false;     // your turn: the current step's move is the learner's to make
    bool m_goOnAfterMove = false;  // your turn: the move made for the learner, the next step waits
    bool m_rightBefore = false;    // your turn: the step now shown follows a move made right
    Feedback m_told = Feedback::None;
    QTimer m_hint;              // a pause in the learner's moves before saying what to adjust

    // The move in progress: both parts from where they stood to the step's place.
    QTimer m_frames;
    QElapsedTimer m_clock;
    QEasingCurve m_easing{QEasingCurve::InOutSine};
    int32_t m_fromSlide = 0, m_fromCursor = 0, m_toSlide = 0, m_toCursor = 0;
    int m_focus = 11;
    bool m_driving = false;  // the model's changes are ours
    QTimer m_pause;
    int m_moveMs = 500;
    int m_pauseMs = 1500;
};
