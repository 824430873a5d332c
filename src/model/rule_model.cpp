/*
 * Holds the rule's settings (slide and cursor positions, face, numbering, conversion, focus,
 * memories and chosen rule) and keeps the derived readings in step with them. Each setter first
 * normalises its input and returns early when nothing would change. It then recomputes the
 * readings through updateReadings and emits the signals for what changed. Two kinds of rule share
 * this state: the single-sided rule is read through item numbers and m_readings, and a described
 * rule through m_scaleReadings and the focused scale index. The undo keeps one step, either one
 * part's position or the whole rule.
 */
#include "model/rule_model.h"

#include "calc/items.h"

#include <algorithm>
#include <cmath>

namespace {
// The clamp happens in 64 bits before narrowing, so an out-of-range position stops at the calc
// limits instead of wrapping.
int32_t limited(int64_t position) { return static_cast<int32_t>(std::clamp<int64_t>(position, calc::kPositionMin, calc::kPositionMax)); }
// Any face other than Back or EndForEnd becomes Front.
Face validFace(Face face) { return face == Face::Back || face == Face::EndForEnd ? face : Face::Front; }
}  // namespace

// Readings are computed at construction, so the getters have values before any restore.
RuleModel::RuleModel(QObject* parent) : QObject(parent) { updateReadings(); }

void RuleModel::restore(const RuleSettings& state)
{
    m_state = state;
    m_state.slidePosition = limited(state.slidePosition);
    m_state.cursorPosition = limited(state.cursorPosition);
    m_state.face = validFace(state.face);
    for (SlideMemory& memory : m_state.memories) {
        memory.position = limited(memory.position);
        memory.face = validFace(memory.face);
    }
    // The state keeps the mode's unit rather than the raw code it was given.
    m_conversion = calc::conversionMode(state.conversion);
    m_state.conversion = m_conversion.unit;
    if (!calc::isItem(m_state.focusedItem))
        m_state.focusedItem = calc::kHairlineD;
    if (state.conversion != 0)
        m_state.focusedItem = calc::kSlideRow6;  // a conversion, even one this version does not know, focuses C
    // Any earlier undo point refers to the state being replaced, so it is dropped.
    m_undoPart = -1;
    // adoptRule must run before updateReadings, because readings need m_description and a ruleFace
    // in range.
    adoptRule();
    followSlide();
    updateReadings();
    // focusScale emits nothing, so focusChanged follows with the others below.
    focusScale("D", calc::ReadingPlace::Hairline);
    emit ruleChanged();
    emit faceChanged();
    emit positionChanged(Part::Slide);
    emit positionChanged(Part::Cursor);
    emit conversionChanged();
    emit focusChanged();
    emit undoChanged();
    // Memory slots are numbered from 1.
    for (int slot = 1; slot <= kMemorySlots; ++slot)
        emit memoryChanged(slot);
    emit readingsChanged();
}

int32_t RuleModel::position(Part part) const
{
    return part == Part::Slide ? m_state.slidePosition : m_state.cursorPosition;
}

const SlideMemory& RuleModel::memory(int slot) const
{
    // A slot of 0 or less reads slot 1, and one past kMemorySlots reads the last slot.
    return m_state.memories.at(static_cast<size_t>(std::clamp(slot, 1, kMemorySlots) - 1));
}

double RuleModel::focusedReading() const
{
    if (described()) {
        const calc::ScaleReading* reading = focusedScaleReading();
        // A reading that is missing or not finite counts as kNoValue.
        return reading && std::isfinite(reading->value) ? reading->value : calc::kNoValue;
    }
    // For the single-sided rule the answer is the value in the focused item's cell.
    return calc::isItem(m_state.focusedItem) ? m_readings[m_state.focusedItem] : calc::kNoValue;
}

bool RuleModel::focusedHasReading() const { return focusedReading() != calc::kNoValue; }

bool RuleModel::slideEligible() const
{
    if (described())
        return focusedHasReading() && calc::readingMovesWith(*focusedScaleReading(), Part::Slide);
    return calc::isSlideEligible(m_state.focusedItem, focusedReading());
}

bool RuleModel::cursorEligible() const
{
    if (described())
        return focusedHasReading() && calc::readingMovesWith(*focusedScaleReading(), Part::Cursor);
    return calc::isCursorEligible(m_state.focusedItem, focusedReading());
}

const calc::RuleFace* RuleModel::faceInView() const
{
    // at() throws if ruleFace is out of range; adoptRule and setRuleFace keep it within the faces.
    return m_description ? &m_description->faces.at(static_cast<size_t>(m_state.ruleFace)) : nullptr;
}

const calc::ScaleReading* RuleModel::focusedScaleReading() const
{
    // An index of -1, set when no reading matched, gives null here.
    return m_focusedScale >= 0 && m_focusedScale < static_cast<int>(m_scaleReadings.size())
               ? &m_scaleReadings[static_cast<size_t>(m_focusedScale)]
               : nullptr;
}

QString RuleModel::focusedText() const
{
    const calc::ScaleReading* reading = focusedScaleReading();
    return reading ? calc::readingText(*reading) : QString();
}

QString RuleModel::focusedCopyText() const
{
    const calc::ScaleReading* reading = focusedScaleReading();
    return reading ? calc::readingCopyText(*reading) : QString();
}

calc::MoveResult RuleModel::planMove(double value, Part part, bool apply) const
{
    if (described()) {
        const calc::ScaleReading* reading = focusedScaleReading();
        // Without a focused reading the answer is CannotMove, with a status line written.
        calc::MoveResult none;
        none.target = part;
        none.error = calc::MoveError::CannotMove;
        none.writesStatus = true;
        return reading ? calc::planReadingMove(*reading, value, part, m_state.slidePosition, m_state.cursorPosition, apply)
                       : none;
    }
    calc::MoveRequest request;
    request.value = value;
    request.target = part;
    request.apply = apply;
    // The single-sided rule moves by item: the request carries the focus, slideRev(), sinNum() and
    // both positions.
    request.focusedItem = static_cast<int16_t>(m_state.focusedItem);
    request.slideRev = slideRev();
    request.sinNum = sinNum();
    request.slidePos = m_state.slidePosition;
    request.cursorPos = m_state.cursorPosition;
    return calc::moveToValue(request);
}

void RuleModel::setPosition(Part part, int32_t position)
{
    int32_t& stored = part == Part::Slide ? m_state.slidePosition : m_state.cursorPosition;
    // The clamp comes before the comparison, so a request past the limit that lands on the stored
    // limit emits nothing.
    position = limited(position);
    if (stored == position)
        return;
    stored = position;
    // Moving the slide can take an index cell off the face, so the focus follows before the
    // readings are rebuilt.
    if (part == Part::Slide)
        followSlide();
    updateReadings();
    emit positionChanged(part);
    emit readingsChanged();
}

// An index cell the slide has taken off the face hands the focus to the other index's cell.
void RuleModel::followSlide()
{
    const int followed = calc::focusAfterFollow(m_state.slidePosition, m_state.focusedItem);
    if (followed == m_state.focusedItem)
        return;
    m_state.focusedItem = followed;
    emit focusChanged();
}

void RuleModel::setConversion(int code)
{
    const calc::ConversionMode mode = calc::conversionMode(code);
    // A non-zero unit moves the focus to kSlideRow6 even when the mode is unchanged, in which case
    // only focusChanged is emitted.
    if (mode.unit != 0 && m_state.focusedItem != calc::kSlideRow6) {
        m_state.focusedItem = calc::kSlideRow6;  // C under the hairline
        emit focusChanged();
    }
    if (mode == m_conversion)
        return;
    m_conversion = mode;
    m_state.conversion = mode.unit;
    updateReadings();
    emit conversionChanged();
    emit readingsChanged();
}

void RuleModel::setFace(Face face)
{
    face = validFace(face);
    if (face == m_state.face)
        return;
    m_state.face = face;
    updateReadings();
    emit faceChanged();
    emit readingsChanged();
}

void RuleModel::setNumbering(AngleNumbering numbering)
{
    if (numbering == m_state.numbering)
        return;
    m_state.numbering = numbering;
    updateReadings();
    emit faceChanged();
    emit readingsChanged();
}

// A conversion shows readings in some cells only; the others never take the focus.
void RuleModel::setFocusedItem(int item)
{
    // The item is first mapped past an index cell that the slide has taken off. It is then refused
    // if it is not an item, if the conversion hides it, or if it is already focused.
    item = calc::focusAfterFollow(m_state.slidePosition, item);
    if (!calc::isItem(item) || !calc::conversionShowsItem(m_state.conversion, item) || item == m_state.focusedItem)
        return;
    m_state.focusedItem = item;
    emit focusChanged();
}

void RuleModel::adoptRule()
{
    // A rule file that was not read (gone or broken since) leaves the single-sided rule.
    if (m_state.rule == calc::RuleKind::File && !m_fileRule)
        m_state.rule = calc::RuleKind::SingleSided;
    // Any rule other than File drops the file path.
    if (m_state.rule != calc::RuleKind::File)
        m_state.ruleFile.clear();
    m_description = m_state.rule == calc::RuleKind::File ? m_fileRule.get() : calc::describedRule(m_state.rule);
    // With no description there is one face, so ruleFace falls back to 0.
    const int faces = m_description ? static_cast<int>(m_description->faces.size()) : 1;
    if (m_state.ruleFace < 0 || m_state.ruleFace >= faces)
        m_state.ruleFace = 0;
}

void RuleModel::provideRuleFile(const QString& path, std::shared_ptr<const calc::RuleDescription> rule)
{
    // This stores the file's rule and path without switching to it or emitting; adoptRule uses
    // them when restore or setRule calls it.
    m_fileRule = std::move(rule);
    m_state.ruleFile = path;
}

void RuleModel::setRuleFile(const QString& path, std::shared_ptr<const calc::RuleDescription> rule)
{
    if (!rule)
        return;
    m_fileRule = std::move(rule);
    // setRule returns early when the kind is unchanged. Marking the state single-sided first makes
    // File a change, so a second file replaces the first.
    m_state.rule = calc::RuleKind::SingleSided;  // so that the file's rule is taken anew
    setRule(calc::RuleKind::File);
    m_state.ruleFile = path;
}

void RuleModel::setRule(calc::RuleKind rule)
{
    if (rule == m_state.rule || (rule == calc::RuleKind::File && !m_fileRule))
        return;
    m_state.rule = rule;
    // The face is reset before adoptRule so a new rule always opens on its first face.
    m_state.ruleFace = 0;
    adoptRule();
    updateReadings();
    focusScale("D", calc::ReadingPlace::Hairline);
    // The single-sided rule's face is not composed again: it stays as it was drawn.
    emit ruleChanged();
    emit focusChanged();
    emit readingsChanged();
}

void RuleModel::turnOver()
{
    // With two faces, face 1 turns to (1 + 1) % 2 = 0.
    if (m_description)
        setRuleFace((m_state.ruleFace + 1) % static_cast<int>(m_description->faces.size()));
}

void RuleModel::setRuleFace(int face)
{
    if (!m_description || face < 0 || face >= static_cast<int>(m_description->faces.size()) || face == m_state.ruleFace)
        return;
    // The name is copied now because updateReadings rebuilds m_scaleReadings and leaves `was`
    // pointing into the old vector.
    const calc::ScaleReading* was = focusedScaleReading();
    const std::string scale = was ? was->scale->name : std::string("D");
    const calc::ReadingPlace place = was ? was->place : calc::ReadingPlace::Hairline;
    m_state.ruleFace = face;
    updateReadings();
    focusScale(scale, place);
    // If the new face lacks that scale, D at the hairline is tried; a face without D leaves no
    // focus.
    if (!focusedScaleReading())
        focusScale("D", calc::ReadingPlace::Hairline);
    emit ruleChanged();
    emit focusChanged();
    emit readingsChanged();
}

int RuleModel::readingIndex(const std::string& scale, calc::ReadingPlace place) const
{
    // This is a linear search that returns the first reading whose scale name and place match, or
    // -1.
    for (size_t i = 0; i < m_scaleReadings.size(); ++i)
        if (m_scaleReadings[i].scale->name == scale && m_scaleReadings[i].place == place)
            return static_cast<int>(i);
    return -1;
}

void RuleModel::focusScale(const std::string& scale, calc::ReadingPlace place)
{
    // This emits nothing and may store -1; callers send focusChanged themselves.
    m_focusedScale = readingIndex(scale, place);
}

bool RuleModel::focusReading(const std::string& scale, calc::ReadingPlace place)
{
    if (!m_description)
        return false;
    // A negative face means no face of the rule holds that scale at that place.
    const int face = calc::faceHolding(*m_description, scale, place, m_state.ruleFace);
    if (face < 0)
        return false;
    setRuleFace(face);
    // setRuleFace has already rebuilt the readings for the new face, so the index refers to them.
    setFocusedScale(readingIndex(scale, place));
    return true;
}

void RuleModel::setFocusedScale(int index)
{
    // An out-of-range index is ignored, so this cannot clear the focus.
    if (index < 0 || index >= static_cast<int>(m_scaleReadings.size()) || index == m_focusedScale)
        return;
    m_focusedScale = index;
    emit focusChanged();
}

void RuleModel::recordUndoPoint(Part part)
{
    m_undoPart = static_cast<int>(part);
    // Only this part's position is saved; the other slot keeps whatever it held.
    m_undoPositions[static_cast<size_t>(part)] = position(part);
    emit undoChanged();
}

void RuleModel::recordRuleUndoPoint()
{
    // A whole-rule point saves both positions, the face and the item focus.
    m_undoPart = kWholeRule;
    m_undoPositions = {m_state.slidePosition, m_state.cursorPosition};
    m_undoFace = m_state.face;
    m_undoFocus = m_state.focusedItem;
    emit undoChanged();
}

void RuleModel::undoWholeRule()
{
    // Swapping leaves the values from before the undo in the undo store.
    std::swap(m_state.slidePosition, m_undoPositions[static_cast<size_t>(Part::Slide)]);
    std::swap(m_state.cursorPosition, m_undoPositions[static_cast<size_t>(Part::Cursor)]);
    const bool turned = m_state.face != m_undoFace;
    std::swap(m_state.face, m_undoFace);
    // A conversion set since keeps its own focus.
    const int focus = calc::focusAfterFollow(m_state.slidePosition, m_undoFocus);
    m_undoFocus = m_state.focusedItem;
    if (calc::conversionShowsItem(m_state.conversion, focus))
        m_state.focusedItem = focus;
    followSlide();
    updateReadings();
    // faceChanged is sent only when the undo actually turned the rule.
    if (turned)
        emit faceChanged();
    emit positionChanged(Part::Slide);
    emit positionChanged(Part::Cursor);
    emit focusChanged();
    emit undoChanged();
    emit readingsChanged();
}

void RuleModel::undo()
{
    if (!canUndo())
        return;
    if (undoesWholeRule()) {
        undoWholeRule();
        return;
    }
    const Part part = undoPart();
    const int32_t back = m_undoPositions[static_cast<size_t>(part)];
    // As with the whole rule, the undo store takes the position being undone.
    m_undoPositions[static_cast<size_t>(part)] = position(part);
    (part == Part::Slide ? m_state.slidePosition : m_state.cursorPosition) = back;
    if (part == Part::Slide)
        followSlide();
    updateReadings();
    emit positionChanged(part);
    emit undoChanged();
    emit readingsChanged();
}

void RuleModel::forgetUndoPoint()
{
    // -1 marks nothing to undo, as restore also sets.
    m_undoPart = -1;
    emit undoChanged();
}

void RuleModel::storeMemory(int slot)
{
    SlideMemory& memory = m_state.memories.at(static_cast<size_t>(std::clamp(slot, 1, kMemorySlots) - 1));
    // A memory keeps the slide's position, face and numbering, but not the cursor.
    memory = {m_state.slidePosition, m_state.face, m_state.numbering};
    emit memoryChanged(slot);
}

void RuleModel::recallMemory(int slot)
{
    const SlideMemory memory = this->memory(slot);
    // Only the slide's position is recorded, so an undo after a recall brings back the position
    // but not the face or numbering.
    recordUndoPoint(Part::Slide);
    setPosition(Part::Slide, memory.position);
    setFace(memory.face);
    setNumbering(memory.numbering);
    setConversion(0);
}

void RuleModel::initialize()
{
    // The undo point covers the slide alone; the cursor's move home is not recorded.
    recordUndoPoint(Part::Slide);
    setPosition(Part::Slide, calc::kHome);
    setPosition(Part::Cursor, calc::kHome);
    setConversion(0);
    setFace(Face::Front);
    setNumbering(AngleNumbering::Black);
    // The scale focus is saved so that a change made by focusScale, which emits nothing, still
    // sends focusChanged.
    const int scaleFocus = m_focusedScale;
    focusScale("D", calc::ReadingPlace::Hairline);
    if (m_state.focusedItem != calc::kHairlineD || m_focusedScale != scaleFocus) {
        m_state.focusedItem = calc::kHairlineD;
        emit focusChanged();
    }
}

void RuleModel::updateReadings()
{
    calc::ReadoutInput in;
    in.slidePos = m_state.slidePosition;
    in.cursorPos = m_state.cursorPosition;
    in.slideRev = slideRev();
    in.sinNum = sinNum();
    in.conversion = m_conversion;
    m_readings = calc::readoutValues(in);
    // Scale readings exist only for a described rule, with positions turned into fractions of the
    // scale length.
    if (const calc::RuleFace* face = faceInView())
        m_scaleReadings = calc::readingsOf(*m_description, *face, calc::slideOffsetFraction(m_state.slidePosition),
                                           calc::hairlineFraction(m_state.cursorPosition), sinNum() != 0);
    else
        m_scaleReadings.clear();
}

// Each mode setter passes the other two modes through unchanged.
void RuleModel::setReadoutOn(bool on) { setModes(on, m_practising, m_guidedTurn); }

void RuleModel::setPractising(bool on) { setModes(m_readoutOn, on, m_guidedTurn); }

void RuleModel::setGuidedTurn(bool on) { setModes(m_readoutOn, m_practising, on); }

void RuleModel::setModes(bool readoutOn, bool practising, bool guidedTurn)
{
    // Both derived states are taken before and after the change, so their signals fire only when
    // they change.
    const bool wasHidden = figuresHidden(), wasLearning = learnerModeActive();
    m_readoutOn = readoutOn;
    m_practising = practising;
    m_guidedTurn = guidedTurn;
    if (figuresHidden() != wasHidden)
        emit figuresHiddenChanged();
    if (learnerModeActive() != wasLearning)
        emit learnerModeChanged();
}
