/*
 * A practice panel and its controller pose slide-rule problems, judge typed answers and keep
 * score. PracticePanel is a modeless dialog that only hides when closed; it holds the kind check
 * boxes, the difficulty and tolerance choices, the problem, the answer field, the verdict and the
 * tally. PracticeController owns the panel and builds each problem with calc::generateProblem from
 * the ticked kinds the current rule offers. It judges answers with calc::readAnswer and
 * calc::missOf and keeps a session count plus a per-kind tally read from Settings and written back
 * by keepIn. A drill problem moves the rule itself through the model after recording an undo
 * point; said, tallyChanged and showHowRequested tell the rest of the program what happened.
 */
#include "controllers/practice_controller.h"

#include "calc/rule_description.h"
#include "controllers/demonstration_words.h"
#include "controllers/messages.h"
#include "model/rule_model.h"
#include "ui/panel_placement.h"
#include "ui/readable_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

PracticePanel::PracticePanel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("practicePanel"));
    setModal(false);
    // With deletion on close turned off, closing only hides the dialog, so the controller's
    // pointers to its widgets stay valid across every later open.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);

    auto* kindBox = new QGroupBox(this);
    kindBox->setObjectName(QStringLiteral("kinds"));
    auto* kindGrid = new QGridLayout(kindBox);
    // A kind that is neither the drill nor log-log goes to row i / 5, column i % 5; index 7, for
    // example, lands in row 1, column 2. A log-log kind goes to row 2 at column i minus
    // kPracticeKindCount, and the drill gets row 3 across five columns. Every kind but the drill
    // starts ticked.
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i) {
        kinds[i] = new QCheckBox(kindBox);
        // The reading drill is another exercise than the calculations: asked for, with a row
        // of its own for its longer name. The log-log kinds come after the others.
        const calc::PracticeKind kind = calc::kAllPracticeKinds[i];
        const bool drill = kind == calc::PracticeKind::ReadScale;
        kinds[i]->setChecked(!drill);
        if (drill)
            kindGrid->addWidget(kinds[i], 3, 0, 1, 5);
        else if (calc::isLogLog(kind))
            kindGrid->addWidget(kinds[i], 2, i - calc::kPracticeKindCount);
        else
            kindGrid->addWidget(kinds[i], i / 5, i % 5);
    }
    layout->addWidget(kindBox);

    auto* options = new QFormLayout;
    difficulty = new QComboBox(this);
    tolerance = new QComboBox(this);
    difficultyLabel = new QLabel(this);
    toleranceLabel = new QLabel(this);
    difficultyLabel->setBuddy(difficulty);
    toleranceLabel->setBuddy(tolerance);
    options->addRow(difficultyLabel, difficulty);
    options->addRow(toleranceLabel, tolerance);
    layout->addLayout(options);

    problem = new QLabel(this);
    QFont big = problem->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    problem->setFont(big);
    problem->setAlignment(Qt::AlignCenter);
    layout->addWidget(problem);

    answer = new QLineEdit(this);
    layout->addWidget(answer);
    verdict = new QLabel(this);
    verdict->setWordWrap(true);
    layout->addWidget(verdict);

    auto* buttons = new QHBoxLayout;
    showHow = new QPushButton(this);
    next = new QPushButton(this);
    // Without auto-default, Enter in the answer field reaches only its returnPressed handler and
    // does not also press Show how or New problem.
    showHow->setAutoDefault(false);
    next->setAutoDefault(false);
    buttons->addWidget(showHow);
    buttons->addStretch();
    buttons->addWidget(next);
    layout->addLayout(buttons);

    tally = new QLabel(this);
    tally->setWordWrap(true);
    resetTally = new QPushButton(this);
    resetTally->setAutoDefault(false);
    auto* tallyRow = new QHBoxLayout;
    tallyRow->addWidget(tally, 1);
    tallyRow->addWidget(resetTally, 0, Qt::AlignTop);
    layout->addLayout(tallyRow);
    // Called last because it sets the text of every widget made above; it also fills the two combo
    // boxes, which start empty.
    retranslate();
}

void PracticePanel::retranslate()
{
    setWindowTitle(tr("Practice"));
    // The names are indexed like calc::kAllPracticeKinds and the array is sized by
    // kAllPracticeKindCount, so every kind added there needs a name here in the same place.
    const QString kindNames[calc::kAllPracticeKindCount] = {tr("×"),   tr("÷"),   tr("x²"),  tr("√x"),  tr("x³"),
                                                            tr("∛x"),  tr("1/x"), tr("sin"), tr("tan"), tr("log"),
                                                            tr("Read the scale"), tr("xʸ"), tr("eˣ"), tr("ln")};
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i)
        kinds[i]->setText(kindNames[i]);
    findChild<QGroupBox*>(QStringLiteral("kinds"))->setTitle(tr("Kinds"));
    // clear() loses the current choices, so they are saved first and restored after refilling. On
    // the first call both boxes are empty and give -1, which becomes the first difficulty and the
    // Graduation tolerance.
    const int figures = difficulty->currentIndex(), within = tolerance->currentIndex();
    difficulty->clear();
    difficulty->addItems({tr("Two figures"), tr("Three figures")});
    difficulty->setCurrentIndex(figures < 0 ? 0 : figures);
    difficulty->setAccessibleName(tr("Difficulty"));
    tolerance->clear();
    // The items must stay in the order of calc::Tolerance, because the selected index is cast
    // straight to that enum.
    tolerance->addItems({tr("Within 0.2 %"), tr("Within 0.5 %"), tr("Within 1 %"), tr("Within half a graduation")});
    tolerance->setCurrentIndex(within < 0 ? static_cast<int>(calc::Tolerance::Graduation) : within);
    tolerance->setAccessibleName(tr("Tolerance"));
    difficultyLabel->setText(tr("Difficulty:"));
    toleranceLabel->setText(tr("Judged:"));
    problem->setAccessibleName(tr("Problem"));
    answer->setAccessibleName(tr("Answer"));
    answer->setPlaceholderText(tr("Your answer, with its decimal point"));
    verdict->setAccessibleName(tr("Verdict"));
    tally->setAccessibleName(tr("Tally"));
    showHow->setText(tr("Show how"));
    next->setText(tr("New problem"));
    resetTally->setText(tr("Reset tally"));

    // The group box is found by the object name given to it in the constructor.
    findChild<QGroupBox*>(QStringLiteral("kinds"))->setToolTip(tr("The kinds of problem to be asked; none ticked: all"));
    kinds[static_cast<int>(calc::PracticeKind::ReadScale)]->setToolTip(
        tr("The hairline goes somewhere on the rule: read the scale named under it, to the nearest graduation"));
    difficulty->setToolTip(tr("How many figures the numbers of a problem have"));
    tolerance->setToolTip(tr("How near an answer must come to count as right"));
    answer->setToolTip(tr("Work the problem out on the rule, type what you read with its decimal point, and press Enter"));
    showHow->setToolTip(tr("Shows this problem worked on the rule; an answer after it is not counted"));
    next->setToolTip(tr("Poses another problem"));
    resetTally->setToolTip(tr("Forgets every answer counted, in this session and before"));
}

void PracticePanel::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The panel retranslates its own labels first, then emits retranslated so the controller can
    // rebuild the problem, verdict and tally, whose text it composes itself.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit retranslated();
    }
}

PracticeController::PracticeController(RuleModel& model, const Settings& settings, QWidget* window)
    : m_model(model), m_panel(new PracticePanel(window)), m_random(std::random_device{}()),
      m_tally(settings.practiceTally)
{
    // These run after the panel's retranslate has filled the boxes, so the saved indices have
    // items to select.
    m_panel->difficulty->setCurrentIndex(static_cast<int>(settings.practiceDifficulty));
    m_panel->tolerance->setCurrentIndex(static_cast<int>(settings.practiceTolerance));
    // Chosen by the person, kept for the next run.
    for (QComboBox* choice : {m_panel->difficulty, m_panel->tolerance}) {
        // activated fires only on a user's choice, not on setCurrentIndex, so tallyChanged means a
        // choice worth saving was made.
        connect(choice, &QComboBox::activated, this, [this] { emit tallyChanged(); });
    }
    // After a verdict, Enter on the same answer goes on; an answer changed is another try.
    connect(m_panel->answer, &QLineEdit::returnPressed, this, [this] {
        // Enter starts a new problem after a right answer, or when the judged answer is sent again
        // unchanged. It judges the text in every other case: no verdict yet, not a number,
        // ambiguous, or edited. So "2.4" judged wrong and entered again moves on, while changing
        // it to "2.5" is judged as another try.
        const bool judged = m_verdict.kind == Verdict::Kind::Judged;
        if (judged && (m_verdict.miss == calc::Miss::None || m_panel->answer->text() == m_verdict.typed))
            newProblem();
        else
            answer();
    });
    connect(m_panel->next, &QPushButton::clicked, this, &PracticeController::newProblem);
    connect(m_panel->resetTally, &QPushButton::clicked, this, [this] {
        const auto asked = QMessageBox::question(m_panel, tr("Reset tally"),
                                                 tr("Forget every answer counted so far, in this session and before?"));
        // Only a Yes from the confirmation resets; any other button keeps the tally.
        if (asked == QMessageBox::Yes)
            resetTally();
    });
    connect(m_panel->showHow, &QPushButton::clicked, this, [this] {
        // Set before the signal so that the next answer to this problem is not counted and its
        // verdict says why.
        m_shown = true;
        emit showHowRequested(m_problem.expression);
    });
    connect(m_panel, &PracticePanel::retranslated, this, [this] {
        showProblem();
        showVerdict();
        showTally();
    });
    // finished fires however the dialog is closed, so practice mode ends in the model each time
    // the panel goes away.
    connect(m_panel, &QDialog::finished, this, [this] { m_model.setPractising(false); });
    connect(&m_model, &RuleModel::ruleChanged, this, &PracticeController::offerKinds);
    // Called once here because the rule in place at startup sends no ruleChanged.
    offerKinds();
    showTally();
}

// The log-log kinds only on a rule that has the scales.
void PracticeController::offerKinds()
{
    // Only the kinds from index kPracticeKindCount to the end are shown or hidden; the ones before
    // it stay visible whatever the rule.
    for (int i = calc::kPracticeKindCount; i < calc::kAllPracticeKindCount; ++i)
        m_panel->kinds[i]->setVisible(offered(calc::kAllPracticeKinds[i]));
}

bool PracticeController::offered(calc::PracticeKind kind) const
{
    // The reading drill reads the single-sided rule's cells: a described rule asks the calculations.
    const calc::RuleDescription* rule = m_model.description();
    // The drill is offered only when the model has no description, that is, on the single-sided
    // rule.
    if (kind == calc::PracticeKind::ReadScale)
        return !rule;
    if (!calc::isLogLog(kind))
        return true;
    // Read against D; a power sets its exponent on C.
    const auto has = [rule](calc::ScaleFunction function) {
        return rule && std::any_of(rule->scales.begin(), rule->scales.end(),
                                   [function](const calc::Scale& s) { return s.function == function; });
    };
    // cOnSlide dereferences the description without checking it. It is reached only after the
    // has() calls have proved one exists, so the order of the conditions below must be kept.
    const auto cOnSlide = [rule] {
        for (const calc::RuleFace& face : rule->faces)
            for (const calc::Row& row : face.rows)
                if (const calc::Scale* s = rule->scale(row.scale);
                    s && row.part == calc::RulePart::Slide && s->function == calc::ScaleFunction::Log)
                    return true;
        return false;
    };
    // A log-log kind needs a LogLog or NegativeLogLog scale and a Log scale; Power also needs a
    // Log scale on a row of the slide.
    return (has(calc::ScaleFunction::LogLog) || has(calc::ScaleFunction::NegativeLogLog)) &&
           has(calc::ScaleFunction::Log) && (kind != calc::PracticeKind::Power || cOnSlide());
}

void PracticeController::open()
{
    // When the panel is already showing, only the practice mode, raising and focus below apply.
    if (!m_panel->isVisible()) {
        // A problem left unanswered, or missed and not yet tried again, is still there when the
        // panel comes back.
        const bool done = m_verdict.kind == Verdict::Kind::Judged && (m_verdict.miss == calc::Miss::None || m_verdict.shown);
        if (m_problem.shown.isEmpty() || done)
            newProblem();
        else
            emit said(m_panel->problem->text());
        // Placement happens once, and only for a panel with a parent to be placed by.
        if (!m_placed && m_panel->parentWidget()) {
            // Measured with room for the verdict and the tally to come, so that they do not
            // push the panel past where it was placed.
            const int lines = m_panel->fontMetrics().lineSpacing();
            m_panel->verdict->setMinimumHeight(2 * lines);
            m_panel->tally->setMinimumHeight(2 * lines);
            m_panel->adjustSize();
            placePanelBy(*m_panel, *m_panel->parentWidget()->window());
            m_placed = true;
        }
        m_panel->show();
    }
    // Practice mode is set on every call, whether or not the panel was already visible.
    m_model.setPractising(true);
    m_panel->raise();
    m_panel->activateWindow();
    m_panel->answer->setFocus();
}

std::vector<calc::PracticeKind> PracticeController::tickedKinds() const
{
    // A kind is kept only if it is both ticked and offered by the current rule.
    const auto isOffered = [this](calc::PracticeKind kind) { return offered(kind); };
    std::vector<calc::PracticeKind> kinds;
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i)
        if (m_panel->kinds[i]->isChecked() && offered(calc::kAllPracticeKinds[i]))
            kinds.push_back(calc::kAllPracticeKinds[i]);
    // With nothing ticked, a described rule falls back to every offered kind. Without a
    // description the empty list is passed on as it is.
    if (kinds.empty() && m_model.described())
        std::copy_if(calc::kAllPracticeKinds.begin(), calc::kAllPracticeKinds.end(), std::back_inserter(kinds), isOffered);
    return kinds;  // none ticked: every kind
}

void PracticeController::newProblem()
{
    // Index 1 means three figures and any other index two, including -1 with no selection.
    const auto difficulty = m_panel->difficulty->currentIndex() == 1 ? calc::Difficulty::ThreeFigures
                                                                     : calc::Difficulty::TwoFigures;
    // The drill's own tally decides, through calc::drillScalesFor, which drill scales the problem
    // may use.
    const auto drills = m_tally[static_cast<std::size_t>(calc::PracticeKind::ReadScale)];
    m_problem = calc::generateProblem(m_random, tickedKinds(), difficulty, calc::drillScalesFor(drills), m_model.description());
    // The state of each problem starts over: not counted, not shown, no verdict, so showVerdict
    // below blanks the verdict line.
    m_counted = false;
    m_shown = false;
    m_verdict = {};
    if (isDrill())
        setRuleForDrill();
    // Show how is off for the drill, which is read from the rule as it was set, not worked out.
    m_panel->showHow->setEnabled(!isDrill());
    showProblem();
    m_panel->answer->clear();
    // The keys go to the answer, wherever New problem was asked from.
    m_panel->answer->setFocus();
    showVerdict();
    emit said(m_panel->problem->text());
}

bool PracticeController::isDrill() const { return m_problem.kind == calc::PracticeKind::ReadScale; }

// The hairline where the drill put it, on the face that shows the scale, its reading framed.
void PracticeController::setRuleForDrill()
{
    // kDrillScales is indexed by the problem's drillScale. The rule undo point is recorded before
    // anything changes, so one undo restores the person's own setting. The conversion is cleared
    // and the face set before the positions, and the focus goes last, once the face holding the
    // item is showing.
    const calc::DrillScale& scale = calc::kDrillScales[static_cast<std::size_t>(m_problem.drillScale)];
    m_model.recordRuleUndoPoint();
    m_model.setConversion(0);
    m_model.setFace(scale.face);
    m_model.setPosition(Part::Slide, m_problem.rule.slidePos);
    m_model.setPosition(Part::Cursor, m_problem.rule.cursorPos);
    m_model.setFocusedItem(scale.item);
}

void PracticeController::showProblem()
{
    // A drill names the scale to read; any other kind shows its expression followed by "= ?".
    setReadableText(m_panel->problem, isDrill() ? tr("Read %1 under the hairline").arg(m_problem.shown)
                                                : tr("%1 = ?").arg(m_problem.shown));
}

void PracticeController::answer()
{
    const QString text = m_panel->answer->text();
    const calc::TypedNumber typed = calc::readAnswer(text);
    // Text that is not a number, or is unclear, gets a verdict without touching the tally, and
    // m_counted stays false, so a later real number still counts as the first answer.
    if (typed.kind != calc::TypedNumber::Kind::Number) {
        const bool ambiguous = typed.kind == calc::TypedNumber::Kind::Ambiguous;
        m_verdict = {.kind = ambiguous ? Verdict::Kind::Ambiguous : Verdict::Kind::NotANumber, .typed = text.trimmed()};
        showVerdict();
        emit said(m_panel->verdict->text());
        return;
    }
    // The tolerance index is clamped into the enum's range, so -1 with no selection becomes the
    // first tolerance.
    const auto tolerance = static_cast<calc::Tolerance>(std::clamp(m_panel->tolerance->currentIndex(), 0, calc::kToleranceCount - 1));
    const calc::Miss miss = calc::missOf(typed.value, m_problem, tolerance);
    // The untrimmed text is stored, so the Enter handler's comparison with the field's current
    // text is exact.
    m_verdict = {.kind = Verdict::Kind::Judged, .typed = text, .miss = miss, .shown = m_shown, .answer = typed.value};
    showVerdict();
    emit said(m_panel->verdict->text());
    // The first answer counts, unless Show how showed the way to it.
    if (m_counted || m_shown)
        return;
    const bool right = miss == calc::Miss::None;
    m_session.count(right);
    // Each problem counts twice: once in the session count and once in its own kind's tally, which
    // persists across runs.
    calc::Tally& kind = m_tally[static_cast<std::size_t>(m_problem.kind)];
    // The number of drill scales is taken before counting. If it grows afterwards, the newly
    // allowed scale is the one at the old count: a rise from 3 to 4 names kDrillScales[3]. The
    // tallies of other kinds are compared too, but only a drill announces it.
    const int scalesBefore = calc::drillScalesFor(kind);
    kind.count(right);
    if (isDrill() && calc::drillScalesFor(kind) > scalesBefore) {
        // Kept in the verdict so that a verdict rebuilt later, after a language change for
        // example, still mentions the new scale.
        m_verdict.newScale = QString::fromLatin1(calc::kDrillScales[static_cast<std::size_t>(scalesBefore)].name);
        showVerdict();
        emit said(tr("From now on the drill asks for %1 too.").arg(m_verdict.newScale));
    }
    // Later tries at the same problem are judged but never counted.
    m_counted = true;
    showTally();
    emit tallyChanged();
}

void PracticeController::showVerdict()
{
    QString text;
    switch (m_verdict.kind) {
    case Verdict::Kind::None: break;
    case Verdict::Kind::NotANumber: text = tr("Type the answer as a number, with its decimal point."); break;
    case Verdict::Kind::Ambiguous: text = Messages::ambiguousNumber(m_verdict.typed); break;
    case Verdict::Kind::Judged: {
        // The exact answer is worded by DemonstrationWords, then %1 gets the problem as shown and
        // %2 that answer.
        const QString exact = DemonstrationWords::number(m_problem.answer);
        switch (m_verdict.miss) {
        case calc::Miss::None: text = tr("Right: %1 = %2"); break;
        case calc::Miss::PointMisplaced:
            text = tr("Not quite, the figures are right but the decimal point is not: %1 = %2");
            break;
        case calc::Miss::Characteristic:
            text = tr("Not quite, the fraction is right but the characteristic is not: %1 = %2");
            break;
        case calc::Miss::Graduation: text = tr("Not quite, about one graduation off: %1 = %2"); break;
        case calc::Miss::OtherScale: text = tr("Not quite, that is what another scale shows there: %1 = %2"); break;
        case calc::Miss::FarOff: text = tr("Not quite, far off: %1 = %2"); break;
        }
        text = text.arg(m_problem.shown, exact);
        // How far off, in the graduations of the scale the answer is read from.
        const double off = calc::graduationsOff(m_verdict.answer, m_problem);
        const double ratio = m_verdict.answer / m_problem.answer;
        // The graduation count is added only for Graduation and FarOff misses. It also needs an
        // offset that is finite and between 0.5 and 1000, and an answer within a factor of two of
        // the right one. Below 10 it keeps one decimal, so 2.46 reads "2.5", and above that none,
        // so 12.4 reads "12".
        if ((m_verdict.miss == calc::Miss::Graduation || m_verdict.miss == calc::Miss::FarOff) && std::isfinite(off) &&
            off > 0.5 && off < 1000 && ratio > 0.5 && ratio < 2)
            text += QStringLiteral(". ") + tr("That is %1 graduations off on %2")
                                                .arg(QString::number(off, 'f', off < 10 ? 1 : 0), calc::answerScale(m_problem));
        // A sentence of its own, ended, so that a screen reader does not run the number into it.
        if (m_verdict.shown)
            text += QStringLiteral(". ") + tr("(Not counted: Show how showed this problem.)");
        else if (m_verdict.miss != calc::Miss::None)
            text += QStringLiteral(". ") + tr("Correct the answer and press Enter to try again.");
        if (!m_verdict.newScale.isEmpty())
            text += QStringLiteral(". ") + tr("From now on the drill asks for %1 too.").arg(m_verdict.newScale);
        break;
    }
    }
    setReadableText(m_panel->verdict, text);
    // A long verdict makes the panel taller rather than squeezing the kinds above it.
    if (m_panel->isVisible() && m_panel->sizeHint().height() > m_panel->height())
        m_panel->resize(m_panel->width(), m_panel->sizeHint().height());
}

void PracticeController::showTally()
{
    QStringList perKind;
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i) {
        // Only kinds tried at least once appear in the all-sessions line, each under its check
        // box's current label.
        if (m_tally[i].tried > 0) {
            // Each kind's count stays on one line: no break inside "1/x" or before its count.
            QString entry = tr("%1 %2/%3").arg(m_panel->kinds[i]->text()).arg(m_tally[i].right).arg(m_tally[i].tried);
            // U+00A0 replaces every space in the entry, including any space in a translated kind
            // name, and U+2060 after each slash keeps the count from breaking there.
            entry.replace(u' ', QChar(0x00A0)).replace(u'/', QStringLiteral("/\u2060"));
            perKind << entry;
        }
    }
    // The session line is always shown; the all-sessions line is added only when some kind has
    // been tried.
    QString text = tr("This session: %1/%2").arg(m_session.right).arg(m_session.tried);
    if (!perKind.isEmpty())
        text += u'\n' + tr("All sessions: %1").arg(perKind.join(QStringLiteral(", ")));
    setReadableText(m_panel->tally, text);
}

void PracticeController::resetTally()
{
    // Both the session count and the stored per-kind tally are emptied, and tallyChanged lets the
    // emptied tally be saved.
    m_session = {};
    m_tally = {};
    showTally();
    emit tallyChanged();
}

void PracticeController::keepIn(Settings& settings) const
{
    // The difficulty and tolerance are read from the boxes the same way newProblem and answer read
    // them, so what is saved matches what is used.
    settings.practiceTally = m_tally;
    settings.practiceDifficulty = m_panel->difficulty->currentIndex() == 1 ? calc::Difficulty::ThreeFigures
                                                                           : calc::Difficulty::TwoFigures;
    settings.practiceTolerance = static_cast<calc::Tolerance>(std::clamp(m_panel->tolerance->currentIndex(), 0, calc::kToleranceCount - 1));
}
