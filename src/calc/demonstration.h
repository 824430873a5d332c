#pragma once
// Show how: an expression read from text and the steps a person does to compute it on this rule
// with its real scales. Each step says which part moves where (the position move to value gives),
// which reading it focuses and the numbers its sentence needs; the texts are the caller's.
// The plan assumes no conversion is set.

#include "calc/position.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calc {

// Why an expression gets no plan; the caller says it in one sentence.
enum class Refusal {
    None,
    Empty,
    NotAnExpression,   // letters, stray signs, unbalanced brackets
    NeedsLogLog,       // powers other than 2 and 3, e, ln: scales this rule does not have
    AddsOrSubtracts,   // a rule multiplies and divides only
    Combined,          // a function mixed with a product, such as √2×3
    JustANumber,       // nothing to compute
    NotPositive,       // zero or a negative number where a logarithm is needed
    OutsideScales,     // a result the scales do not show
    AngleOutsideRange, // sin, cos or tan of an angle outside what the rule gives (0° to 90°)
    TooManyFactors,    // more operands than kMaxFactors
    NoOrderFound,      // a product none of whose orders keeps every setting on the scales (as far as searched)
};

// The most operands a product may have: a plan searches the orders of its operands.
inline constexpr std::size_t kMaxFactors = 20;
// The most moves the search for an order of a product's operands tries, whatever the product:
// what bounds the time a plan takes.
inline constexpr int kProductSearchMoves = 24000;

enum class Operation {
    Product,  // a×b, a/b, a×b/c ...
    Square,
    Cube,
    SquareRoot,
    CubeRoot,
    Reciprocal,
    Sine,  // degrees
    Cosine,
    Tangent,
    Logarithm,  // common logarithm
};

// Sine, cosine and tangent: their operand is an angle in degrees.
constexpr bool isAngle(Operation op)
{
    return op == Operation::Sine || op == Operation::Cosine || op == Operation::Tangent;
}

struct Factor {
    double value = 0.0;
    bool divides = false;
    bool pi = false;  // written as π (or pi): the π mark
    bool rho = false; // the degrees in a radian, 57.3: the ρ mark
};

struct Expression {
    Operation operation = Operation::Product;
    std::vector<Factor> factors;  // the operands in the order written; one for the functions
    // By plain arithmetic.
    double value() const;
};

struct ReadExpression {
    Refusal refusal = Refusal::None;
    Expression expression;
};

// × may be written *, x or ×, / as ÷; x², x^2, x³, x^3; √x, sqrt(x), ∛x, cbrt(x); sin, cos, tan
// in degrees (an optional °); log; π or pi as an operand; brackets around an operand.
ReadExpression readExpression(QStringView text);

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

// The rule after one step.
RuleState afterStep(RuleState state, const DemonstrationStep& step);

}  // namespace calc
