#include "controllers/demonstration_controller.h"

#include "controllers/demonstration_words.h"
#include "controllers/status_line.h"
#include "ui/panel_placement.h"
#include "ui/readable_label.h"

#include <QApplication>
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
    // A person who takes the rule in hand ends the demonstration there.
    connect(&model, &RuleModel::positionChanged, this, &DemonstrationController::ruleMovedByHand);
    connect(&model, &RuleModel::faceChanged, this, &DemonstrationController::ruleMovedByHand);
    retranslate();
}

DemonstrationController::~DemonstrationController() { delete m_panel; }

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
    m_back = new QPushButton(m_panel);
    m_next = new QPushButton(m_panel);
    m_play = new QPushButton(m_panel);
    // Enter presses the focused button, as Space does.
    for (QPushButton* button : {m_showButton, m_back, m_next, m_play})
        button->setAutoDefault(true);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(m_expression, 1);
    field->addWidget(m_showButton);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_back);
    controls->addWidget(m_next);
    controls->addStretch(1);
    controls->addWidget(m_play);
    auto* layout = new QVBoxLayout(m_panel);
    layout->addLayout(field);
    layout->addWidget(m_sentence);
    layout->addWidget(m_reason);
    layout->addWidget(m_steps, 1);
    layout->addLayout(controls);
    m_panel->resize(520, 300);

    // Enter and Show list the steps and play them, as a start with the expression does.
    const auto showAndPlayTyped = [this] {
        show();
        if (!m_plan.steps.empty())
            play();
    };
    connect(m_expression, &QLineEdit::returnPressed, this, showAndPlayTyped);
    connect(m_showButton, &QPushButton::clicked, this, showAndPlayTyped);
    connect(m_back, &QPushButton::clicked, this, &DemonstrationController::back);
    connect(m_next, &QPushButton::clicked, this, &DemonstrationController::next);
    connect(m_play, &QPushButton::clicked, this, [this] { m_running ? stop() : play(); });
    connect(m_steps, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        stop();
        go(m_steps->row(item));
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
    if (!m_plan.steps.empty())
        play();
}

void DemonstrationController::show()
{
    stop();
    m_plan = calc::planDemonstration(m_expression->text(), ruleStateOf(m_model));
    m_planned = true;
    m_current = -1;
    m_interrupted = false;
    m_states.clear();
    m_steps->clear();
    setReadableText(m_reason, {});
    if (m_plan.refusal != calc::Refusal::None) {
        say(DemonstrationWords::refusal(m_plan.refusal));
        updateButtons();
        return;
    }
    // The steps read the scales as they are, without a conversion.
    m_model.setConversion(0);
    calc::RuleState state = ruleStateOf(m_model);
    for (const calc::DemonstrationStep& step : m_plan.steps) {
        state = calc::afterStep(state, step);
        m_states.push_back(state);
        m_steps->addItem(DemonstrationWords::step(step, m_plan.expression));
    }
    m_model.recordRuleUndoPoint();
    go(0);
    // The estimate stands; the keys go on to the next step.
    if (m_panel->isAncestorOf(QApplication::focusWidget()))
        m_next->setFocus();
}

void DemonstrationController::next()
{
    if (m_plan.steps.empty())
        return;
    if (m_interrupted) {
        go(m_current);  // the stopped move goes on to its end
        return;
    }
    if (m_current + 1 < static_cast<int>(m_plan.steps.size())) {
        go(m_current + 1);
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
        go(m_current - 1);
}

void DemonstrationController::play()
{
    if (m_plan.steps.empty())
        return;
    m_playing = true;
    setRunning(true);
    // Played to its end, it plays again from the start.
    if (!m_interrupted && m_current + 1 >= static_cast<int>(m_plan.steps.size()))
        go(0);
    else
        next();
}

void DemonstrationController::stop()
{
    m_playing = false;
    m_pause.stop();
    if (m_frames.isActive()) {
        m_frames.stop();
        m_interrupted = true;
    }
    setRunning(false);
    updateButtons();
}

// Takes the rule from where it stands to where step `index` leaves it.
void DemonstrationController::go(int index)
{
    const calc::DemonstrationStep& step = m_plan.steps[static_cast<size_t>(index)];
    const calc::RuleState& target = m_states[static_cast<size_t>(index)];
    m_current = index;
    m_interrupted = false;
    m_steps->setCurrentRow(index);
    m_focus = step.item;
    m_driving = true;
    m_model.setFace(calc::faceOf(target.slideRev));
    m_model.setFocusedItem(m_focus);
    m_driving = false;
    say(m_steps->item(index)->text());
    showReason();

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
    m_model.setFocusedItem(m_focus);
    m_driving = false;
    const bool last = m_current + 1 >= static_cast<int>(m_plan.steps.size());
    if (m_playing && !last) {
        m_pause.start(m_pauseMs);
    } else {
        m_playing = false;
        setRunning(false);
    }
    updateButtons();
}

// Under the step, and for a screen reader after it.
void DemonstrationController::showReason()
{
    const QString why = m_current >= 0 ? DemonstrationWords::reason(m_plan, static_cast<std::size_t>(m_current)) : QString();
    setReadableText(m_reason, why);
    if (!why.isEmpty())
        emit said(why);
}

void DemonstrationController::say(const QString& sentence)
{
    setReadableText(m_sentence, sentence);
    m_status.showMessage(sentence);
    emit said(sentence);
}

void DemonstrationController::ruleMovedByHand()
{
    if (!m_driving && m_running)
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
    m_next->setEnabled(count > 0 && (m_interrupted || m_current + 1 < count));
    m_play->setEnabled(count > 0);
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
