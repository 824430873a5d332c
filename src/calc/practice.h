#pragma once
// Practice: problems the rule computes, posed with a seeded generator, and the judge of an
// answer as a reading off a real rule is judged (a relative tolerance, so a misplaced decimal
// point is always wrong).

#include "calc/number_format.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace calc {

enum class PracticeKind { Multiply, Divide, Square, SquareRoot, Cube, CubeRoot, Reciprocal, Sine, Tangent, Logarithm };
inline constexpr int kPracticeKindCount = 10;
inline constexpr std::array<PracticeKind, kPracticeKindCount> kPracticeKinds = {
    PracticeKind::Multiply, PracticeKind::Divide,     PracticeKind::Square, PracticeKind::SquareRoot,
    PracticeKind::Cube,     PracticeKind::CubeRoot,   PracticeKind::Reciprocal, PracticeKind::Sine,
    PracticeKind::Tangent,  PracticeKind::Logarithm};

enum class Difficulty { TwoFigures, ThreeFigures };  // significant figures in the operands

enum class Tolerance { Fine, Normal, Coarse };  // 0.2 %, 0.5 %, 1 %
double relativeTolerance(Tolerance tolerance);

struct Problem {
    PracticeKind kind = PracticeKind::Multiply;
    QString shown;       // "3.7 × 2.4"
    QString expression;  // as the Show how reader takes it: "3.7*2.4"
    double answer = 0.0; // by plain arithmetic
};

// A problem of one of `kinds` (none: every kind), its operands with the difficulty's figures,
// that the rule computes: the demonstration planner accepts it from the rule's home.
Problem generateProblem(std::mt19937& random, const std::vector<PracticeKind>& kinds, Difficulty difficulty);

// The number typed, and nothing else: a decimal point or comma, an optional exponent. A comma
// that may as well group thousands ("1,225") is Ambiguous, as in the edit box.
TypedNumber readAnswer(QStringView text);

// Within the tolerance of the exact answer, relative to it.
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

// "right,tried", as stored; anything unreadable gives an empty tally.
QString tallyText(const Tally& tally);
Tally parseTally(QStringView text);

}  // namespace calc
