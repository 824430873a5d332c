#include "controllers/demonstration_controller.h"

#include "controllers/demonstration_words.h"
#include "controllers/status_line.h"
#include "ui/panel_placement.h"
#include "ui/readable_label.h"

#include "calc/practice.h"
#include "calc/scale_demonstration.h"
#include "calc/rule_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {
calc::RuleState ruleStateOf(const RuleModel& model)
{
    return {model.slidePosition(), model.cursorPosition(), model.slideRev(), model.sinNum()};
}

int32_t between(int32_t from, int32_t to, double progress)
{
    return from + static_cast<int32_t>(std::lround((static_cast<double>(to) - from) * progress));
}
}  // namespace

DemonstrationController::DemonstrationController(RuleModel& model, StatusLine& status, QWidget* window)
    : m_model(model), m_status(status)
{
    createPanel(window);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &DemonstrationController::frame);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &DemonstrationController::next);
    m_hint.setSingleShot(true);
    m_hint.setInterval(kHintDelayMs);
    connect(&m_hint, &QTimer::timeout, this, &DemonstrationController::hintLearnersMove);
    // A person who takes the rule in hand ends the demonstration there.
    connect(&model, &RuleModel::positionChanged, this, &DemonstrationController::ruleMovedByHand);
    connect(&model, &RuleModel::faceChanged, this, &DemonstrationController::ruleMovedByHand);
    retranslate();
}

DemonstrationController::~DemonstrationController()
{
    // Its hiding is no news to a window that is going away too.
    if (m_panel)
        m_panel->removeEventFilter(this);
    delete m_panel;
}

void DemonstrationController::createPanel(QWidget* window)
{
    m_panel = new QWidget(window, Qt::Tool);
    m_panel->setObjectName(QStringLiteral("showHowPanel"));
    auto* label = new QLabel(m_panel);
    label->setObjectName(QStringLiteral("expressionLabel"));
    m_expression = new QLineEdit(m_panel);
    m_expression->setObjectName(QStringLiteral("expression"));
    label->setBuddy(m_expression);
    m_showButton = new QPushButton(m_panel);
    m_sentence = new QLabel(m_panel);
    m_sentence->setObjectName(QStringLiteral("sentence"));
    m_sentence->setWordWrap(true);
    m_sentence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_sentence->setMinimumHeight(m_sentence->fontMetrics().lineSpacing() * 2);
    m_reason = new QLabel(m_panel);
    m_reason->setObjectName(QStringLiteral("reason"));
    m_reason->setWordWrap(true);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_reason->setMinimumHeight(m_reason->fontMetrics().lineSpacing() * 2);
    QFont why = m_reason->font();
    why.setItalic(true);
    m_reason->setFont(why);
    m_steps = new QListWidget(m_panel);
    m_steps->setObjectName(QStringLiteral("steps"));
    m_steps->setWordWrap(true);
    m_steps->setSelectionMode(QAbstractItemView::NoSelection);
    m_back = new QPushButton(m_panel);
    m_next = new QPushButton(m_panel);
    m_play = new QPushButton(m_panel);
    m_yourTurn = new QCheckBox(m_panel);
    m_yourTurn->setObjectName(QStringLiteral("yourTurn"));
    m_doIt = new QPushButton(m_panel);
    m_doIt->setObjectName(QStringLiteral("doIt"));
    m_feedback = new QLabel(m_panel);
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_feedback->setWordWrap(true);
    m_feedback->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Enter presses the focused button, as Space does.
    for (QPushButton* button : {m_showButton, m_back, m_next, m_play, m_doIt})
        button->setAutoDefault(true);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(m_expression, 1);
    field->addWidget(m_showButton);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_back);
    controls->addWidget(m_next);
    controls->addWidget(m_doIt);
    controls->addStretch(1);
    controls->addWidget(m_yourTurn);
    controls->addWidget(m_play);
    auto* layout = new QVBoxLayout(m_panel);
    layout->addLayout(field);
    layout->addWidget(m_sentence);
    layout->addWidget(m_reason);
    layout->addWidget(m_feedback);
    layout->addWidget(m_steps, 1);
    layout->addLayout(controls);
    m_panel->resize(520, 330);

    // Enter and Show list the steps and play them, as a start with the expression does; in your
    // turn the learner makes the moves.
    const auto showAndPlayTyped = [this] {
        show();
        if (!m_plan.steps.empty() && !isYourTurn())
            play();
    };
    connect(m_expression, &QLineEdit::returnPressed, this, showAndPlayTyped);
    connect(m_showButton, &QPushButton::clicked, this, showAndPlayTyped);
    connect(m_back, &QPushButton::clicked, this, &DemonstrationController::back);
    connect(m_next, &QPushButton::clicked, this, &DemonstrationController::next);
    connect(m_play, &QPushButton::clicked, this, [this] { m_running ? stop() : play(); });
    connect(m_doIt, &QPushButton::clicked, this, &DemonstrationController::doItForMe);
    connect(m_yourTurn, &QCheckBox::toggled, this, [this](bool on) {
        stop();
        if (!on && m_waiting) {
            m_waiting = false;
            m_hint.stop();
            tell(Feedback::None);
        }
        updateButtons();
        updateGuidedTurn();
    });
    connect(m_steps, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        stop();
        go(m_steps->row(item), false);
    });
    // Escape stops a running demonstration through the window's action, which a tool window
    // shares; otherwise it reaches the panel and closes it.
    m_panel->installEventFilter(this);
    updateButtons();
}

bool DemonstrationController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_running) {
        m_panel->hide();
        return true;
    }
    // Closed, it coaches no more: the learner's moves are their own again. Shown again, the
    // learner's turn at the step it stood at goes on. A window minimised hides it only for the
    // while.
    if (watched == m_panel && event->type() == QEvent::Hide && !event->spontaneous()) {
        stop();
        m_waiting = false;
        m_hint.stop();
        tell(Feedback::None);
        updateButtons();
        updateGuidedTurn();
        emit closed();
    }
    if (watched == m_panel && event->type() == QEvent::Show && !event->spontaneous() && isYourTurn() &&
        m_current >= 0 && m_current < static_cast<int>(m_plan.steps.size())) {
        updateGuidedTurn();
        go(m_current, true);
    }
    return QObject::eventFilter(watched, event);
}

void DemonstrationController::setTiming(int moveMs, int pauseMs)
{
    m_moveMs = std::max(0, moveMs);
    m_pauseMs = std::max(0, pauseMs);
}

QString DemonstrationController::sentence() const { return m_sentence->text(); }

void DemonstrationController::open()
{
    placePanel();
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
    m_expression->setFocus();
    m_expression->selectAll();
}

void DemonstrationController::placePanel()
{
    if (m_placed)
        return;
    m_placed = true;
    const QWidget* window = m_panel->parentWidget();
    m_panel->resize(std::max(m_panel->width(), std::min(window->frameGeometry().width(), 640)), m_panel->height());
    placePanelBy(*m_panel, *window);
}

void DemonstrationController::showAndPlay(const QString& expression)
{
    open();
    m_expression->setText(expression);
    show();
    if (!m_plan.steps.empty() && !isYourTurn())
        play();
}

void DemonstrationController::show()
{
    stop();
    const calc::RuleDescription* rule = m_model.description();
    m_plan = rule ? calc::planOnRule(m_expression->text(), *rule, ruleStateOf(m_model), m_model.ruleFace())
                  : calc::planDemonstration(m_expression->text(), ruleStateOf(m_model));
    m_planned = true;
    m_current = -1;
    m_interrupted = false;
    m_states.clear();
    m_steps->clear();
    m_waiting = false;
    m_goOnAfterMove = false;
    m_hint.stop();
    tell(Feedback::None);
    setReadableText(m_reason, {});
    if (m_plan.refusal != calc::Refusal::None) {
        updateGuidedTurn();
        say(DemonstrationWords::refusal(m_plan.refusal));
        updateButtons();
        return;
    }
    if (!placeOnDescribedRule()) {
        m_plan.steps.clear();
        updateGuidedTurn();
        say(DemonstrationWords::notOnThisRule());
        updateButtons();
        return;
    }
    // The steps read the scales as they are, without a conversion.
    m_model.setConversion(0);
    calc::RuleState state = ruleStateOf(m_model);
    for (size_t i = 0; i < m_plan.steps.size(); ++i) {
        const calc::DemonstrationStep& step = m_plan.steps[i];
        state = calc::afterStep(state, step);
        m_states.push_back(state);
        QString text = DemonstrationWords::step(step, m_plan.expression);
        // On a described rule a step whose scale is on the other face turns the rule over first.
        if (!m_ruleFaces.empty() && m_ruleFaces[i] != (i == 0 ? m_model.ruleFace() : m_ruleFaces[i - 1]))
            text = DemonstrationWords::turnRuleTo(QString::fromStdString(
                       m_model.description()->faces[static_cast<size_t>(m_ruleFaces[i])].name)) +
                   u' ' + text;
        m_steps->addItem(text);
    }
    m_model.recordRuleUndoPoint();
    updateGuidedTurn();
    go(0, isYourTurn());
    // The estimate stands; the keys go on to the next step.
    if (m_panel->isAncestorOf(QApplication::focusWidget()))
        m_next->setFocus();
}

void DemonstrationController::next()
{
    if (m_plan.steps.empty())
        return;
    if (m_waiting)
        return;  // the learner's move, or Do It for Me
    if (m_interrupted) {
        go(m_current, false);  // the stopped move goes on to its end
        return;
    }
    if (m_current + 1 < static_cast<int>(m_plan.steps.size())) {
        go(m_current + 1, isYourTurn());
        return;
    }
    m_playing = false;
    setRunning(false);
    updateButtons();
}

void DemonstrationController::back()
{
    stop();
    if (m_current > 0)
        go(m_current - 1, false);
}

void DemonstrationController::play()
{
    if (m_plan.steps.empty())
        return;
    m_playing = true;
    setRunning(true);
    // Played to its end, it plays again from the start. The estimate just shown stands its pause
    // like every step, so that it is read (and heard) before the rule moves on.
    if (!m_interrupted && m_current + 1 >= static_cast<int>(m_plan.steps.size())) {
        go(0, false);
    } else if (m_current == 0 && m_plan.steps.front().kind == calc::StepKind::Estimate) {
        m_pause.start(m_pauseMs);
        updateButtons();
    } else {
        next();
    }
}

void DemonstrationController::stop()
{
    m_playing = false;
    m_goOnAfterMove = false;  // a move made for the learner, stopped, goes on only by Next
    m_pause.stop();
    if (m_frames.isActive()) {
        m_frames.stop();
        m_interrupted = true;
    }
    setRunning(false);
    updateButtons();
}

// Takes the rule from where it stands to where step `index` leaves it, or, in your turn, waits
// for the learner to take it there.
void DemonstrationController::go(int index, bool learnerMakesIt)
{
    const calc::DemonstrationStep& step = m_plan.steps[static_cast<size_t>(index)];
    const calc::RuleState& target = m_states[static_cast<size_t>(index)];
    m_current = index;
    m_interrupted = false;
    m_waiting = learnerMakesIt && !reached(target);
    m_hint.stop();
    // The current step in bold; the list's current item only where the keys are in the list: a
    // screen reader reads a list's current item as focused, besides the sentence said for it.
    if (m_steps->hasFocus())
        m_steps->setCurrentRow(index);
    for (int i = 0; i < m_steps->count(); ++i) {
        QFont font = m_steps->font();
        font.setBold(i == index);
        m_steps->item(i)->setFont(font);
    }
    m_focus = step.item;
    m_driving = true;
    if (!m_waiting)
        m_model.setFace(calc::faceOf(target.slideRev));
    focusStepReading();
    m_driving = false;
    // For a screen reader: what went before with the step, why, and whose move it is. Where the
    // keys are in the list of steps, it reads the new current step itself.
    const QString sentence = m_steps->item(index)->text();
    const bool afterRight = std::exchange(m_rightBefore, false);
    showSentence(sentence);
    showReason();
    const QString heard = m_steps->hasFocus() ? QString() : sentence;
    const QString before = afterRight ? feedbackText(Feedback::Right) : QString();
    if (!heard.isEmpty() || !before.isEmpty())
        emit said((before + u' ' + heard).trimmed());
    if (!m_reason->text().isEmpty())
        emit said(m_reason->text());
    if (m_waiting && !afterRight)
        emit said(feedbackText(Feedback::YourMove));
    if (m_waiting) {
        tell(afterRight ? Feedback::Right : Feedback::YourMove);
        // The keys follow to the part the learner is to move, where they were on a bar.
        const bool slideMoves = calc::faceOf(target.slideRev) != m_model.face() || step.part == calc::MovePart::Slide;
        emit learnersPart(slideMoves ? Part::Slide : Part::Cursor);
        // Next is off while the learner moves: keys in the panel go on to Do It for Me.
        const bool keysOnNext = m_panel->focusWidget() == m_next;
        updateButtons();
        QWidget* keys = QApplication::focusWidget();
        if (keysOnNext || (m_panel->isAncestorOf(keys) && keys != m_expression))
            m_doIt->setFocus();
        return;
    }
    tell(Feedback::None);

    m_fromSlide = m_model.slidePosition();
    m_fromCursor = m_model.cursorPosition();
    m_toSlide = target.slidePos;
    m_toCursor = target.cursorPos;
    const bool moves = m_fromSlide != m_toSlide || m_fromCursor != m_toCursor;
    if (!moves || m_moveMs == 0) {
        moveEnded();
        return;
    }
    setRunning(true);
    // A frame for each of the screen's refreshes.
    const QScreen* screen = m_panel->parentWidget()->screen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    m_frames.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
    m_clock.start();
    m_frames.start();
    updateButtons();
}

void DemonstrationController::frame()
{
    const double progress = std::min(1.0, static_cast<double>(m_clock.elapsed()) / m_moveMs);
    if (progress >= 1.0) {
        m_frames.stop();
        moveEnded();
        return;
    }
    moveFrame(progress);
}

void DemonstrationController::moveFrame(double progress)
{
    const double eased = m_easing.valueForProgress(progress);
    m_driving = true;
    m_model.setPosition(Part::Slide, between(m_fromSlide, m_toSlide, eased));
    m_model.setPosition(Part::Cursor, between(m_fromCursor, m_toCursor, eased));
    m_driving = false;
}

void DemonstrationController::moveEnded()
{
    m_driving = true;
    m_model.setPosition(Part::Slide, m_toSlide);
    m_model.setPosition(Part::Cursor, m_toCursor);
    // The slide may have taken an index cell off the face on its way: the step's reading again.
    focusStepReading();
    m_driving = false;
    const bool last = m_current + 1 >= static_cast<int>(m_plan.steps.size());
    if (m_goOnAfterMove) {
        m_goOnAfterMove = false;
        setRunning(false);
        if (!last)
            go(m_current + 1, isYourTurn());
        updateButtons();
        return;
    }
    if (m_playing && !last) {
        m_pause.start(m_pauseMs);
    } else {
        m_playing = false;
        setRunning(false);
    }
    updateButtons();
}

// A plan works on a described rule where each step's reading is on one of its faces and the
// single-sided rule's slide stays on its front: the face for each step, the one in view while it
// serves. False where the plan cannot be shown on the rule.
bool DemonstrationController::placeOnDescribedRule()
{
    m_ruleFaces.clear();
    const calc::RuleDescription* rule = m_model.description();
    if (!rule)
        return true;
    // A plan on the rule's own scales knows its faces.
    if (!m_plan.steps.empty() && m_plan.steps.front().ruleFace >= 0) {
        for (const calc::DemonstrationStep& step : m_plan.steps)
            m_ruleFaces.push_back(step.ruleFace);
        return true;
    }
    // The plan's words name C and D and read their neighbours: a rule file's scales of those
    // names must be the standard ones, C on the slide and D on the stock.
    const auto standard = [rule](const std::string& name) {
        const calc::Scale* scale = rule->scale(name);
        const calc::Scale* known = calc::standardScale(name);
        if (!scale || !known || scale->function != known->function || scale->shift != known->shift ||
            scale->first != known->first || scale->last != known->last)
            return false;
        for (const calc::RuleFace& f : rule->faces)
            for (const calc::Row& row : f.rows)
                if (row.scale == name && (row.part == calc::RulePart::Slide) != (name[0] == 'C'))
                    return false;
        return true;
    };
    if (!standard("C") || !standard("D"))
        return false;
    int face = m_model.ruleFace();
    for (const calc::DemonstrationStep& step : m_plan.steps) {
        if (!standard(calc::scaleOf(step.item, step.face)))
            return false;
        if (step.face != Face::Front || step.kind == calc::StepKind::TurnSlide)
            return false;
        const std::string scale = calc::scaleOf(step.item, step.face);
        const auto place = calc::columnOf(step.item);
        // A step that sets the slide names C, its index or a value on it: C must be in view too.
        const bool namesC = step.kind == calc::StepKind::IndexOver || step.kind == calc::StepKind::SlideHome ||
                            step.kind == calc::StepKind::SlideUnderHairline;
        const auto fits = [&](int f) {
            return f >= 0 && calc::faceHolding(*rule, scale, place, f) == f &&
                   (!namesC || calc::faceHolding(*rule, "C", calc::ReadingPlace::Hairline, f) == f);
        };
        if (!fits(face)) {
            face = -1;
            for (int f = 0; f < static_cast<int>(rule->faces.size()) && face < 0; ++f)
                if (fits(f))
                    face = f;
        }
        if (face < 0)
            return false;
        m_ruleFaces.push_back(face);
    }
    return true;
}

// The step's reading focused; on a described rule, on the face the step works on.
void DemonstrationController::focusStepReading()
{
    m_model.setFocusedItem(m_focus);
    if (m_ruleFaces.empty() || m_current < 0)
        return;
    const calc::DemonstrationStep& step = m_plan.steps[static_cast<size_t>(m_current)];
    m_model.setRuleFace(m_ruleFaces[static_cast<size_t>(m_current)]);
    if (step.kind == calc::StepKind::Estimate)
        return;  // names a scale, reads none
    if (!step.scale.empty())
        m_model.focusReading(step.scale, step.place);
    else
        m_model.focusReading(calc::scaleOf(step.item, step.face), calc::columnOf(step.item));
}

// Under the step, and for a screen reader after it.
void DemonstrationController::showReason()
{
    const QString why = m_current >= 0 ? DemonstrationWords::reason(m_plan, static_cast<std::size_t>(m_current)) : QString();
    setReadableText(m_reason, why);
}

void DemonstrationController::showSentence(const QString& sentence)
{
    setReadableText(m_sentence, sentence);
    m_status.showMessage(sentence);
}

void DemonstrationController::say(const QString& sentence)
{
    showSentence(sentence);
    emit said(sentence);
}

bool DemonstrationController::isYourTurn() const { return m_yourTurn->isChecked(); }

// The learner works the rule while the panel shows a plan in your turn.
void DemonstrationController::updateGuidedTurn()
{
    m_model.setGuidedTurn(isYourTurn() && m_panel->isVisible() && !m_plan.steps.empty());
}

void DemonstrationController::setYourTurn(bool on) { m_yourTurn->setChecked(on); }

QString DemonstrationController::feedback() const { return m_feedback->text(); }

bool DemonstrationController::reached(const calc::RuleState& target) const
{
    return m_model.face() == calc::faceOf(target.slideRev) &&
           std::abs(m_model.slidePosition() - target.slidePos) <= calc::settingTolerance(calc::slideOffset(target.slidePos)) &&
           std::abs(m_model.cursorPosition() - target.cursorPos) <= calc::settingTolerance(target.cursorPos);
}

void DemonstrationController::doItForMe()
{
    if (!m_waiting)
        return;
    m_goOnAfterMove = true;
    go(m_current, false);
}

void DemonstrationController::checkLearnersMove()
{
    const calc::RuleState& target = m_states[static_cast<size_t>(m_current)];
    if (!reached(target)) {
        m_hint.start();
        return;
    }
    // Made within half a graduation: set exactly, so that the steps after it read true.
    m_waiting = false;
    m_hint.stop();
    m_driving = true;
    m_model.setPosition(Part::Slide, target.slidePos);
    m_model.setPosition(Part::Cursor, target.cursorPos);
    focusStepReading();
    m_driving = false;
    tell(Feedback::Right);
    if (m_current + 1 < static_cast<int>(m_plan.steps.size())) {
        m_rightBefore = true;
        go(m_current + 1, true);
    } else {
        emit said(feedbackText(Feedback::Right));
    }
    updateButtons();
}

// After a pause in the learner's moves: which part to move which way, a little or well.
void DemonstrationController::hintLearnersMove()
{
    if (!m_waiting)
        return;
    const calc::RuleState& target = m_states[static_cast<size_t>(m_current)];
    Feedback hint = Feedback::None;
    const auto offBy = [](int32_t now, int32_t wanted, int32_t tolerance) {
        return std::abs(now - wanted) > tolerance ? now - wanted : 0;
    };
    const int32_t slideTolerance = calc::settingTolerance(calc::slideOffset(target.slidePos));
    const int32_t cursorTolerance = calc::settingTolerance(target.cursorPos);
    const int32_t slideOff = offBy(m_model.slidePosition(), target.slidePos, slideTolerance);
    const int32_t cursorOff = offBy(m_model.cursorPosition(), target.cursorPos, cursorTolerance);
    // Well off: more than three graduations, a graduation being two tolerances.
    if (m_model.face() != calc::faceOf(target.slideRev))
        hint = Feedback::Turn;
    else if (slideOff != 0 && (cursorOff == 0 || m_plan.steps[static_cast<size_t>(m_current)].part == calc::MovePart::Slide)) {
        // A smaller SlidePos takes the slide to the right.
        const bool far = std::abs(slideOff) > 6 * slideTolerance;
        hint = slideOff > 0 ? (far ? Feedback::SlideFarRight : Feedback::SlideRight)
                            : (far ? Feedback::SlideFarLeft : Feedback::SlideLeft);
    } else if (cursorOff != 0) {
        const bool far = std::abs(cursorOff) > 6 * cursorTolerance;
        hint = cursorOff < 0 ? (far ? Feedback::CursorFarRight : Feedback::CursorRight)
                             : (far ? Feedback::CursorFarLeft : Feedback::CursorLeft);
    }
    if (hint == Feedback::None)
        return;
    tell(hint);
    emit said(feedbackText(hint));
}

QString DemonstrationController::feedbackText(Feedback feedback) const
{
    switch (feedback) {
    case Feedback::None: return {};
    case Feedback::YourMove:
        return tr("Your turn: make this move on the rule, with the bars, the keys, the mouse or the edit box. "
                  "Do It for Me makes it for you.");
    case Feedback::Right: return tr("Right.");
    case Feedback::Turn: return tr("Not yet: the slide shows another face. Turn it as the step says.");
    case Feedback::SlideLeft: return tr("Not yet: move the slide a little to the left.");
    case Feedback::SlideFarLeft: return tr("Not yet: move the slide well to the left.");
    case Feedback::SlideRight: return tr("Not yet: move the slide a little to the right.");
    case Feedback::SlideFarRight: return tr("Not yet: move the slide well to the right.");
    case Feedback::CursorLeft: return tr("Not yet: move the hairline a little to the left.");
    case Feedback::CursorFarLeft: return tr("Not yet: move the hairline well to the left.");
    case Feedback::CursorRight: return tr("Not yet: move the hairline a little to the right.");
    case Feedback::CursorFarRight: return tr("Not yet: move the hairline well to the right.");
    }
    return {};
}

// Shown under the step; the caller says it, so that one notification carries what belongs together.
void DemonstrationController::tell(Feedback feedback)
{
    m_told = feedback;
    setReadableText(m_feedback, feedbackText(feedback));
}

void DemonstrationController::ruleMovedByHand()
{
    if (m_driving)
        return;
    if (m_waiting)
        checkLearnersMove();
    else if (m_running)
        stop();
}

void DemonstrationController::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void DemonstrationController::updateButtons()
{
    const int count = static_cast<int>(m_plan.steps.size());
    m_back->setEnabled(m_current > 0);
    m_next->setEnabled(count > 0 && !m_waiting && (m_interrupted || m_current + 1 < count));
    m_play->setEnabled(count > 0 && !isYourTurn());
    m_doIt->setVisible(isYourTurn());
    // Enabled through a move made for the learner, so that the keys stay on it for the next.
    const bool doItHadKeys = m_doIt->hasFocus();
    m_doIt->setEnabled(m_waiting || (m_goOnAfterMove && m_frames.isActive()));
    if (doItHadKeys && !m_doIt->isEnabled())
        (m_next->isEnabled() ? m_next : m_back)->setFocus();
    m_play->setText(m_running ? tr("&Stop") : tr("&Play"));
}

void DemonstrationController::retranslate()
{
    m_panel->setWindowTitle(tr("Show how"));
    if (auto* label = m_panel->findChild<QLabel*>(QStringLiteral("expressionLabel")))
        label->setText(tr("&Expression:"));
    m_expression->setAccessibleName(tr("Expression"));
    m_expression->setPlaceholderText(tr("for example 2.5 × 3.2"));
    m_showButton->setText(tr("Sho&w"));
    m_sentence->setAccessibleName(tr("Step"));
    m_reason->setAccessibleName(tr("Why"));
    m_steps->setAccessibleName(tr("Steps"));
    m_back->setText(tr("&Back"));
    m_next->setText(tr("&Next"));
    m_yourTurn->setText(tr("&Your turn"));
    m_yourTurn->setToolTip(tr("Make each move yourself; the panel says when it is right or what to adjust"));
    m_doIt->setText(tr("Do It &for Me"));
    m_doIt->setToolTip(tr("Makes the move you are asked for, and goes on to the next"));
    m_expression->setToolTip(tr("A calculation to be shown on the rule: 2.5*3.2, 8.4/2.1, sqrt(45), cbrt(270), 1/7, sin 35, log 200"));
    m_showButton->setToolTip(tr("Lists the steps of the calculation and makes them on the rule"));
    m_steps->setToolTip(tr("The steps; Enter on one takes the rule to it"));
    m_back->setToolTip(tr("Takes the rule back to the step before"));
    m_next->setToolTip(tr("Goes on to the next step"));
    m_play->setToolTip(tr("Makes the steps one after another, with a pause on each"));
    m_feedback->setAccessibleName(tr("Your move"));
    setReadableText(m_feedback, feedbackText(m_told));
    updateButtons();
    if (!m_planned)
        return;
    for (int i = 0; i < m_steps->count(); ++i)
        m_steps->item(i)->setText(DemonstrationWords::step(m_plan.steps[static_cast<size_t>(i)], m_plan.expression));
    setReadableText(m_sentence, m_plan.refusal != calc::Refusal::None ? DemonstrationWords::refusal(m_plan.refusal)
                        : m_current >= 0                     ? m_steps->item(m_current)->text()
                                                             : QString());
    setReadableText(m_reason, m_current >= 0 && m_plan.refusal == calc::Refusal::None
                                  ? DemonstrationWords::reason(m_plan, static_cast<std::size_t>(m_current))
                                  : QString());
}
