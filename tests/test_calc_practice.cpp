// Practice: the judge of a typed answer, the generator's problems (each one the planner computes
// from the rule's home, its answer by plain arithmetic) and the tally's stored text.
#include "calc/demonstration.h"
#include "calc/practice.h"
#include "calc/rule_description.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace calc;

TEST(PracticeJudge, ToleranceAndDecimalPoint)
{
    const struct {
        double answer;
        double exact;
        Tolerance tolerance;
        bool right;
    } cases[] = {
        {8.88, 8.88, Tolerance::Normal, true},
        {8.92, 8.88, Tolerance::Normal, true},     // 0.45 %
        {8.93, 8.88, Tolerance::Normal, false},    // 0.56 %
        {8.84, 8.88, Tolerance::Normal, true},
        {8.83, 8.88, Tolerance::Normal, false},
        {8.897, 8.88, Tolerance::Fine, true},      // 0.19 %
        {8.90, 8.88, Tolerance::Fine, false},      // 0.23 %
        {8.96, 8.88, Tolerance::Coarse, true},     // 0.9 %
        {8.98, 8.88, Tolerance::Coarse, false},    // 1.1 %
        // The digits right, the point wrong.
        {88.8, 8.88, Tolerance::Coarse, false},
        {0.888, 8.88, Tolerance::Coarse, false},
        {0.0301, 0.301, Tolerance::Coarse, false},
        {0.301, 0.30103, Tolerance::Normal, true},
        {-8.88, 8.88, Tolerance::Coarse, false},
        {0.0, 8.88, Tolerance::Coarse, false},
        {NAN, 8.88, Tolerance::Coarse, false},
        {INFINITY, 8.88, Tolerance::Coarse, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judge(c.answer, c.exact, c.tolerance), c.right)
            << c.answer << " for " << c.exact << " within " << relativeTolerance(c.tolerance);
}

TEST(PracticeJudge, ReadsTheTypedAnswer)
{
    using Kind = TypedNumber::Kind;
    const struct {
        const char* text;
        Kind kind;
        double value;
    } cases[] = {
        {"8.88", Kind::Number, 8.88}, {" 8.88 ", Kind::Number, 8.88}, {".301", Kind::Number, 0.301},
        {"8,88", Kind::Number, 8.88}, {"3.2e-4", Kind::Number, 3.2e-4}, {"12", Kind::Number, 12.0},
        {"", Kind::NotANumber, 0}, {"8.8.8", Kind::NotANumber, 0}, {"abc", Kind::NotANumber, 0},
        {"1e999", Kind::NotANumber, 0}, {"nan", Kind::NotANumber, 0}, {"inf", Kind::NotANumber, 0},
        {"8.88 cm", Kind::NotANumber, 0},
        // 35² written with a thousands separator is not 1.225: asked again, not judged wrong.
        {"1,225", Kind::Ambiguous, 0}, {"1.5,2", Kind::Ambiguous, 0},
    };
    for (const auto& c : cases) {
        const TypedNumber read = readAnswer(QString::fromUtf8(c.text));
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
}

// Every kind at both difficulties, over many seeds: the planner takes the expression from the
// rule's home, the answer is its arithmetic, and the operands have the difficulty's figures.
TEST(PracticeGenerator, EveryProblemIsOneTheRuleComputes)
{
    for (const PracticeKind kind : kPracticeKinds) {
        if (kind == PracticeKind::ReadScale)
            continue;  // a drill computes nothing
        for (const Difficulty difficulty : {Difficulty::TwoFigures, Difficulty::ThreeFigures}) {
            std::mt19937 random(static_cast<unsigned>(kind) * 7 + static_cast<unsigned>(difficulty));
            std::set<QString> seen;
            for (int i = 0; i < 200; ++i) {
                const Problem p = generateProblem(random, {kind}, difficulty);
                SCOPED_TRACE(p.expression.toStdString());
                EXPECT_EQ(p.kind, kind);
                const ReadExpression read = readExpression(p.expression);
                ASSERT_EQ(read.refusal, Refusal::None);
                EXPECT_EQ(planDemonstration(read.expression, RuleState{}).refusal, Refusal::None);
                EXPECT_DOUBLE_EQ(p.answer, read.expression.value());
                EXPECT_GT(p.answer, 0.0);
                for (const Factor& f : read.expression.factors) {
                    const QString digits = QString::number(f.value, 'g', 6).remove(u'.').remove(QRegularExpression("^0+|0+$"));
                    EXPECT_LE(digits.size(), difficulty == Difficulty::TwoFigures ? 2 : 3);
                }
                seen.insert(p.expression);
            }
            EXPECT_GT(seen.size(), 20u) << "the problems vary";
        }
    }
}

TEST(PracticeGenerator, TheSeedFixesTheProblemsAndOnlyTickedKindsCome)
{
    std::mt19937 a(42), b(42);
    const std::vector<PracticeKind> kinds = {PracticeKind::Divide, PracticeKind::Logarithm};
    std::set<PracticeKind> came;
    for (int i = 0; i < 100; ++i) {
        const Problem p = generateProblem(a, kinds, Difficulty::ThreeFigures);
        EXPECT_EQ(p.shown, generateProblem(b, kinds, Difficulty::ThreeFigures).shown);
        came.insert(p.kind);
    }
    EXPECT_EQ(came, (std::set<PracticeKind>{PracticeKind::Divide, PracticeKind::Logarithm}));

    std::mt19937 all(1);
    std::set<PracticeKind> every;
    for (int i = 0; i < 500; ++i)
        every.insert(generateProblem(all, {}, Difficulty::TwoFigures).kind);
    EXPECT_EQ(every.size(), static_cast<std::size_t>(kPracticeKindCount)) << "none ticked: every kind";
}

TEST(PracticeGenerator, ShownAsWrittenByHand)
{
    std::mt19937 random(3);
    const Problem product = generateProblem(random, {PracticeKind::Multiply}, Difficulty::TwoFigures);
    EXPECT_TRUE(product.shown.contains(QStringLiteral(" × "))) << product.shown.toStdString();
    const Problem root = generateProblem(random, {PracticeKind::SquareRoot}, Difficulty::TwoFigures);
    EXPECT_TRUE(root.shown.startsWith(QStringLiteral("√"))) << root.shown.toStdString();
    const Problem sine = generateProblem(random, {PracticeKind::Sine}, Difficulty::TwoFigures);
    EXPECT_TRUE(sine.shown.startsWith(QStringLiteral("sin ")) && sine.shown.endsWith(QStringLiteral("°")));
}

TEST(PracticeTally, StoredText)
{
    EXPECT_EQ(tallyText({3, 5}), "3,5");
    const struct {
        const char* text;
        Tally tally;
    } cases[] = {
        {"3,5", {3, 5}}, {"0,0", {}}, {" 7 , 9 ", {7, 9}}, {"", {}}, {"3", {}},
        {"6,5", {}},  // more right than tried
        {"-1,5", {}}, {"a,b", {}}, {"1,2,3", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseTally(QString::fromUtf8(c.text)), c.tally) << c.text;
}

// A hand-edited store may hold the largest count: the next answers neither overflow it nor lose it.
TEST(PracticeTally, CountsStayAtTheLargestNumber)
{
    const int most = std::numeric_limits<int>::max();
    for (const QString& stored : {QStringLiteral("2147483647,2147483647"), QStringLiteral("5,2147483647")}) {
        Tally tally = parseTally(stored);
        ASSERT_EQ(tally.tried, most) << stored.toStdString();
        for (bool right : {true, false, true}) {
            tally.count(right);
            EXPECT_EQ(tally.tried, most);
            EXPECT_LE(tally.right, tally.tried);
            EXPECT_GE(tally.right, 0);
        }
        EXPECT_EQ(parseTally(tallyText(tally)), tally);
    }
    Tally nearly{most - 1, most - 1};
    nearly.count(true);
    EXPECT_EQ(nearly, (Tally{most, most}));
}

// A wrong answer is named for how it missed: the point, a graduation, another scale's reading.
TEST(PracticeJudge, NamesTheKindOfMiss)
{
    const auto problem = [](PracticeKind kind, double answer) {
        Problem p;
        p.kind = kind;
        p.answer = answer;
        return p;
    };
    const struct {
        Problem problem;
        double answer;
        Miss miss;
    } cases[] = {
        {problem(PracticeKind::Multiply, 8.88), 8.88, Miss::None},
        {problem(PracticeKind::Multiply, 8.88), 88.8, Miss::PointMisplaced},
        {problem(PracticeKind::Multiply, 8.88), 0.0889, Miss::PointMisplaced},
        {problem(PracticeKind::Multiply, 8.88), 8.93, Miss::Graduation},   // one 0.05 step at 8.9
        {problem(PracticeKind::Multiply, 1.234), 1.244, Miss::Graduation},  // one 0.01 step at 1.2
        {problem(PracticeKind::Multiply, 1.234), 1.264, Miss::FarOff},      // three steps
        {problem(PracticeKind::Square, 13.69), 3.7, Miss::OtherScale},      // D read where A was meant
        {problem(PracticeKind::SquareRoot, 3.7), 13.7, Miss::OtherScale},   // A read where D was meant
        {problem(PracticeKind::Cube, 50.65), 3.7, Miss::OtherScale},        // D read where K was meant
        {problem(PracticeKind::Reciprocal, 0.27), 3.7, Miss::OtherScale},   // C read where CI was meant
        {problem(PracticeKind::Multiply, 8.88), 5.5, Miss::FarOff},
        {problem(PracticeKind::Multiply, 8.88), -8.88, Miss::FarOff},
        {problem(PracticeKind::Logarithm, 1.544), 0.544, Miss::Characteristic},  // log 35: the characteristic
        {problem(PracticeKind::Logarithm, 1.544), 15.44, Miss::PointMisplaced},
        {problem(PracticeKind::Logarithm, 1.544), 1.546, Miss::None},
        {problem(PracticeKind::Logarithm, 1.544), 1.35, Miss::FarOff},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missOf(c.answer, c.problem, Tolerance::Normal), c.miss) << c.problem.answer << " answered " << c.answer;
}

// The drills' graduations are the ticks the face draws: one significant figure of the distance
// between the two ticks around a reading.
TEST(PracticeDrill, GraduationsAreTheFacesTicks)
{
    const struct {
        int scale;  // index into kDrillScales
        double reading;
        double graduation;
    } cases[] = {
        {0, 1.234, 0.01}, {0, 3.47, 0.02},  {0, 7.9, 0.05},   {0, 9.99, 0.05},  // D
        {1, 1.5, 0.02},   {1, 15.0, 0.2},   {1, 30.0, 0.5},   {1, 70.0, 1.0},   // A, both halves
        {2, 1.2, 0.02},   {2, 150.0, 2.0},  {2, 700.0, 10.0},                   // K, three thirds
        {3, 3.47, 0.02},  {3, 1.01, 0.01},                                      // CI
        {4, 0.3, 0.002},  {4, 0.999, 0.002},                                    // L
    };
    for (const auto& c : cases)
        EXPECT_NEAR(graduationOn(kDrillScales[c.scale], c.reading), c.graduation, c.graduation * 1e-9)
            << kDrillScales[c.scale].name << " at " << c.reading;
}

// What a drill asks for is what its scale reads under the hairline: D, A = D², K = D³, CI = 10/D
// with the slide at home, and L = 1 - log D, the slide turned over running L from right to left.
TEST(PracticeDrill, TheReadingIsTheScalesFormula)
{
    std::mt19937 random(5);
    std::set<int> scales;
    for (int i = 0; i < 300; ++i) {
        const Problem p = generateProblem(random, {PracticeKind::ReadScale}, Difficulty::TwoFigures, 5);
        ASSERT_EQ(p.kind, PracticeKind::ReadScale);
        ASSERT_GE(p.drillScale, 0);
        scales.insert(p.drillScale);
        EXPECT_EQ(p.shown, QString::fromLatin1(kDrillScales[p.drillScale].name));
        const double d = std::pow(10.0, static_cast<double>(p.rule.cursorPos) / kDecade);
        const double formula[] = {d, d * d, d * d * d, 10 / d, 1 - std::log10(d)};
        EXPECT_NEAR(p.answer, formula[p.drillScale], 1e-6 * formula[p.drillScale]) << p.shown.toStdString();
        EXPECT_EQ(faceOf(p.rule.slideRev), kDrillScales[p.drillScale].face);
    }
    EXPECT_EQ(scales.size(), kDrillScales.size());

    // A learner starts on D alone and meets one more scale for every three read right.
    const struct {
        Tally tally;
        int scales;
    } progress[] = {{{0, 0}, 1}, {{2, 9}, 1}, {{3, 3}, 2}, {{9, 20}, 4}, {{400, 400}, 5}};
    for (const auto& c : progress)
        EXPECT_EQ(drillScalesFor(c.tally), c.scales) << c.tally.right;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(generateProblem(random, {PracticeKind::ReadScale}, Difficulty::TwoFigures, 1).drillScale, 0);
}

// Right within half a graduation of the reading; then the kind of miss a teacher names.
TEST(PracticeDrill, ReadingsAreJudgedByTheGraduation)
{
    Problem d;  // D at 3.47, where the ticks are 0.02 apart
    d.kind = PracticeKind::ReadScale;
    d.drillScale = 0;
    d.rule.cursorPos = static_cast<int32_t>(std::lround(std::log10(3.47) * kDecade));
    d.answer = drillReading(d, d.rule);
    ASSERT_NEAR(d.answer, 3.47, 1e-6);
    const struct {
        double answer;
        Miss miss;
    } cases[] = {
        {3.47, Miss::None},         {3.479, Miss::None},     {3.461, Miss::None},
        {3.485, Miss::Graduation},  {3.45, Miss::Graduation}, {34.7, Miss::PointMisplaced},
        {0.347, Miss::PointMisplaced}, {12.04, Miss::OtherScale},  // A there: 3.47²
        {2.88, Miss::OtherScale},   // CI there: 10 / 3.47
        {5.1, Miss::FarOff},        {-3.47, Miss::FarOff},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missOf(c.answer, d, Tolerance::Coarse), c.miss) << c.answer;
}

// Judged as a teacher judges a reading: within half the finest graduation where the answer is
// read, on the scale it is read from; past it, how many graduations off.
TEST(PracticeJudge, ByGraduationsAtTheEdgeOfHalfAGraduation)
{
    const auto problem = [](PracticeKind kind, double answer) {
        Problem p;
        p.kind = kind;
        p.answer = answer;
        return p;
    };
    const struct {
        Problem problem;
        double graduation;  // where the answer is read
        double answer;
        bool right;
    } cases[] = {
        {problem(PracticeKind::Multiply, 8.88), 0.05, 8.905, true},  // D 5-10: 0.05
        {problem(PracticeKind::Multiply, 8.88), 0.05, 8.906, false},
        {problem(PracticeKind::Multiply, 8.88), 0.05, 8.855, true},
        {problem(PracticeKind::Divide, 1.234), 0.01, 1.239, true},    // D 1-2: 0.01
        {problem(PracticeKind::Divide, 1.234), 0.01, 1.2395, false},
        {problem(PracticeKind::Multiply, 123.4), 1, 123.9, true},     // the same place, a hundred times
        {problem(PracticeKind::Multiply, 123.4), 1, 124, false},
        {problem(PracticeKind::Square, 13.69), 0.2, 13.79, true},     // A 10-19.8: 0.2
        {problem(PracticeKind::Square, 13.69), 0.2, 13.8, false},
        {problem(PracticeKind::Logarithm, 1.544), 0.002, 1.545, true},  // L: 0.002
        {problem(PracticeKind::Logarithm, 1.544), 0.002, 1.5451, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem.answer);
        EXPECT_NEAR(answerGraduation(c.problem), c.graduation, 1e-12);
        EXPECT_EQ(missOf(c.answer, c.problem, Tolerance::Graduation) == Miss::None, c.right) << c.answer;
    }
    EXPECT_NEAR(graduationsOff(8.98, problem(PracticeKind::Multiply, 8.88)), 2.0, 1e-9);
    EXPECT_EQ(answerScale(problem(PracticeKind::Cube, 50.65)), "K");
    // A choice of a fixed tolerance stays what it was.
    EXPECT_EQ(missOf(8.92, problem(PracticeKind::Multiply, 8.88), Tolerance::Normal), Miss::None);
    EXPECT_NE(missOf(8.92, problem(PracticeKind::Multiply, 8.88), Tolerance::Graduation), Miss::None);
}

// On the duplex rule practice poses powers, e^x and ln; each is judged on the scale its plan
// reads it from, a log-log value to that scale's graduation there.
TEST(PracticeGenerator, PosesLogLogProblemsOnTheDuplexRule)
{
    std::mt19937 random(7);
    const std::vector<PracticeKind> kinds = {PracticeKind::Power, PracticeKind::Exponential, PracticeKind::NaturalLog};
    std::set<PracticeKind> came;
    for (int i = 0; i < 150; ++i) {
        const Problem p = generateProblem(random, kinds, Difficulty::TwoFigures, 1, &duplexRule());
        SCOPED_TRACE(p.shown.toStdString());
        came.insert(p.kind);
        ASSERT_TRUE(isLogLog(p.kind));
        EXPECT_NEAR(p.answer, readExpression(p.expression).expression.value(), 1e-12 * std::abs(p.answer));
        const Scale* scale = duplexRule().scale(p.scale);
        ASSERT_NE(scale, nullptr);
        if (p.kind == PracticeKind::NaturalLog) {
            EXPECT_EQ(p.scale, "D");
        } else {
            EXPECT_TRUE(p.scale.starts_with("LL"));
            EXPECT_DOUBLE_EQ(p.graduation, finestGraduation(*scale, p.answer));
        }
        const double g = answerGraduation(p);
        EXPECT_EQ(missOf(p.answer + 0.49 * g, p, Tolerance::Graduation), Miss::None);
        EXPECT_EQ(missOf(p.answer - 0.49 * g, p, Tolerance::Graduation), Miss::None);
        EXPECT_EQ(missOf(p.answer + 0.51 * g, p, Tolerance::Graduation), Miss::Graduation);
        EXPECT_NEAR(graduationsOff(p.answer + 3 * g, p), 3.0, 1e-6);
    }
    EXPECT_EQ(came.size(), kinds.size());
    // The single-sided rule has no log-log scales: nothing of these kinds is posed on it, and a
    // problem drawn without a rule still falls back to one it computes.
    std::mt19937 again(7);
    EXPECT_FALSE(isLogLog(generateProblem(again, kinds, Difficulty::TwoFigures).kind));
}
