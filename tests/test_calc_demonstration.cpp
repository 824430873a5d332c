// Show how: the expression reader and the planner. Every plan is replayed through the core: each
// step's position is applied, the readout computed, and the focused reading compared with plain
// arithmetic in the readout's own six figures.
#include "calc/demonstration.h"
#include "calc/number_format.h"
#include "calc/readout.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace calc;

namespace {

// Builds a readout input from the rule state's slide and cursor positions, face and sine
// numbering, leaving the conversion at its default, and returns every item's reading; replay and
// outcome use it to see what the rule shows after a step.
ReadoutValues readingsAt(const RuleState& s)
{
    ReadoutInput in;
    in.slidePos = s.slidePos;
    in.cursorPos = s.cursorPos;
    in.slideRev = s.slideRev;
    in.sinNum = s.sinNum;
    return readoutValues(in);
}

// The text mode an item is shown in on the state's face, taken from the item format table with
// unit 0, so a reading is compared in the same figures the window would show.
TextMode shownMode(int item, const RuleState& s) { return itemFormat(item, s.slideRev, 0).shown; }

// A number set on an item as the item shows it: angles are set in degrees and held in radians.
QString shownSetting(double value, int item, const RuleState& s)
{
    // A degree item holds radians while the plan's value is in degrees, so the value is turned
    // into radians first: 30 becomes about 0.5236, which the degree mode writes back as 30
    // degrees.
    const TextMode mode = shownMode(item, s);
    return format(mode == TextMode::Degrees ? value * kRadiansPerDegree : value, mode);
}

// The step kinds that carry a new position for the slide or the cursor; other kinds, such as
// Estimate, Read and TurnSlide, leave both positions where they are in replay.
bool moves(StepKind k)
{
    return k == StepKind::SlideHome || k == StepKind::IndexOver || k == StepKind::HairlineOver
           || k == StepKind::HairlineToIndex || k == StepKind::SlideUnderHairline;
}

// Applies each step as a caller would; every step that sets a number must show it on the item it
// focuses. Returns the state at the end.
RuleState replay(const Demonstration& d, RuleState s)
{
    for (const DemonstrationStep& step : d.steps) {
        // Every step names its face, and it is taken before the position, so a turn shows up here
        // and the readings of this step are taken on the face the step was planned for.
        s.slideRev = static_cast<int16_t>(step.face);
        if (moves(step.kind))
            (step.part == MovePart::Slide ? s.slidePos : s.cursorPos) = step.position;
        // The hand-applied state must equal what afterStep gives, so a caller using afterStep
        // moves the rule exactly as this replay does.
        EXPECT_EQ(afterStep(s, step), s);
        // The paint's focus follow rule leaves the focus where the step puts it.
        EXPECT_EQ(focusAfterFollow(s.slidePos, step.item), step.item);
        // Only these three kinds put a number on a scale; SlideHome and HairlineToIndex move a
        // part but set nothing, so they are not checked against a value.
        const bool setsANumber = step.kind == StepKind::IndexOver || step.kind == StepKind::HairlineOver
                                 || step.kind == StepKind::SlideUnderHairline;
        if (setsANumber) {
            // The check compares text in the item's shown mode rather than doubles, so a reading
            // passes when it agrees with the set value in the readout's own figures.
            EXPECT_EQ(format(readingsAt(s)[step.item], shownMode(step.item, s)), shownSetting(step.value, step.item, s))
                << "step sets " << step.value << " on item " << step.item;
        }
        if (step.kind == StepKind::HairlineOver || step.kind == StepKind::SlideUnderHairline) {
            // A slide scale is set under the hairline, not where the formulas continue past the slide's ends.
            if (step.item >= 7 && step.item <= 10) {
                const int32_t p = slideReadingPosition(s.slidePos, s.cursorPos);
                EXPECT_TRUE(p >= 0 && p <= kDecade) << "hairline off the slide at item " << step.item;
            }
        }
    }
    // After the last step the state must be the end the plan records, so a caller may jump
    // straight to it.
    EXPECT_EQ(s, d.end);
    return s;
}

// The reading the last step talks about, and the answer as plain arithmetic shows on that scale.
struct Outcome {
    QString reading;
    QString expected;
    int item = 0;
    int exponent = 0;
};

// Replays the whole plan, checking every step on the way, and then compares the last step's
// reading with the plain answer.
Outcome outcome(const Demonstration& d, const RuleState& start)
{
    const RuleState end = replay(d, start);
    // A plan always ends with a Read step; its item and value are what the person reads off.
    const DemonstrationStep& read = d.steps.back();
    EXPECT_EQ(read.kind, StepKind::Read);
    const double reading = readingsAt(end)[read.item];
    // The planner must store the very double the readout computes, so an exact comparison is used
    // here.
    EXPECT_EQ(reading, read.value);
    // With PointRule::Shift the answer is brought onto the scale's decade: 250 × 32 = 8000 with
    // exponent 3 gives 8, written "8.00000"; otherwise the answer is formatted unscaled.
    const double onScale = read.point == PointRule::Shift ? read.answer / std::pow(10.0, read.exponent) : read.answer;
    const TextMode mode = shownMode(read.item, end);
    return {format(reading, mode), format(onScale, mode), read.item, read.exponent};
}

// A home-state rule with only the sine numbering set; the tests use 0 and 1, and their traces call
// 1 the red numbering.
RuleState withNumbering(int16_t sinNum)
{
    RuleState s;
    s.sinNum = sinNum;
    return s;
}

}  // namespace

// Each text gives an operation and its factors in order; a factor after "/" or "÷" is marked as
// dividing, and "1/4" reads as a reciprocal of 4, not a product of 1 and 4.
TEST(CalcDemonstration, ReadsEveryWayOfWriting)
{
    struct Case {
        const char* text;
        Operation operation;
        std::vector<double> values;
        std::vector<bool> divides;
    };
    const Case cases[] = {
        {"2.5*3.2", Operation::Product, {2.5, 3.2}, {false, false}},
        {"2.5 x 3.2", Operation::Product, {2.5, 3.2}, {false, false}},
        {"2.5X3.2", Operation::Product, {2.5, 3.2}, {false, false}},
        {"2.5 × 3.2", Operation::Product, {2.5, 3.2}, {false, false}},
        {"8.4/2.1", Operation::Product, {8.4, 2.1}, {false, true}},
        {"8.4 ÷ 2.1", Operation::Product, {8.4, 2.1}, {false, true}},
        {"2.5×3.2/4", Operation::Product, {2.5, 3.2, 4}, {false, false, true}},
        {".5*3.2e-4", Operation::Product, {0.5, 3.2e-4}, {false, false}},
        {"5.*2E3", Operation::Product, {5, 2000}, {false, false}},
        {"π×2", Operation::Product, {kPi, 2}, {false, false}},
        {"pi * (2)", Operation::Product, {kPi, 2}, {false, false}},
        {"1/4", Operation::Reciprocal, {4}, {false}},
        {"1/π", Operation::Reciprocal, {kPi}, {false}},
        {"2.5²", Operation::Square, {2.5}, {false}},
        {"2.5^2", Operation::Square, {2.5}, {false}},
        {"2.5 ^ 2", Operation::Square, {2.5}, {false}},
        {"2·3", Operation::Product, {2, 3}, {false, false}},
        {"(3)³", Operation::Cube, {3}, {false}},
        {"3^3", Operation::Cube, {3}, {false}},
        {"√2", Operation::SquareRoot, {2}, {false}},
        {"sqrt(2)", Operation::SquareRoot, {2}, {false}},
        {"SQRT 2", Operation::SquareRoot, {2}, {false}},
        {"∛27", Operation::CubeRoot, {27}, {false}},
        {"cbrt(27)", Operation::CubeRoot, {27}, {false}},
        {"sin 30", Operation::Sine, {30}, {false}},
        {"sin(30°)", Operation::Sine, {30}, {false}},
        {"sin30°", Operation::Sine, {30}, {false}},
        {"cos 60", Operation::Cosine, {60}, {false}},
        {"tan(45)", Operation::Tangent, {45}, {false}},
        {"log 200", Operation::Logarithm, {200}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadExpression r = readExpression(QString::fromUtf8(c.text));
        // An ASSERT returns from the whole test, so the first text that is refused stops the later
        // cases from being checked.
        ASSERT_EQ(r.refusal, Refusal::None);
        EXPECT_EQ(r.expression.operation, c.operation);
        // The sizes must match before the loop below indexes both vectors with the same i.
        ASSERT_EQ(r.expression.factors.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, so ".5" and "3.2e-4" are
            // compared with the literals without demanding identical rounding.
            EXPECT_DOUBLE_EQ(r.expression.factors[i].value, c.values[i]);
            EXPECT_EQ(r.expression.factors[i].divides, c.divides[i]);
        }
    }
}

// Every text that the rule cannot set is refused with its reason; the cases also show that powers
// other than 2 and 3, ln and e^ ask for log-log scales, and that mixing a root, power or sine with
// a product counts as Combined.
TEST(CalcDemonstration, RefusesWhatTheRuleDoesNotComputeAndMovesNothing)
{
    struct Case {
        const char* text;
        Refusal refusal;
    };
    const Case cases[] = {
        {"", Refusal::Empty},
        {"   ", Refusal::Empty},
        {"2+3", Refusal::AddsOrSubtracts},
        {"5 - 3", Refusal::AddsOrSubtracts},
        {"2*3+1", Refusal::AddsOrSubtracts},
        {"a*2", Refusal::NotAnExpression},
        {"2*b", Refusal::NotAnExpression},
        {"sin x", Refusal::NotAnExpression},
        {"2**3", Refusal::NotAnExpression},
        {"2^4", Refusal::NeedsLogLog},
        {"2^3.5", Refusal::NeedsLogLog},
        {"e^1.2", Refusal::NeedsLogLog},
        {"ln 2", Refusal::NeedsLogLog},
        {"(2*3", Refusal::NotAnExpression},
        {"2*", Refusal::NotAnExpression},
        {"1e", Refusal::NotAnExpression},
        {"√2×3", Refusal::Combined},
        {"2²×3", Refusal::Combined},
        {"3*sin 30", Refusal::Combined},
        {"2.5", Refusal::JustANumber},
        {"π", Refusal::JustANumber},
        {"0*3", Refusal::NotPositive},
        {"3/0", Refusal::NotPositive},
        {"-2*3", Refusal::NotPositive},
        {"2*-3", Refusal::NotPositive},
        {"log 0", Refusal::NotPositive},
        {"log(-2)", Refusal::NotPositive},
        {"√0", Refusal::NotPositive},
        {"1/0", Refusal::NotPositive},
        {"0²", Refusal::NotPositive},
        {"sin 0", Refusal::AngleOutsideRange},
        {"tan 0", Refusal::AngleOutsideRange},
        {"cos 90", Refusal::AngleOutsideRange},
        {"sin 120", Refusal::AngleOutsideRange},
        {"tan 90", Refusal::AngleOutsideRange},
        {"sin -30", Refusal::AngleOutsideRange},
        {"1e999*2", Refusal::OutsideScales},
        {"1e-400*2", Refusal::OutsideScales},
        {"log 1e999", Refusal::OutsideScales},
        {"1e300*1e300", Refusal::OutsideScales},
        {"1e-300/1e300", Refusal::OutsideScales},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), RuleState{});
        EXPECT_EQ(d.refusal, c.refusal);
        // A refused plan carries no steps at all, so a caller has nothing to move.
        EXPECT_TRUE(d.steps.empty());
    }
}

// A caller may build the expression itself: the planner judges its numbers as the reader does.
TEST(CalcDemonstration, RefusesBuiltExpressionsTheRuleCannotSet)
{
    struct Case {
        const char* name;
        Expression e;
        Refusal refusal;
    };
    // Each Expression is built as an operation and its factors, a factor as a value and an
    // optional divides flag; a product of divisors only has nothing to divide and is refused as
    // OutsideScales.
    const Case cases[] = {
        {"no operand", {Operation::Square, {}}, Refusal::Empty},
        {"one factor", {Operation::Product, {{2.0}}}, Refusal::JustANumber},
        {"zero factor", {Operation::Product, {{2.0}, {0.0, true}}}, Refusal::NotPositive},
        {"negative root", {Operation::SquareRoot, {{-4.0}}}, Refusal::NotPositive},
        {"not a number", {Operation::Logarithm, {{std::nan("")}}}, Refusal::NotPositive},
        {"infinite", {Operation::Cube, {{HUGE_VAL}}}, Refusal::OutsideScales},
        {"tan 90", {Operation::Tangent, {{90.0}}}, Refusal::AngleOutsideRange},
        {"only divisors", {Operation::Product, {{2.0, true}, {3.0, true}}}, Refusal::OutsideScales},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The overload taking an Expression skips the reader but must judge the numbers with the
        // same refusals.
        const Demonstration d = planDemonstration(c.e, RuleState{});
        EXPECT_EQ(d.refusal, c.refusal);
        EXPECT_TRUE(d.steps.empty());
    }
}

// The estimate that places the point: one figure of each operand.
TEST(CalcDemonstration, EstimatesWithOneFigure)
{
    struct Case {
        const char* text;
        std::vector<double> operands;
        double rough;
    };
    // Operands are rounded to one figure (96 to 100, 25 to 30, 3.2e-4 to 3e-4) and combined: 3 × 3
    // = 9, 8 / 2 = 4; √200 estimates 14, log 0.035 gives the characteristic -2, and 2 × 6 stays
    // 12.
    const Case cases[] = {
        {"2.5*3.2", {3, 3}, 9},
        {"8.4/2.1", {8, 2}, 4},
        {"3.2e-4*25", {3e-4, 30}, 0.009},
        {"96*0.5", {100, 0.5}, 50},
        {"√200", {200}, 14},
        {"2.34*5.67", {2, 6}, 12},  // not rounded again to 10
        {"23400*56700", {20000, 60000}, 1.2e9},
        {"log 0.02", {0.02}, -2},
        {"log 0.035", {0.04}, -2},  // the characteristic
        {"sin 30", {30}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), RuleState{});
        ASSERT_FALSE(d.steps.empty());
        // The estimate is always the first step, before anything is moved.
        const DemonstrationStep& estimate = d.steps.front();
        EXPECT_EQ(estimate.kind, StepKind::Estimate);
        ASSERT_EQ(estimate.roughOperands.size(), c.operands.size());
        for (std::size_t i = 0; i < c.operands.size(); ++i)
            EXPECT_DOUBLE_EQ(estimate.roughOperands[i], c.operands[i]);
        EXPECT_DOUBLE_EQ(estimate.rough, c.rough);
    }
}

// The examples of the feature, step by step as a person sets them.
TEST(CalcDemonstration, TwoPointFiveTimesThreePointTwo)
{
    // From the home state the plan is the estimate, the left index on item 3 at 2.5, the hairline
    // over 3.2 on item 10, and the reading on item 11 (D), with the point left where it stands.
    const Demonstration d = planDemonstration(u"2.5*3.2", RuleState{});
    ASSERT_EQ(d.refusal, Refusal::None);
    ASSERT_EQ(d.steps.size(), 4u);
    EXPECT_EQ(d.steps[0].kind, StepKind::Estimate);
    EXPECT_EQ(d.steps[0].roughOperands, (std::vector<double>{3, 3}));
    EXPECT_EQ(d.steps[0].rough, 9);
    EXPECT_EQ(d.steps[1].kind, StepKind::IndexOver);
    EXPECT_EQ(d.steps[1].part, MovePart::Slide);
    EXPECT_EQ(d.steps[1].index, SlideIndex::Left);
    EXPECT_EQ(d.steps[1].item, 3);
    EXPECT_EQ(d.steps[1].value, 2.5);
    EXPECT_EQ(d.steps[2].kind, StepKind::HairlineOver);
    EXPECT_EQ(d.steps[2].part, MovePart::Cursor);
    EXPECT_EQ(d.steps[2].item, 10);
    EXPECT_EQ(d.steps[2].value, 3.2);
    EXPECT_EQ(d.steps[3].kind, StepKind::Read);
    EXPECT_EQ(d.steps[3].item, 11);
    EXPECT_EQ(d.steps[3].exponent, 0);
    // Replaying the plan must leave 2.5 and 3.2 where they were set and 8 under the hairline on D.
    const ReadoutValues end = readingsAt(replay(d, RuleState{}));
    EXPECT_EQ(format(end[3], 0), u"2.50000");
    EXPECT_EQ(format(end[10], 0), u"3.20000");
    EXPECT_EQ(format(end[11], 0), u"8.00000");
}

TEST(CalcDemonstration, EachKindOfExpressionReadsItsAnswer)
{
    struct Case {
        const char* text;
        int16_t sinNum;
        int item;              // the reading of the last step
        const char16_t* text6; // what it shows
        int exponent;          // where the point goes
    };
    // An item of 0 in a case means the read item is not checked; for example 3.2e-4 × 25 = 0.008
    // shows "8.00000" with exponent -3, and sines below 90 read 5 with exponent -1 for 0.5.
    const Case cases[] = {
        {"2.5*3.2", 0, 11, u"8.00000", 0},
        {"3.2e-4 * 25", 0, 11, u"8.00000", -3},
        {"250 × 32", 0, 11, u"8.00000", 3},
        {"1.5 × 8", 0, 11, u"1.20000", 1},       // the right index over 8
        {"8 × 1.5", 0, 11, u"1.20000", 1},
        {"3.5 × 3.5", 0, 11, u"1.22500", 1},     // both past the middle: the right index
        {"π × 3", 0, 11, u"9.42478", 0},
        {"3 × π", 0, 11, u"9.42478", 0},
        {"8.4/2.1", 0, 15, u"4.00000", 0},       // D at the index, by the folded scales
        {"6/3", 0, 3, u"2.00000", 0},
        {"2/8", 0, 3, u"2.50000", -1},
        {"9/1.1", 0, 15, u"8.18182", 0},
        {"1.1/9", 0, 3, u"1.22222", -1},
        {"2.5×3.2/4", 0, 3, u"2.00000", 0},
        {"7×8/9", 0, 0, u"6.22222", 0},
        {"2/4/5", 0, 0, u"1.00000", -1},
        {"1/4", 0, 9, u"2.50000", -1},
        {"1/0.125", 0, 9, u"8.00000", 0},
        {"1/π", 0, 9, u"3.18310", -1},
        {"2.5²", 0, 12, u"6.25000", 0},
        {"25^2", 0, 12, u"6.25000", 2},
        {"0.9²", 0, 12, u"81.0000", -2},
        {"5³", 0, 5, u"125.000", 0},
        {"0.3^3", 0, 5, u"27.0000", -3},
        {"√2", 0, 11, u"1.41421", 0},
        {"√20", 0, 11, u"4.47214", 0},
        {"sqrt(200)", 0, 11, u"1.41421", 1},
        {"√0.2", 0, 11, u"4.47214", -1},
        {"√0.02", 0, 11, u"1.41421", -1},
        {"∛8", 0, 11, u"2.00000", 0},
        {"∛27", 0, 11, u"3.00000", 0},
        {"∛125", 0, 11, u"5.00000", 0},
        {"cbrt(8000)", 0, 11, u"2.00000", 1},
        {"∛0.008", 0, 11, u"2.00000", -1},
        {"∛0.08", 0, 11, u"4.30887", -1},
        {"sin 30", 0, 0, u"5.00000", -1},
        {"sin 30", 1, 0, u"5.00000", -1},
        {"sin 90", 0, 3, u"1.00000", 0},
        {"sin 90", 1, 3, u"1.00000", 0},
        {"sin 6", 0, 0, u"1.04528", -1},
        {"sin 6", 1, 0, u"1.04528", -1},
        {"cos 60", 0, 0, u"5.00000", -1},
        {"cos 60", 1, 0, u"5.00000", -1},
        {"cos 0", 0, 3, u"1.00000", 0},
        {"cos 0", 1, 3, u"1.00000", 0},
        {"cos 10", 0, 0, u"9.84808", -1},
        {"cos 10", 1, 0, u"9.84808", -1},
        {"tan 45", 0, 3, u"1.00000", 0},
        {"tan 45", 1, 3, u"1.00000", 0},
        {"tan 20", 0, 0, u"3.63970", -1},
        {"tan 20", 1, 0, u"3.63970", -1},
        {"tan 60", 0, 0, u"1.73205", 0},
        {"tan 60", 1, 0, u"1.73205", 0},
        {"tan 6", 0, 0, u"1.05104", -1},
        {"tan 6", 1, 0, u"1.05104", -1},
        {"tan 80", 0, 0, u"5.67128", 0},
        {"tan 80", 1, 0, u"5.67128", 0},
        {"log 2", 0, 8, u".301030", 0},
        {"log 200", 0, 8, u".301030", 2},
        {"log 0.02", 0, 8, u".301030", -2},
        {"log 1000", 0, 8, u".000000", 3},
        {"log 9", 0, 8, u".954243", 0},
        {"log 1", 0, 8, u".000000", 0},
        {"log 10", 0, 8, u".000000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.sinNum ? ", red numbering" : ""));
        const RuleState start = withNumbering(c.sinNum);
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), start);
        ASSERT_EQ(d.refusal, Refusal::None);
        const Outcome o = outcome(d, start);
        // Item 0 is the marker for "any item", so only the text and the exponent are checked for
        // those cases.
        if (c.item != 0) {
            EXPECT_EQ(o.item, c.item);
        }
        // The rule's reading and the arithmetic must both show the case's six figures, so the plan
        // and the plain answer agree and both match the table.
        EXPECT_EQ(o.reading, QString::fromUtf16(c.text6));
        EXPECT_EQ(o.expected, QString::fromUtf16(c.text6));
        EXPECT_EQ(o.exponent, c.exponent);
    }
}

TEST(CalcDemonstration, IndexSectionAndAngleFollowTheRulesOfAPerson)
{
    struct Case {
        const char* text;
        int16_t sinNum;
        StepKind kind;  // the step looked at
        int item;
        double value;
        SlideIndex index;
        ScaleSection section;
        bool complement;
    };
    // Roots are set by section: √2000 and √0.002 are set as 20 on the right half, as 2000 and
    // 0.002 are 20 times an even power of ten; cube roots go by thirds, ∛0.2 as 200. With red
    // numbering, sin 30 is set at 60 as its complement.
    const Case cases[] = {
        {"2.5*3.2", 0, StepKind::IndexOver, 3, 2.5, SlideIndex::Left, ScaleSection::Whole, false},
        {"1.5*8", 0, StepKind::IndexOver, 15, 8, SlideIndex::Right, ScaleSection::Whole, false},
        {"√2", 0, StepKind::HairlineOver, 12, 2, SlideIndex::None, ScaleSection::LeftHalf, false},
        {"√20", 0, StepKind::HairlineOver, 12, 20, SlideIndex::None, ScaleSection::RightHalf, false},
        {"√2000", 0, StepKind::HairlineOver, 12, 20, SlideIndex::None, ScaleSection::RightHalf, false},
        {"√0.002", 0, StepKind::HairlineOver, 12, 20, SlideIndex::None, ScaleSection::RightHalf, false},
        {"∛2", 0, StepKind::HairlineOver, 5, 2, SlideIndex::None, ScaleSection::LeftThird, false},
        {"∛20", 0, StepKind::HairlineOver, 5, 20, SlideIndex::None, ScaleSection::MiddleThird, false},
        {"∛200", 0, StepKind::HairlineOver, 5, 200, SlideIndex::None, ScaleSection::RightThird, false},
        {"∛0.2", 0, StepKind::HairlineOver, 5, 200, SlideIndex::None, ScaleSection::RightThird, false},
        {"sin 30", 0, StepKind::SlideUnderHairline, 10, 30, SlideIndex::None, ScaleSection::Whole, false},
        {"sin 30", 1, StepKind::SlideUnderHairline, 10, 60, SlideIndex::None, ScaleSection::Whole, true},
        {"cos 30", 0, StepKind::SlideUnderHairline, 10, 60, SlideIndex::None, ScaleSection::Whole, true},
        {"cos 30", 1, StepKind::SlideUnderHairline, 10, 30, SlideIndex::None, ScaleSection::Whole, false},
        {"tan 30", 0, StepKind::SlideUnderHairline, 8, 30, SlideIndex::None, ScaleSection::Whole, false},
        {"tan 60", 0, StepKind::SlideUnderHairline, 7, 60, SlideIndex::None, ScaleSection::Whole, false},
        {"tan 30", 1, StepKind::SlideUnderHairline, 8, 60, SlideIndex::None, ScaleSection::Whole, true},
        {"tan 60", 1, StepKind::SlideUnderHairline, 7, 30, SlideIndex::None, ScaleSection::Whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.sinNum ? ", red numbering" : ""));
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), withNumbering(c.sinNum));
        ASSERT_EQ(d.refusal, Refusal::None);
        const DemonstrationStep* step = nullptr;
        for (const DemonstrationStep& s : d.steps) {
            // The "!step" keeps the first step of the wanted kind, so a later step of the same
            // kind does not replace it.
            if (s.kind == c.kind && !step)
                step = &s;
        }
        // Stops before the pointer is dereferenced below when no step of that kind exists.
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->item, c.item);
        EXPECT_DOUBLE_EQ(step->value, c.value);
        EXPECT_EQ(step->index, c.index);
        EXPECT_EQ(step->section, c.section);
        EXPECT_EQ(step->complement, c.complement);
    }
}

// The face a plan needs is turned to first, and the slide is brought home only where it must be.
TEST(CalcDemonstration, TurnsTheSlideAndBringsItHomeWhereNeeded)
{
    struct Case {
        const char* text;
        RuleState start;
        Face face;  // of every step after the turn
        bool turns;
        bool home;
    };
    // Both start with slide and cursor at kHome and differ only in the third value, which the
    // cases treat as the face: "sin 30" from back needs no turn, "log 2" from endForEnd needs none
    // either.
    const RuleState back{kHome, kHome, 1, 0};
    const RuleState endForEnd{kHome, kHome, 3, 0};
    // The slide stands away from home, so a reciprocal, which needs it home, gets a SlideHome
    // step, while a product simply starts from where it is.
    const RuleState slideAway{0, kHome, 0, 0};       // the left index over √10
    const RuleState slideAwayBack{5000000, 1000000, 1, 0};
    const Case cases[] = {
        {"2.5*3.2", back, Face::Front, true, false},
        {"2.5*3.2", endForEnd, Face::Front, true, false},
        {"2.5*3.2", slideAway, Face::Front, false, false},
        {"1/4", RuleState{}, Face::Front, false, false},
        {"1/4", slideAway, Face::Front, false, true},
        {"1/4", back, Face::Front, true, false},
        {"sin 30", RuleState{}, Face::Back, true, false},
        {"sin 30", back, Face::Back, false, false},
        {"tan 30", endForEnd, Face::Back, true, false},
        {"log 2", RuleState{}, Face::EndForEnd, true, false},
        {"log 2", slideAwayBack, Face::EndForEnd, true, true},
        {"log 2", endForEnd, Face::EndForEnd, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), c.start);
        ASSERT_EQ(d.refusal, Refusal::None);
        bool turned = false;
        bool home = false;
        // Starts at 1, so the estimate step is left out of the face check and a turn or home step
        // is looked for only among the moves.
        for (std::size_t i = 1; i < d.steps.size(); ++i) {
            turned |= d.steps[i].kind == StepKind::TurnSlide;
            home |= d.steps[i].kind == StepKind::SlideHome;
            EXPECT_EQ(d.steps[i].face, c.face);
        }
        EXPECT_EQ(turned, c.turns);
        EXPECT_EQ(home, c.home);
        // The plan's end must lie on the face every step after the turn used.
        EXPECT_EQ(d.end.slideRev, static_cast<int16_t>(c.face));
        // The plan is also replayed from its start, checking every step and that the reading
        // matches the answer.
        const Outcome o = outcome(d, c.start);
        EXPECT_EQ(o.reading, o.expected);
    }
}

// Products and quotients over the whole rule, from where the slide stands: every pair has a plan,
// and each reading is the arithmetic to its last figure. Three moves each round half a position
// unit (under 2e-7 of the number), so a reading may differ from the arithmetic's six figures by
// one in the last where the seventh figure lies near a half.
TEST(CalcDemonstration, ProductsAndQuotientsOverTheWholeRule)
{
    // The numbers sit near the ends of the decade and on both sides of √10 (3.16228), where the
    // choice of index changes.
    const double numbers[] = {1.01, 1.1, 1.25, 1.5, 1.99, 2.2, 3, 3.16, 3.17, 4.5, 5.5, 7, 8.8, 9.5, 9.99};
    // Three starts: the default state, slide and cursor both at 0, and both at kDecade on face 1.
    const RuleState starts[] = {RuleState{}, RuleState{0, 0, 0, 0}, RuleState{kDecade, kDecade, 1, 0}};
    for (const RuleState& start : starts) {
        for (double a : numbers) {
            for (double b : numbers) {
                struct Form {
                    const char* op;
                    double answer;
                };
                // Each pair is tried as a product, a quotient and two three-operand chains through
                // 2.3, with the answer computed left to right as the planner is expected to give
                // it.
                const Form forms[] = {{"*", a * b}, {"/", a / b}, {"*2.3/", a * 2.3 / b}, {"/2.3*", a / 2.3 * b}};
                for (const Form& form : forms) {
                    const QString text = QString::number(a) + QLatin1String(form.op) + QString::number(b);
                    SCOPED_TRACE(text.toStdString());
                    const Demonstration d = planDemonstration(text, start);
                    ASSERT_EQ(d.refusal, Refusal::None);
                    const Outcome o = outcome(d, start);
                    const double reading = o.reading.toDouble();
                    const double expected = o.expected.toDouble();
                    // Allows one and a half units of the last shown figure: 1.5e-5 for readings
                    // like "3.16228", fifteen times that for "31.6228", whose last figure is worth
                    // 1e-4.
                    EXPECT_LE(std::abs(reading - expected), 1.5e-5 * (expected >= 10 ? 10 : 1));
                    const DemonstrationStep& read = d.steps.back();
                    EXPECT_DOUBLE_EQ(read.answer, form.answer);
                    // The read value times ten to its exponent must agree with the answer to one
                    // part in a million, so the point is placed in the right decade.
                    EXPECT_NEAR(read.value * std::pow(10.0, read.exponent), form.answer, form.answer * 1e-6);
                }
            }
        }
    }
}

// The orders of n operands are n! many: a long product once kept the window busy for minutes. The
// search tries a bounded number of moves, whatever the product; what it finds is a true plan, and
// what it does not find is refused with a sentence.
TEST(CalcDemonstration, LongProductsArePlannedWithinABoundedSearch)
{
    // Returns the plan so callers may look at its refusal and move count; a found plan must read
    // within 3e-5 of the answer, relative above 1.
    const auto check = [](const QString& text, const RuleState& start) {
        SCOPED_TRACE(text.toStdString());
        const Demonstration d = planDemonstration(text, start);
        EXPECT_LE(d.searchMoves, kProductSearchMoves);
        if (d.refusal != Refusal::None) {
            EXPECT_EQ(d.refusal, Refusal::NoOrderFound);
            EXPECT_TRUE(d.steps.empty());
            return d;
        }
        const Outcome o = outcome(d, start);
        EXPECT_NEAR(o.reading.toDouble(), o.expected.toDouble(), 3e-5 * std::max(1.0, o.expected.toDouble()));
        return d;
    };
    // Equal operands are one choice: thirteen nines take a handful of moves, not 13! orders. Nine
    // times nine passes 10 from either index, so no order of them stays on the scales.
    const QString nines = QStringList(13, QStringLiteral("9")).join('*');
    const Demonstration ninesPlanned = check(nines, RuleState{});
    EXPECT_EQ(ninesPlanned.refusal, Refusal::NoOrderFound);
    // Allows 3 × 13 × 13 = 507 moves, so equal operands must not multiply the search by their
    // orders.
    EXPECT_LE(ninesPlanned.searchMoves, 3 * 13 * 13);

    // Products of 2 to 20 operands, two and three figures, multiplied and divided, from random places.
    uint32_t seed = 2026;
    // A linear congruential generator with a fixed seed, so every run builds the same texts; the
    // low eight bits are dropped because the low bits of such a generator repeat in short cycles.
    const auto random = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    // From two operands up to kMaxFactors, twelve random products each.
    for (int n = 2; n <= int(kMaxFactors); ++n) {
        for (int round = 0; round < 12; ++round) {
            QString text;
            for (int i = 0; i < n; ++i) {
                if (i > 0)
                    text += random(3) == 0 ? u'/' : u'*';
                // Not a power of ten: set at the right index, it reads 10 where 1 was set.
                text += QString::number((101 + random(899)) * std::pow(10.0, int(random(5)) - 3), 'g', 3);
            }
            // Slide and cursor start anywhere in one decade on face 0.
            const RuleState start{int32_t(random(uint32_t(kDecade))), int32_t(random(uint32_t(kDecade))), 0, 0};
            check(text, start);
        }
    }

    // One operand past kMaxFactors is refused before any search, so the move count stays 0.
    const QString tooMany = QStringList(int(kMaxFactors) + 1, QStringLiteral("2")).join('*');
    const Demonstration refused = planDemonstration(tooMany, RuleState{});
    EXPECT_EQ(refused.refusal, Refusal::TooManyFactors);
    EXPECT_EQ(refused.searchMoves, 0);
}

// Past the ends of SI and TI a person works in radians: sin and tan of a small angle are nearly the
// angle divided by ρ (57.3°, a radian), tan near 90° is ρ divided by the complement.
TEST(CalcDemonstration, SmallAnglesAndTangentsNear90GoThroughRadians)
{
    // The exact values are given to three or four figures, so the 0.6 percent tolerance below is
    // wider than their own rounding.
    const struct {
        const char* text;
        double exact;
    } cases[] = {{"sin 4", 0.0698}, {"tan 4", 0.0699}, {"sin 0.5", 0.008727}, {"tan 85", 11.43},
                 {"tan 88", 28.64}, {"cos 88", 0.0349}, {"sin 5.7", 0.0993}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Demonstration d = planDemonstration(QString::fromUtf8(c.text), RuleState{});
        ASSERT_EQ(d.refusal, Refusal::None);
        // Replays the plan and checks every step; the returned outcome itself is not used.
        const Outcome o = outcome(d, RuleState{});
        const DemonstrationStep& read = d.steps.back();
        // Value times ten to the exponent must come within 0.6 percent of the exact result, e.g.
        // sin 4 within about 0.0004 of 0.0698.
        EXPECT_NEAR(read.value * std::pow(10.0, read.exponent), c.exact, 0.006 * c.exact);
        // At least one step must carry rhoMark, the sign the plan went through radians.
        bool rho = false;
        for (const DemonstrationStep& step : d.steps)
            rho = rho || step.rhoMark;
        EXPECT_TRUE(rho) << "ρ is set on its mark";
        (void)o;
    }
}
