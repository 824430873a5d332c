#pragma once
// Practice: a small non-modal panel that poses a problem of the kinds ticked, takes the answer
// the learner read off the rule and judges it. The readout's figures are hidden while the panel
// is open, as a real rule has none. It keeps a tally for this session and, per kind, over all
// sessions (stored with the settings).

#include "calc/practice.h"
#include "model/settings.h"

#include <QDialog>
#include <QObject>

#include <array>
#include <random>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuleModel;

class PracticePanel : public QDialog {
    Q_OBJECT
public:
    explicit PracticePanel(QWidget* parent);
    void retranslate();

    std::array<QCheckBox*, calc::kAllPracticeKindCount> kinds{};
    QLabel* difficultyLabel;
    QComboBox* difficulty;
    QLabel* toleranceLabel;
    QComboBox* tolerance;
    QLabel* problem;
    QLineEdit* answer;
    QLabel* verdict;
    QPushButton* showHow;
    QPushButton* next;
    QLabel* tally;
    QPushButton* resetTally;

signals:
    // The texts the panel makes itself are in the new language; the controller's follow.
    void retranslated();

protected:
    void changeEvent(QEvent* event) override;
};

class PracticeController : public QObject {
    Q_OBJECT
public:
    // The panel is the window's; the controller is its owner's (no parent).
    PracticeController(RuleModel& model, const Settings& settings, QWidget* window);
    // The tally, the difficulty and the tolerance, into what outlives the run.
    void keepIn(Settings& settings) const;

    PracticePanel* panel() const { return m_panel; }
    const calc::Problem& problem() const { return m_problem; }
    const calc::Tally& sessionTally() const { return m_session; }
    const PracticeTally& tally() const { return m_tally; }
    // Fixes the problems that follow, for tests.
    void seed(unsigned value) { m_random.seed(value); }

public slots:
    void open();       // shows the panel with a new problem, or brings it forward
    void newProblem();
    void answer();     // judges the answer field's text
    void resetTally(); // forgets every answer counted, in this session and before

signals:
    // The Show how panel takes this expression.
    void showHowRequested(const QString& expression);
    // A new problem or a verdict, for a screen reader to say.
    void said(const QString& sentence);
    // An answer was counted, or the difficulty or tolerance changed: what is kept changed.
    void tallyChanged();

private:
    // What the verdict line says, kept so that it can be said again in another language.
    struct Verdict {
        enum class Kind { None, NotANumber, Ambiguous, Judged } kind = Kind::None;
        QString typed;  // the answer it is for: Enter on it again goes on to the next problem
        calc::Miss miss = calc::Miss::None;
        bool shown = false;  // Show how showed the problem first: not counted
        QString newScale{};  // a drill read right brought this scale into the drills
        double answer = 0.0;  // the value typed
    };
    bool isDrill() const;
    void setRuleForDrill();
    void showProblem();
    void showVerdict();
    void showTally();
    std::vector<calc::PracticeKind> tickedKinds() const;
    bool offered(calc::PracticeKind kind) const;
    void offerKinds();

    RuleModel& m_model;
    PracticePanel* m_panel;
    std::mt19937 m_random;
    calc::Problem m_problem;
    bool m_placed = false;
    bool m_counted = false;   // the problem's first answer is in the tally; later ones are tries again
    bool m_shown = false;     // Show how was asked for this problem
    Verdict m_verdict;
    calc::Tally m_session;
    PracticeTally m_tally;
};
