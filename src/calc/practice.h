#pragma once
// Practice: problems the rule computes, posed with a seeded generator, and the judge of an
// answer as a reading off a real rule is judged (a relative tolerance, so a misplaced decimal
// point is always wrong).

#include "calc/demonstration.h"
#include "calc/items.h"
#include "calc/number_format.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace calc {

struct RuleDescription;

// ReadScale is a drill: no calculation, one scale read under the hairline. Power, Exponential
// and NaturalLog take log-log scales.
enum class PracticeKind {
    Multiply, Divide, Square, SquareRoot, Cube, CubeRoot, Reciprocal, Sine, Tangent, Logarithm, ReadScale,
    Power, Exponential, NaturalLog
};
// The kinds every rule with C and D poses, the drill the single-sided rule's.
inline constexpr int kPracticeKindCount = 11;
inline constexpr std::array<PracticeKind, kPracticeKindCount> kPracticeKinds = {
    PracticeKind::Multiply, PracticeKind::Divide,     PracticeKind::Square,     PracticeKind::SquareRoot,
    PracticeKind::Cube,     PracticeKind::CubeRoot,   PracticeKind::Reciprocal, PracticeKind::Sine,
    PracticeKind::Tangent,  PracticeKind::Logarithm,  PracticeKind::ReadScale};
// With the log-log kinds, in the order of their values.
inline constexpr int kAllPracticeKindCount = 14;
inline constexpr std::array<PracticeKind, kAllPracticeKindCount> kAllPracticeKinds = {
    PracticeKind::Multiply, PracticeKind::Divide,     PracticeKind::Square,     PracticeKind::SquareRoot,
    PracticeKind::Cube,     PracticeKind::CubeRoot,   PracticeKind::Reciprocal, PracticeKind::Sine,
    PracticeKind::Tangent,  PracticeKind::Logarithm,  PracticeKind::ReadScale,  PracticeKind::Power,
    PracticeKind::Exponential, PracticeKind::NaturalLog};
constexpr bool isLogLog(PracticeKind kind)
{
    return kind == PracticeKind::Power || kind == PracticeKind::Exponential || kind == PracticeKind::NaturalLog;
}

// The scales a reading drill asks for, in the order a learner meets them.
struct DrillScale {
    const char* name;
    int item;  // the readout item under the hairline that reads it
    Face face;
};
inline constexpr std::array<DrillScale, 5> kDrillScales = {{{"D", kHairlineD, Face::Front},
                                                            {"A", kHairlineA, Face::Front},
                                                            {"K", kHairlineK, Face::Front},
                                                            {"CI", kSlideRow5, Face::Front},
                                                            {"L", kSlideRow5, Face::Back}}};


enum class Difficulty { TwoFigures, ThreeFigures };  // significant figures in the operands

// 0.2 %, 0.5 %, 1 %; or as a teacher judges a reading: within half the finest graduation where
// the answer is read.
enum class Tolerance { Fine, Normal, Coarse, Graduation };
inline constexpr int kToleranceCount = 4;
// Graduation: what the figures of a reading are judged by when asked whether they match.
double relativeTolerance(Tolerance tolerance);

struct Problem {
    PracticeKind kind = PracticeKind::Multiply;
    QString shown;       // "3.7 × 2.4"
    QString expression;  // as the Show how reader takes it: "3.7*2.4"
    double answer = 0.0; // by plain arithmetic; a drill's reading where the rule was set
    // A drill's scale (an index into kDrillScales) and where it sets the rule; -1: no drill.
    int drillScale = -1;
    RuleState rule{};
    // The scale the answer is read from and its finest graduation there, in the answer's units;
    // none: the kind's scale on the single-sided rule.
    std::string scale;
    double graduation = 0.0;
};

// A problem of one of `kinds` (none: every kind of kPracticeKinds), its operands with the
// difficulty's figures, that the rule computes: the demonstration planner accepts it from the
// rule's home, on `rule` where one is described. A drill reads one of the first `drillScales`
// of kDrillScales.
Problem generateProblem(std::mt19937& random, const std::vector<PracticeKind>& kinds, Difficulty difficulty,
                        int drillScales = 1, const RuleDescription* rule = nullptr);

// What a drill's scale reads with the rule set at `state` (the learner may have moved it).
double drillReading(const Problem& drill, const RuleState& state);

// The finest graduation of a scale at `reading`: the distance between the two ticks around it.
double graduationOn(const DrillScale& scale, double reading);

// Half a graduation of D at a place of D, in position units: how near a setting must come to
// count as made. Never under a pixel, which the keys can always reach.
int32_t settingTolerance(int32_t dPosition);

// The number typed, and nothing else: a decimal point or comma, an optional exponent. A comma
// that may as well group thousands ("1,225") is Ambiguous, as in the edit box.
TypedNumber readAnswer(QStringView text);

// Within the tolerance of the exact answer, relative to it; a drill within half a graduation.
bool judge(double answer, double exact, Tolerance tolerance);

// How an answer missed, as a teacher names it.
enum class Miss {
    None,            // right
    PointMisplaced,  // the figures are right, the decimal point is not
    Characteristic,  // a logarithm's fraction is right, its characteristic is not
    Graduation,      // about one graduation off, where the answer is read
    OtherScale,      // what a neighbouring scale shows there: the square, cube, root or reciprocal
    FarOff,
};
Miss missOf(double answer, const Problem& problem, Tolerance tolerance);

// The scale the answer is read from, and its finest graduation at the answer in the answer's
// units; how many of them an answer is off.
QString answerScale(const Problem& problem);
double answerGraduation(const Problem& problem);
double graduationsOff(double answer, const Problem& problem);

struct Tally {
    int right = 0;
    int tried = 0;
    // A tally that reached the largest count (a hand-edited store's) stays there.
    void count(bool wasRight)
    {
        if (tried == std::numeric_limits<int>::max())
            return;
        ++tried;
        right += wasRight ? 1 : 0;
    }
    bool operator==(const Tally&) const = default;
};

// How many of kDrillScales the drills ask for: D first, and one more for every three read right.
int drillScalesFor(const Tally& drills);

// "right,tried", as stored; anything unreadable gives an empty tally.
QString tallyText(const Tally& tally);
Tally parseTally(QStringView text);

}  // namespace calc
