#pragma once
// Show how: the steps a person does to compute an expression on this rule with its real scales.
// Each step says which part moves where (the position move to value gives), which reading it
// focuses and the numbers its sentence needs; the texts are the caller's. The plan assumes no
// conversion is set.

#include "calc/expression.h"
#include "calc/items.h"
#include "calc/position.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// The most moves the search for an order of a product's operands tries, whatever the product:
// what bounds the time a plan takes.
inline constexpr int kProductSearchMoves = 24000;

// Where the rule stands: the plan starts here.
struct RuleState {
    int32_t slidePos = kHome;
    int32_t cursorPos = kHome;
    int16_t slideRev = 0;
    int16_t sinNum = 0;
    bool operator==(const RuleState&) const = default;
};

enum class StepKind {
    Estimate,            // roughOperands and rough: "2.5 × 3.2 ≈ 3 × 3 = 9"
    TurnSlide,           // to face
    SlideHome,           // the slide's indexes over D's 1 and 10
    IndexOver,           // the slide's index (left or right) over value on D
    HairlineOver,        // the hairline over value on the focused item's scale
    HairlineToIndex,     // the hairline over D's left index (1) or right index (10)
    SlideUnderHairline,  // value on the focused item's slide scale under the hairline
    Read,                // value is the reading, answer where the point goes
};

enum class SlideIndex { None, Left, Right };

// Which half of A or third of K a number is set on, by the digits before its point.
enum class ScaleSection { Whole, LeftHalf, RightHalf, LeftThird, MiddleThird, RightThird };

// How the reading gives the answer.
enum class PointRule {
    Shift,           // answer = reading × 10^exponent
    Characteristic,  // answer = exponent + the reading's fraction (logarithms)
};

struct DemonstrationStep {
    StepKind kind = StepKind::Estimate;
    Face face = Face::Front;  // the face the step works on
    Face fromFace = Face::Front;  // TurnSlide: the face it turns from
    MovePart part = MovePart::Cursor;
    int32_t position = kHome;  // SlidePos or CursorPos after a step that moves
    int item = 11;             // the readout item the step focuses
    // The number set as the scale shows it (angles in degrees), D's 1 or 10 for HairlineToIndex;
    // for Read the focused item's value as the readout holds it.
    double value = 0.0;
    SlideIndex index = SlideIndex::None;  // the slide's index set or read at; D's for HairlineToIndex
    ScaleSection section = ScaleSection::Whole;
    bool piMark = false;      // value is π, set on its mark
    bool rhoMark = false;     // value is ρ, the degrees in a radian, set on its mark
    bool radians = false;     // part of an angle worked in radians: θ ÷ ρ (small angles, tan near 90°)
    bool complement = false;  // the angle set is 90° minus the one asked (cos x = sin(90 − x))
    std::vector<double> roughOperands;  // Estimate
    double rough = 0.0;                 // Estimate
    double answer = 0.0;                // Read
    int exponent = 0;                   // Read
    PointRule point = PointRule::Shift; // Read
    // On a rule described as data: the scale the step names (empty: the item's), where it is
    // read, and the face (an index into the description's faces) that shows it.
    std::string scale;
    ItemColumn place = ItemColumn::Hairline;
    int ruleFace = -1;
    bool negated = false;  // Read: the answer is minus the reading placed (ln of a number below 1)
    bool inverted = false;  // set on the inverted scale (CI): a power's exponent or a root's index backwards
    std::optional<int> decimals;  // Read: the decimals its graduation gives there; none: three figures
};

struct Demonstration {
    Refusal refusal = Refusal::None;
    Expression expression;
    std::vector<DemonstrationStep> steps;  // empty when refused
    RuleState end;                         // where the rule stands after the steps
    int searchMoves = 0;                   // moves tried in search of an order of a product's operands
};

Demonstration planDemonstration(const Expression& expression, const RuleState& start);
Demonstration planDemonstration(QStringView text, const RuleState& start);

// The first step of a plan: each operand to one figure, the rough result.
DemonstrationStep estimateOf(const Expression& expression, const RuleState& start);

// The rule after one step.
RuleState afterStep(RuleState state, const DemonstrationStep& step);

}  // namespace calc
