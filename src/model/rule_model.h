#pragma once
// The rule's state and the rules that keep it whole: where the slide and the cursor stand,
// which face the slide shows and how its angles are numbered, the focused reading, the
// conversion, the undo point and the ten slide memories. Every change goes through a setter
// that keeps the rules (the bars' limits, the focus that follows the slide, a conversion's
// focus) and tells the views by a signal. The readings come from the pure core.

#include "calc/conversions.h"
#include "calc/items.h"
#include "calc/move_to_value.h"
#include "calc/position.h"
#include "calc/readout.h"
#include "calc/rule_readings.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using Part = calc::MovePart;
using calc::Face;

// The back faces' angle scales read 90-0 (black) or 0-90 (red).
enum class AngleNumbering : int16_t { Black = 0, Red = 1 };

inline constexpr int kMemorySlots = 10;

struct SlideMemory {
    int32_t position = calc::kHome;
    Face face = Face::Front;
    AngleNumbering numbering = AngleNumbering::Black;
    // The face in bits 0-1 (0, 1 or 3), the red numbering in bit 2: as stored and as its menu entry shows it.
    int faceFlags() const { return static_cast<int>(face) | (numbering == AngleNumbering::Red ? 4 : 0); }
    bool operator==(const SlideMemory&) const = default;
};

// Everything the model holds but the undo point: what is stored between runs.
struct RuleSettings {
    int32_t slidePosition = calc::kHome;
    int32_t cursorPosition = calc::kHome;
    Face face = Face::Front;
    AngleNumbering numbering = AngleNumbering::Black;
    int focusedItem = calc::kHairlineD;
    int conversion = 0;    // a conversion's code; 0 for none
    std::array<SlideMemory, kMemorySlots> memories{};
    calc::RuleKind rule = calc::RuleKind::SingleSided;
    QString ruleFile;  // the rule file's path, for the rule File
    int ruleFace = 0;  // a described rule's face in view, from its first
    bool operator==(const RuleSettings&) const = default;
};

class RuleModel : public QObject {
    Q_OBJECT
public:
    explicit RuleModel(QObject* parent = nullptr);

    // Takes a whole state (the settings at start); out-of-range values are brought into range.
    void restore(const RuleSettings& state);
    const RuleSettings& state() const { return m_state; }

    int32_t position(Part part) const;
    int32_t slidePosition() const { return m_state.slidePosition; }
    int32_t cursorPosition() const { return m_state.cursorPosition; }
    Face face() const { return m_state.face; }
    int16_t slideRev() const { return static_cast<int16_t>(m_state.face); }  // the core's number
    AngleNumbering numbering() const { return m_state.numbering; }
    int16_t sinNum() const { return static_cast<int16_t>(m_state.numbering); }
    int focusedItem() const { return m_state.focusedItem; }
    int conversionCode() const { return m_state.conversion; }
    const calc::ConversionMode& conversion() const { return m_conversion; }
    const SlideMemory& memory(int slot) const;  // slot 1-10

    // The readings of the sixteen items, and of the focused one (the no-value mark for none).
    const calc::ReadoutValues& readings() const { return m_readings; }
    double focusedReading() const;
    bool focusedHasReading() const;
    // Whether a move of the slide or the cursor to a value can set the focused reading.
    bool slideEligible() const;
    bool cursorEligible() const;

    // A rule described as data (calc/rule_description.h) reads from its description; the
    // single-sided rule has none and reads from its items.
    calc::RuleKind rule() const { return m_state.rule; }
    const calc::RuleDescription* description() const { return m_description; }
    bool described() const { return m_description != nullptr; }
    int ruleFace() const { return m_state.ruleFace; }
    const calc::RuleFace* faceInView() const;
    // A described rule's readings on the face in view (readingsOf's order), the focused one's
    // index (-1 for none) and its text.
    const std::vector<calc::ScaleReading>& scaleReadings() const { return m_scaleReadings; }
    int focusedScale() const { return m_focusedScale; }
    const calc::ScaleReading* focusedScaleReading() const;
    QString focusedText() const;
    QString focusedCopyText() const;  // as Copy writes it: an angle in decimal degrees

    // Where a part would have to stand to show `value` in the focused reading, or why it cannot.
    calc::MoveResult planMove(double value, Part part, bool apply = true) const;

    // Moves a part, limited to the bars' range. Moving the slide takes the focus from an index
    // cell the slide leaves to the other index's cell.
    void setPosition(Part part, int32_t position);
    // A conversion's code (0 cancels; an unknown code also gives none). A conversion focuses C
    // under the hairline.
    void setConversion(int code);
    void setFace(Face face);
    void setNumbering(AngleNumbering numbering);
    void setFocusedItem(int item);
    // Another rule: the parts stay where they stand, its first face shows, D under the hairline
    // is focused.
    void setRule(calc::RuleKind rule);
    // A rule read from a file: shown at once, or (provideRuleFile) kept for a restore that names it.
    void setRuleFile(const QString& path, std::shared_ptr<const calc::RuleDescription> rule);
    void provideRuleFile(const QString& path, std::shared_ptr<const calc::RuleDescription> rule);
    // A described rule shows its next face (the rule turned over about its long axis); the slide
    // and the hairline stay, and the focus stays on the same scale and place where the new face has it.
    void turnOver();
    void setRuleFace(int face);
    void setFocusedScale(int index);
    // Focuses `scale` read at `place`, turning the rule to a face that has it where the face in
    // view has not; false where no face has it.
    bool focusReading(const std::string& scale, calc::ReadingPlace place);

    // The undo point holds one part's position; undo swaps it with where the part stands now,
    // so a second undo redoes.
    void recordUndoPoint(Part part);
    // An undo point for the whole rule (a demonstration moves both parts and may turn the
    // slide): undo swaps both positions, the face and the focused reading at once.
    void recordRuleUndoPoint();
    bool canUndo() const { return m_undoPart >= 0; }
    bool undoesWholeRule() const { return m_undoPart == kWholeRule; }
    // The part to hand the keys to after an undo: the cursor for the whole rule.
    Part undoPart() const { return undoesWholeRule() ? Part::Cursor : static_cast<Part>(m_undoPart); }
    int32_t undoPosition(Part part) const { return m_undoPositions[static_cast<int>(part)]; }
    void undo();
    void forgetUndoPoint();

    void storeMemory(int slot);   // the slide's place and face now
    void recallMemory(int slot);  // one undo point; the conversion ends

    // Everything to its initial state: both parts home, the front face, D focused. One undo point.
    void initialize();

    // The readout's figures show unless the switch is off or a practice is on: a real rule has
    // no readout. Neither is part of the rule's state.
    bool figuresHidden() const { return !m_readoutOn || m_practising; }
    bool readoutOn() const { return m_readoutOn; }
    void setReadoutOn(bool on);
    void setPractising(bool on);
    // A learner works the rule out alone: a practice, or Show how's turn for the learner. The
    // window shows the whole rule small then, as the readout may be of no help.
    bool learnerModeActive() const { return m_practising || m_guidedTurn; }
    void setGuidedTurn(bool on);

signals:
    void positionChanged(Part part);
    void faceChanged();          // face or numbering: the composed face and its captions change
    void ruleChanged();          // another rule or another face of a described one: its layout and readings change
    void focusChanged();
    void conversionChanged();
    void undoChanged();
    void memoryChanged(int slot);
    void readingsChanged();      // after any of the above that changes a reading
    void figuresHiddenChanged();
    void learnerModeChanged();

private:
    void updateReadings();
    void followSlide();

    int readingIndex(const std::string& scale, calc::ReadingPlace place) const;  // -1 for none
    void focusScale(const std::string& scale, calc::ReadingPlace place);
    void adoptRule();

    RuleSettings m_state;
    calc::ConversionMode m_conversion;
    calc::ReadoutValues m_readings;
    const calc::RuleDescription* m_description = nullptr;
    std::shared_ptr<const calc::RuleDescription> m_fileRule;  // the rule file's, once read
    std::vector<calc::ScaleReading> m_scaleReadings;
    int m_focusedScale = -1;
    void undoWholeRule();
    void setModes(bool readoutOn, bool practising, bool guidedTurn);

    static constexpr int kWholeRule = 2;
    bool m_readoutOn = true;
    bool m_practising = false;
    bool m_guidedTurn = false;
    int m_undoPart = -1;  // -1 none, a Part, or kWholeRule
    std::array<int32_t, 2> m_undoPositions{};
    Face m_undoFace = Face::Front;
    int m_undoFocus = calc::kHairlineD;
};
