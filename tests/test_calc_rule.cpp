// Rules as data: the duplex rule's description is good, each scale reads its formula against D
// (stock) or C (slide), its ticks stand where their values' positions are, and a description that
// breaks a rule is refused with a sentence naming the fault.
#include "calc/rule_description.h"
#include "calc/graduation_tables.h"
#include "calc/rule_file.h"
#include "calc/rule_readings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

using namespace calc;

namespace {
// Looks up a scale of the built-in duplex rule by name and records a failure naming it when the
// lookup gives null; every caller passes a name that rule defines.
const Scale& scaleNamed(const char* name)
{
    const Scale* s = duplexRule().scale(name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
}

// Folds a value into [1, 10) by a single factor of ten either way, as a folded scale reads: pi × 4
// = 12.566 gives 1.2566, and 0.3 gives 3. It folds only once, so 150 gives 15. That is enough here
// because pi × x for x in [1, 10) and 10 / (pi × x) both stay within one decade of [1, 10).
double foldedIntoDecade(double x) { return x >= 10 ? x / 10 : x < 1 ? x * 10 : x; }
}  // namespace

// checkRule returns a list of sentences, and each one is reported as its own failure, so a bad
// description shows all of its faults at once rather than only the first.
TEST(DuplexRule, TheDescriptionIsGood)
{
    const std::vector<std::string> problems = checkRule(duplexRule());
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    // This is an ASSERT because the next line indexes faces[1], which must exist; the row counts
    // then pin 13 rows on the front face and 10 on the back.
    ASSERT_EQ(duplexRule().faces.size(), 2u);
    EXPECT_EQ(duplexRule().faces[0].rows.size(), 13u);
    EXPECT_EQ(duplexRule().faces[1].rows.size(), 10u);
}

// Under the hairline at D = x every stock scale reads its formula; with the slide at home every
// slide scale reads its formula of C = x.
TEST(DuplexRule, EachScaleReadsItsFormula)
{
    using F = std::function<double(double)>;
    // Each scale's formula is written in terms of x, the value D shows at the same place. DF, CF
    // and CIF are folded, and S, T and ST convert radians to degrees with 180 / pi.
    const double pi = std::numbers::pi;
    const struct {
        const char* scale;
        F formula;
    } cases[] = {
        {"D", [](double x) { return x; }},
        {"C", [](double x) { return x; }},
        {"LL3", [](double x) { return std::exp(x); }},
        {"LL2", [](double x) { return std::exp(x / 10); }},
        {"LL1", [](double x) { return std::exp(x / 100); }},
        {"LL03", [](double x) { return std::exp(-x); }},
        {"LL02", [](double x) { return std::exp(-x / 10); }},
        {"LL01", [](double x) { return std::exp(-x / 100); }},
        {"A", [](double x) { return x * x; }},
        {"B", [](double x) { return x * x; }},
        {"K", [](double x) { return x * x * x; }},
        {"DI", [](double x) { return 10 / x; }},
        {"CI", [](double x) { return 10 / x; }},
        {"L", [](double x) { return std::log10(x); }},
        {"Ln", [](double x) { return std::log(x); }},
        {"P", [](double x) { return std::sqrt(1 - (x / 10) * (x / 10)); }},
        {"DF", [pi](double x) { return foldedIntoDecade(pi * x); }},
        {"CF", [pi](double x) { return foldedIntoDecade(pi * x); }},
        {"CIF", [pi](double x) { return foldedIntoDecade(10 / (pi * x)); }},
        {"S", [pi](double x) { return std::asin(x / 10) * 180 / pi; }},
        {"T", [pi](double x) { return std::atan(x / 10) * 180 / pi; }},
        {"ST", [pi](double x) { return x / 100 * 180 / pi; }},
    };
    // The fixed seed makes the 200 sampled places the same on every run, so a failure repeats
    // exactly.
    std::mt19937 random(17);
    // Places stay off the exact ends. At place 1, D reads 10, where P's formula gives 0 and the
    // relative tolerance below would shrink to zero.
    std::uniform_real_distribution<double> place(0.001, 0.999);
    const Scale& d = scaleNamed("D");
    for (int i = 0; i < 200; ++i) {
        // x is D's value at place p. Every other scale is read at the same p, so each formula is
        // checked against D, or against C, which equals D while the slide is at home.
        const double p = place(random), x = valueAt(d, p);
        for (const auto& c : cases) {
            const double expected = c.formula(x);
            // The tolerance is relative, 1e-9 of the expected value, because expected values span
            // from e^-10 on LL03 (about 4.5e-5) to e^10 on LL3 (about 22026).
            EXPECT_NEAR(valueAt(scaleNamed(c.scale), p), expected, 1e-9 * std::abs(expected)) << c.scale << " at D " << x;
            // This checks the opposite direction: positionOf of the expected value must return p
            // to within 1e-9 of the rule's length, so valueAt and positionOf invert each other for
            // every scale.
            EXPECT_NEAR(positionOf(scaleNamed(c.scale), expected), p, 1e-9) << c.scale << " at D " << x;
        }
    }
}

// The places the worked examples of a duplex rule start from.
TEST(DuplexRule, ValuesStandAtTheirKnownPlaces)
{
    // The expected places are given to five decimals. For example, LL3 reads e^D, so 10 stands
    // where D = ln 10 = 2.30259, and log10(2.30259) = 0.36222.
    const struct {
        const char* scale;
        double value, position;
    } cases[] = {
        {"LL2", 2, 0.84083},  {"LL1", 1.05, 0.68833}, {"LL3", 10, 0.36222}, {"LL3", 50, 0.59240},
        {"LL3", 5, 0.20667},  {"LL01", 0.97, 0.48372}, {"D", 1.2, 0.07918}, {"CF", 10, 0.50285},
        {"CF", 1, 0.50285},   {"C", 3.5, 0.54407},    {"S", 90, 1.0},       {"T", 45, 1.0},
        {"ST", 5.72958, 1.0}, {"P", 0, 1.0},
    };
    // A tolerance of 5e-6 is half a unit in the fifth decimal of the table above.
    for (const auto& c : cases)
        EXPECT_NEAR(positionOf(scaleNamed(c.scale), c.value), c.position, 5e-6) << c.scale << " " << c.value;
}

// Ticks stand at their values' places, inside the rule, one to a place, between 0.3 and 2.5 mm
// apart on a 250 mm rule; the levels and labels follow the rows.
TEST(DuplexRule, TicksStandWhereTheirValuesAre)
{
    for (const Scale& s : duplexRule().scales) {
        // Every scale must give more than 20 ticks, so the spacing checks below always have
        // something to compare.
        std::vector<Tick> ticks = ticksOf(s);
        ASSERT_GT(ticks.size(), 20u) << s.name;
        for (const Tick& t : ticks) {
            // DOUBLE_EQ holds each tick to within a few units in the last place of positionOf, so
            // ticksOf places its ticks through the same mapping the readings use.
            EXPECT_DOUBLE_EQ(t.position, positionOf(s, t.value)) << s.name;
            // A slack of 1e-4 lets end ticks pass when rounding puts them a hair outside 0 or 1.
            EXPECT_GE(t.position, -1e-4) << s.name << " " << t.value;
            EXPECT_LE(t.position, 1 + 1e-4) << s.name << " " << t.value;
        }
        // The ticks are sorted by position so neighbours can be compared; nothing here relies on
        // the order ticksOf returns them in.
        std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.position < b.position; });
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            // A fraction of the rule is turned into millimetres on a 250 mm rule, so ticks 0.004
            // apart are 1 mm apart.
            const double gap = (ticks[i].position - ticks[i - 1].position) * 250;
            // The 0.3 mm lower bound also rules out two ticks at one place, since their gap would
            // be 0.
            EXPECT_GE(gap, 0.3) << s.name << " between " << ticks[i - 1].value << " and " << ticks[i].value;
            EXPECT_LE(gap, 2.5) << s.name << " between " << ticks[i - 1].value << " and " << ticks[i].value;
        }
    }
    // These cases are sample ticks with the level and label their graduation row should give them.
    const struct {
        const char* scale;
        double value;
        TickLevel level;
        bool labelled;
    } cases[] = {
        {"D", 2, TickLevel::Major, true},     {"D", 1.05, TickLevel::Mid, false}, {"D", 1.01, TickLevel::Minor, false},
        {"D", 1.5, TickLevel::Major, true},   {"LL1", 1.0125, TickLevel::Mid, false},   {"LL3", 10, TickLevel::Major, true}, {"LL3", 100, TickLevel::Major, true},
        {"LL1", 1.015, TickLevel::Major, true}, {"A", 50, TickLevel::Major, true},  {"K", 1000, TickLevel::Major, true},
        {"S", 90, TickLevel::Major, true},    {"L", 0.5, TickLevel::Major, true}, {"CF", 10, TickLevel::Major, true},
    };
    for (const auto& c : cases) {
        const std::vector<Tick> ticks = ticksOf(scaleNamed(c.scale));
        // Ticks are matched within a relative 1e-9 of the value, because values such as 1.0125 are
        // not exact in binary.
        const auto found = std::find_if(ticks.begin(), ticks.end(),
                                        [&](const Tick& t) { return std::abs(t.value - c.value) < 1e-9 * c.value; });
        // This is an ASSERT so a tick that is not found stops the case before end() is
        // dereferenced.
        ASSERT_NE(found, ticks.end()) << c.scale << " " << c.value;
        EXPECT_EQ(found->level, c.level) << c.scale << " " << c.value;
        EXPECT_EQ(found->labelled, c.labelled) << c.scale << " " << c.value;
    }
}

// Each fault of a description, put into an otherwise good one-scale rule, is named.
TEST(RuleDescriptionCheck, RefusesWhatBreaksARule)
{
    // Each call builds a fresh one-scale rule, so each fault below is applied to an untouched copy
    // of it.
    const auto good = [] {
        RuleDescription rule;
        rule.name = "test";
        Scale d;
        d.name = "D";
        d.graduations = {{1, 10, 0.1, 0.5, 1, {1, 2, 5, 10}}};
        rule.scales = {d};
        rule.faces = {{"front", {{"D", RulePart::Stock}}}};
        return rule;
    };
    // The unaltered rule must pass the check; otherwise a refusal below would prove nothing about
    // the fault that was put in.
    ASSERT_TRUE(checkRule(good()).empty());
    const struct {
        const char* fault;
        std::function<void(RuleDescription&)> make;
        const char* message;
    } cases[] = {
        {"a function that turns back", [](RuleDescription& r) {
             // A sine from 6 to 170 degrees rises up to 90 and then falls, so it turns back. The D
             // graduations are cleared so they bring no second fault onto this scale.
             r.scales[0].function = ScaleFunction::Sine; r.scales[0].first = 6; r.scales[0].last = 170;
             r.scales[0].graduations.clear(); }, "not strictly monotonic"},
        {"a reversed range", [](RuleDescription& r) { std::swap(r.scales[0].first, r.scales[0].last); }, "reversed"},
        {"an empty range", [](RuleDescription& r) { r.scales[0].last = r.scales[0].first; }, "empty"},
        {"a range past the rule", [](RuleDescription& r) { r.scales[0].last = 100; }, "past the ends"},
        {"a label outside its row", [](RuleDescription& r) { r.scales[0].graduations[0].labels.push_back(12); }, "label 12"},
        {"a row outside the range", [](RuleDescription& r) { r.scales[0].graduations[0].end = 20; }, "outside the scale's range"},
        {"too many ticks", [](RuleDescription& r) { r.scales[0].graduations[0].minor = 0.0001; }, "more than 20000 ticks"},
        {"two scales of one name", [](RuleDescription& r) { r.scales.push_back(r.scales[0]); }, "two scales have this name"},
        {"a row of no scale", [](RuleDescription& r) { r.faces[0].rows.push_back({"LL9", RulePart::Slide}); }, "LL9"},
        {"no face", [](RuleDescription& r) { r.faces.clear(); }, "no face"},
    };
    // Each fault is applied to a new good rule and looked for by substring among all the problems.
    // On failure the message shows the first problem, or "accepted" when there was none.
    for (const auto& c : cases) {
        RuleDescription rule = good();
        c.make(rule);
        const std::vector<std::string> problems = checkRule(rule);
        const bool named = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.message) != std::string::npos; });
        EXPECT_TRUE(named) << c.fault << ": " << (problems.empty() ? "accepted" : problems.front());
    }
}

// Six significant figures, trailing zeros kept; L as its mantissa; nothing read as dashes.
TEST(RuleReadings, TextsHaveSixFigures)
{
    // D reads the plain value, and L reads a mantissa that is printed without its leading zero.
    const Scale& d = scaleNamed("D");
    const Scale& l = scaleNamed("L");
    const struct {
        const Scale* scale;
        double value;
        const char* text;
    } cases[] = {
        {&d, std::exp(3.0), "20.0855"}, {&d, 1, "1.00000"},          {&d, 9.9999996, "10.0000"},
        {&d, 0.0000453999, "0.0000453999"}, {&d, 22026.4658, "22026.5"}, {&d, 123456.7, "123457"},
        {&d, 0.367879441, "0.367879"}, {&l, std::log10(2.0), ".301030"}, {&d, std::nan(""), "-------"},
    };
    // Each case shows one rounding rule. 9.9999996 rounds to six figures as 10.0000, 123456.7
    // becomes 123457, small values keep six significant figures after their zeros, and NaN prints
    // as dashes.
    for (const auto& c : cases)
        EXPECT_EQ(readingText({c.scale, ReadingPlace::Hairline, false, c.value}).toStdString(), c.text) << c.value;
}

// Every scale of the face in view read under the hairline and, for the stock, under the slide's
// indexes, each to the last printed figure of its formula; an index off the rule reads nothing.
TEST(RuleReadings, EachReadingIsItsFormulaToTheLastFigure)
{
    const RuleDescription& rule = duplexRule();
    // The back face has six stock rows and four slide rows, which is why 22 readings are expected
    // below.
    const RuleFace& back = rule.faces[1];  // LL02 LL03 DF | CF CIF CI C | D LL3 LL2
    std::mt19937 random(23);
    // The slide offset is a fraction of the rule's length within ±0.4, and the hairline may be
    // anywhere from 0 to 1.
    std::uniform_real_distribution<double> offset(-0.4, 0.4), place(0.0, 1.0);
    const double pi = std::numbers::pi;
    for (int i = 0; i < 200; ++i) {
        const double s = offset(random), h = place(random);
        const std::vector<ScaleReading> readings = readingsOf(rule, back, s, h);
        // The count is 10 hairline readings, one per row, plus 6 under each of the slide's two
        // indexes, one per stock scale.
        ASSERT_EQ(readings.size(), 6u + 10u + 6u);
        for (const ScaleReading& r : readings) {
            // The left index stands at the slide offset s and the right index one rule-length
            // further, at s + 1.
            const double at = r.place == ReadingPlace::Hairline ? h : r.place == ReadingPlace::LeftIndex ? s : s + 1;
            // D's value at a place is 10^place, and a slide scale reads C, shifted by s. For
            // example, with s = 0.2 and h = 0.5, D = 3.16228 and C = 10^0.3 = 1.99526.
            const double x = std::pow(10.0, r.onSlide ? at - s : at);  // D there, or C for a slide scale
            const std::string& name = r.scale->name;
            // Scales not named in this chain, which are C and D, read x itself.
            const double expected = name == "LL3" ? std::exp(x) : name == "LL2" ? std::exp(x / 10)
                                  : name == "LL02" ? std::exp(-x / 10) : name == "LL03" ? std::exp(-x)
                                  : name == "DF" || name == "CF" ? foldedIntoDecade(pi * x)
                                  : name == "CIF" ? foldedIntoDecade(10 / (pi * x))
                                  : name == "CI" ? 10 / x : x;
            // For a slide scale, the hairline falls on it only when h − s lies in [0, 1]. An index
            // counts only while it stands on the rule between 0 and 1. Anything off the rule is
            // expected to read NaN.
            const bool onTheRule = r.place == ReadingPlace::Hairline ? (r.onSlide ? h - s : h) >= 0 && (r.onSlide ? h - s : h) <= 1
                                                                     : at >= 0 && at <= 1;
            // Both sides are compared as text, so differences below the sixth figure do not fail
            // the test; only the printed reading must match.
            const QString want = readingText({r.scale, r.place, r.onSlide, onTheRule ? expected : std::nan("")});
            EXPECT_EQ(readingText(r), want) << name << " at " << int(r.place) << ", slide " << s << ", hairline " << h;
        }
    }
}

// The single-sided rule's scales described as data give the ticks its face's tables hold:
// the same columns at 2100 pixels to the decade, and the same lengths.
TEST(SingleSidedScales, TicksAreTheFacesTables)
{
    // The single-sided description must pass the same check as the duplex rule before its ticks
    // are compared.
    EXPECT_TRUE(checkRule(singleSidedScales()).empty());
    const GraduationTables tables = GraduationTables::build();
    const auto expectSame = [](const char* name, const std::vector<Tick>& ticks, const Mark* marks, int last, int decade,
                               int decades) {
        // The table holds one decade; the scale draws it once for each decade it spans.
        std::vector<std::pair<int, int>> fromTable;
        // The table holds one decade in pixels, and each copy is shifted by a decade's width. A
        // uses 2 × 1050 and K uses 3 × 700, so every scale spans 2100 pixels in all.
        for (int d = 0; d < decades; ++d)
            for (int i = 0; i <= last; ++i)
                fromTable.push_back({marks[i].position + d * decade, marks[i].tickLength});
        // Sorting by position brings together duplicates where one decade's last mark meets the
        // next decade's first.
        std::sort(fromTable.begin(), fromTable.end());
        // Where two decades meet the longer tick shows.
        std::vector<std::pair<int, int>> table;
        // At a shared position only the longer of the two ticks is kept, as the comment above says
        // the drawing shows.
        for (const auto& m : fromTable) {
            if (!table.empty() && table.back().first == m.first)
                table.back().second = std::max(table.back().second, m.second);
            else
                table.push_back(m);
        }
        std::vector<std::pair<int, int>> described;
        for (const Tick& t : ticks)
            described.push_back({static_cast<int>(std::trunc(t.position * decade * decades + 0.5)), t.length});
        // This is an ASSERT so the index loop below stays inside both vectors.
        ASSERT_EQ(described.size(), table.size()) << name;
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(described[i], table[i]) << name << " tick " << i;
    };
    const RuleDescription& rule = singleSidedScales();
    // D and L are one decade of 2100 pixels, A is two decades of 1050, and K is three of 700, all
    // read from the tables built above.
    expectSame("D", ticksOf(*rule.scale("D")), tables.log.data(), tables.logLast, 2100, 1);
    expectSame("A", ticksOf(*rule.scale("A")), tables.a.data(), tables.akLast, 1050, 2);
    expectSame("K", ticksOf(*rule.scale("K")), tables.k.data(), tables.akLast, 700, 3);
    expectSame("L", ticksOf(*rule.scale("L")), tables.l.data(), tables.lLast, 2100, 1);
}

// A value typed for any reading of either duplex face moves the part that changes it so that the
// reading shows the value again, to the figures a position unit resolves; a part that does not
// change the reading, and a value off its scale, are refused.
TEST(RuleReadings, MovingToAReadingsValueShowsIt)
{
    const RuleDescription& rule = duplexRule();
    std::mt19937 random(31);
    // The slide is drawn within 2,000,000 position units of home, and the cursor between 300,000
    // and 6,000,000.
    std::uniform_int_distribution<int32_t> slideAt(kHome - 2000000, kHome + 2000000), cursorAt(300000, 6000000);
    for (const RuleFace& face : rule.faces) {
        for (int i = 0; i < 40; ++i) {
            const int32_t slide = slideAt(random), cursor = cursorAt(random);
            // Readings are taken at one random setting of the parts, which is where each move
            // starts from.
            const std::vector<ScaleReading> before =
                readingsOf(rule, face, slideOffsetFraction(slide), hairlineFraction(cursor));
            // The value a reading shows at another place of the parts: where the move must go.
            const int32_t otherSlide = slideAt(random), otherCursor = cursorAt(random);
            // Values read at a second random setting are values each reading is known to reach, so
            // they serve as targets the move can show.
            const std::vector<ScaleReading> there =
                readingsOf(rule, face, slideOffsetFraction(otherSlide), hairlineFraction(otherCursor));
            // Both lists come from the same face in the same order, so index r names the same
            // scale and place in each.
            for (size_t r = 0; r < before.size(); ++r) {
                const double value = there[r].value;
                // A reading that is off the rule there (NaN) gives no target.
                if (!std::isfinite(value))
                    continue;
                for (MovePart part : {MovePart::Slide, MovePart::Cursor}) {
                    const MoveResult move = planReadingMove(before[r], value, part, slide, cursor);
                    // readingMovesWith says whether a part changes this reading. A part that does
                    // not must be refused with CannotMove, never moved.
                    if (!readingMovesWith(before[r], part)) {
                        EXPECT_EQ(move.error, MoveError::CannotMove);
                        continue;
                    }
                    // A target that is reachable in principle may still be beyond the part's
                    // travel from this start; that result is not an error for this test.
                    if (!move.ok())
                        continue;  // beyond the bars' reach from here
                    // Only the chosen part takes the planned stored position; the other part stays
                    // where it was.
                    const int32_t s = part == MovePart::Slide ? move.storedPosition() : slide;
                    const int32_t c = part == MovePart::Cursor ? move.storedPosition() : cursor;
                    const ScaleReading after =
                        readingsOf(rule, face, slideOffsetFraction(s), hairlineFraction(c))[r];
                    // The check is made in position, to one unit of 1/kDecade, so huge LL3 values
                    // and tiny LL03 values are held to the same fineness.
                    const double unit = 1.0 / kDecade;
                    EXPECT_NEAR(positionOf(*after.scale, after.value), positionOf(*after.scale, value), unit)
                        << after.scale->name << " " << int(after.place) << " to " << value;
                }
            }
        }
    }
    const ScaleReading ll3{duplexRule().scale("LL3"), ReadingPlace::Hairline, false, 20.0};
    // LL3's range starts at e, so 2 and −1 lie off the scale and are refused with Domain.
    EXPECT_EQ(planReadingMove(ll3, 2.0, MovePart::Cursor, kHome, kHome).error, MoveError::Domain);  // LL3 starts at e
    EXPECT_EQ(planReadingMove(ll3, -1.0, MovePart::Cursor, kHome, kHome).error, MoveError::Domain);
    // NaN is refused with Overflow, an error distinct from Domain.
    EXPECT_EQ(planReadingMove(ll3, std::nan(""), MovePart::Cursor, kHome, kHome).error, MoveError::Overflow);
    // A folded scale's values are its own decade: 0.5 and 20 are not 5 and 2.
    const ScaleReading df{duplexRule().scale("DF"), ReadingPlace::Hairline, false, 5.0};
    // DF holds values only within its own decade. 0.5 and 20 are refused even though they fold to
    // the same digits as 5 and 2.
    for (double none : {0.5, 20.0})
        EXPECT_EQ(planReadingMove(df, none, MovePart::Cursor, kHome, kHome).error, MoveError::Domain) << none;
    EXPECT_TRUE(planReadingMove(df, 5.0, MovePart::Cursor, kHome, kHome).ok());
    // LL3 reads e^D, so e^3 stands at D = 3. The cursor's stored position must then be log10(3) ×
    // kDecade, rounded to a whole unit.
    const MoveResult e3 = planReadingMove(ll3, std::exp(3.0), MovePart::Cursor, kHome, kHome);
    ASSERT_TRUE(e3.ok());
    EXPECT_EQ(e3.storedPosition(), static_cast<int32_t>(std::round(std::log10(3.0) * kDecade)));
}

TEST(KnownRules, NamesAndDescriptions)
{
    // ruleNamed accepts only the exact keys. A different case, a trailing space or another
    // spelling gives no value.
    EXPECT_EQ(ruleNamed("single"), RuleKind::SingleSided);
    EXPECT_EQ(ruleNamed("duplex"), RuleKind::Duplex);
    for (const char* none : {"", "Duplex", "duplex ", "single-sided"})
        EXPECT_FALSE(ruleNamed(none).has_value()) << none;
    // Every entry of kKnownRules maps back to its own key through ruleKey.
    for (const KnownRule& known : kKnownRules)
        EXPECT_STREQ(ruleKey(known.kind), known.key);
    // The single-sided rule has no data description and gives null; the duplex rule gives one, and
    // it passes checkRule.
    EXPECT_EQ(describedRule(RuleKind::SingleSided), nullptr);
    ASSERT_NE(describedRule(RuleKind::Duplex), nullptr);
    EXPECT_TRUE(checkRule(*describedRule(RuleKind::Duplex)).empty());
}

// ---------------------------------------------------------------- rule files

// The built-in duplex rule is the rule file it is read from, which gives every scale, row and face
// itself: each kind spans the rule from end to end, its graduations are those of the reading
// resolution's table, and its marks stand on it.
TEST(RuleFiles, TheDuplexRuleIsItsFile)
{
    // The file is read from the source tree through KESTRIN_SOURCE_DIR, not from an installed
    // copy.
    QFile file(KESTRIN_SOURCE_DIR "/res/rules/duplex.yaml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const RuleFileResult read = readRuleText(file.readAll().toStdString(), nullptr);
    // When no rule comes back, the first problem's text becomes the failure message.
    ASSERT_TRUE(read.rule.has_value()) << (read.problems.empty() ? "" : read.problems.front().text);
    const RuleDescription& rule = *read.rule;
    // 22 scales is the same count as the formulas checked in EachScaleReadsItsFormula.
    EXPECT_EQ(rule.scales.size(), 22u);
    ASSERT_EQ(rule.faces.size(), 2u);
    EXPECT_EQ(rule.faces[0].rows.size(), 13u);
    EXPECT_EQ(rule.faces[1].rows.size(), 10u);
    for (const Scale& s : rule.scales) {
        SCOPED_TRACE(s.name);
        // The two ends map to 0 and 1 in either order, because a scale may run backwards along the
        // rule.
        EXPECT_NEAR(std::min(positionOf(s, s.first), positionOf(s, s.last)), 0.0, 1e-8);
        EXPECT_NEAR(std::max(positionOf(s, s.first), positionOf(s, s.last)), 1.0, 1e-8);
        // The scale is graduated along its length; a log-log scale to its very ends, where a
        // power's answer may be read.
        for (double p : {0.01, 0.25, 0.5, 0.75})
            EXPECT_GT(finestGraduation(s, valueAt(s, p)), 0.0) << p;
        if (s.function == ScaleFunction::LogLog || s.function == ScaleFunction::NegativeLogLog)
            EXPECT_TRUE(finestGraduation(s, s.first) > 0 && finestGraduation(s, s.last) > 0);
        // Every gauge mark's value must lie inside the scale's range, taken in either direction.
        for (const GaugeMark& m : s.marks)
            EXPECT_TRUE(m.value >= std::min(s.first, s.last) && m.value <= std::max(s.first, s.last)) << m.name;
    }
    const struct {
        const char* scale;
        double value, graduation;
    } samples[] = {{"D", 1.5, 0.01},   {"D", 7, 0.05},     {"LL1", 1.03, 0.0002}, {"LL2", 1.5, 0.005},
                   {"LL3", 12, 0.2},   {"LL3", 20000, 1000}, {"LL02", 0.5, 0.002}, {"LL03", 0.0003, 0.00002},
                   {"S", 85, 5},       {"T", 20, 0.1}};
    // These are exact expected graduation steps, such as 0.01 on D at 1.5 and 1000 on LL3 at
    // 20000.
    for (const auto& c : samples)
        EXPECT_DOUBLE_EQ(finestGraduation(*rule.scale(c.scale), c.value), c.graduation) << c.scale << " " << c.value;
}

// The docs' example reads: a formula scale reads its formula back at random places, and its
// standard scales are the duplex rule's.
TEST(RuleFiles, TheExampleReadsItsFormula)
{
    const RuleFileResult read = readRuleFile(KESTRIN_SOURCE_DIR "/docs/rules/decibel.yaml");
    ASSERT_TRUE(read.rule.has_value()) << (read.problems.empty() ? "" : read.problems.front().text);
    const RuleDescription& rule = *read.rule;
    EXPECT_EQ(rule.name, "Decibel rule");
    const Scale& db = *rule.scale("dB");
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0.0, 1.0);
    for (int i = 0; i < 100; ++i) {
        const double p = place(random);
        // The dB scale reads 10 × place across the whole rule, and positionOf returns the place to
        // within 1e-12.
        EXPECT_NEAR(valueAt(db, p), 10 * p, 1e-9);
        EXPECT_NEAR(positionOf(db, valueAt(db, p)), p, 1e-12);
    }
    // With the slide at 0 and the hairline at log10 2, dB reads 10 × 0.30103, which prints as
    // 3.01030.
    const std::vector<ScaleReading> readings = readingsOf(rule, rule.faces[0], 0, std::log10(2.0));
    const auto at = std::find_if(readings.begin(), readings.end(), [](const ScaleReading& r) {
        return r.scale->name == "dB" && r.place == ReadingPlace::Hairline;
    });
    ASSERT_NE(at, readings.end());
    EXPECT_EQ(readingText(*at), "3.01030");
    // A kind-named scale in the example gets the same graduation rows as the built-in duplex
    // rule's D.
    EXPECT_EQ(rule.scale("D")->graduations.size(), duplexRule().scale("D")->graduations.size());

    // A scale through zero reads zero there, not a hair beside it.
    const RuleFileResult centred = readRuleText("name: r\nscales:\n  - {name: Z, formula: '(x + 10) / 20', range: [-10, 10]}\n"
                                                "faces:\n  - name: a\n    rows:\n      - {scale: Z}\n");
    ASSERT_TRUE(centred.rule.has_value());
    // Z's formula (x + 10) / 20 over −10 to 10 puts 0 at place 0.5. The reading must print exactly
    // 0.00000 there, and moving to −5 must succeed.
    const ScaleReading zero{centred.rule->scale("Z"), ReadingPlace::Hairline, false, valueAt(*centred.rule->scale("Z"), 0.5)};
    EXPECT_EQ(readingText(zero), "0.00000");
    EXPECT_TRUE(planReadingMove(zero, -5, MovePart::Cursor, kHome, kHome).ok());
}

// Each kind of mistake is refused with the line it is on and what is expected; a file with any
// mistake gives no rule.
TEST(RuleFiles, BadFilesAreRefusedWithTheirLine)
{
    // This is the smallest file that gives a rule: one D scale and one face with one stock row.
    const std::string good = "name: r\nscales:\n  - {name: D, kind: D}\nfaces:\n  - name: a\n    rows:\n"
                             "      - {scale: D, part: stock}\n";
    EXPECT_TRUE(readRuleText(good).rule.has_value());
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"name: [unclosed\n", 2, "not YAML"},
        {"- just\n- a list\n", 1, "the file must be a mapping"},
        {"name: r\nscales:\n  - {name: D, kind: D}\n", 1, "needs the key 'faces'"},
        {"name: r\ncolour: red\nscales: []\nfaces: []\n", 2, "unknown key 'colour' in the file"},
        {"name: r\nscales:\n  - {name: D, kind: Q}\nfaces: []\n", 3, "unknown kind 'Q'"},
        {"name: r\nscales:\n  - {name: E, formula: 'x +* 2', range: [0, 1]}\nfaces: []\n", 3, "does not parse"},
        {"name: r\nscales:\n  - {name: E, formula: 'x / 2'}\nfaces: []\n", 3, "needs the key 'range'"},
        {"name: r\nscales:\n  - {name: E, formula: 'x', range: [0, one]}\nfaces: []\n", 3, "must be a number"},
        {"name: r\nscales:\n  - {name: E, formula: 'x', range: [1, 1]}\nfaces:\n  - {name: a, rows: []}\n", 3,
         "range is empty"},
        {"name: r\nscales:\n  - {name: E, formula: 'x', range: [1, 0]}\nfaces:\n  - {name: a, rows: []}\n", 3,
         "range is reversed"},
        {"name: r\nscales:\n  - {name: E, formula: '(x - 0.5)^2', range: [0.2, 1]}\nfaces:\n  - {name: a, rows: []}\n", 3,
         "not strictly monotonic"},
        {"name: r\nscales:\n  - {name: E, formula: 'ln(x)', range: [0, 1]}\nfaces:\n  - {name: a, rows: []}\n", 3,
         "no position at an end"},
        {"name: r\nscales:\n  - name: E\n    formula: 'x'\n    range: [0, 1]\n    graduations:\n"
         "      - {from: 0, to: 1, minor: 0.1, labels: [2]}\nfaces:\n  - {name: a, rows: []}\n", 3, "label"},
        {"name: r\nscales:\n  - name: E\n    formula: 'x'\n    range: [0, 1]\n    graduations:\n"
         "      - {from: 0, to: 1, minor: 0.00001}\nfaces:\n  - {name: a, rows: []}\n", 3, "ticks"},
        {"name: r\nscales:\n  - {name: D, kind: D}\n  - {name: D, kind: C}\nfaces:\n  - {name: a, rows: []}\n", 4,
         "two scales have this name"},
        {"name: r\nscales:\n  - {name: D, kind: D}\nfaces:\n  - name: a\n    rows:\n      - {scale: D}\n"
         "      - {scale: Q, part: slide}\n", 8, "names the scale Q, which is not defined"},
        {"name: r\nscales:\n  - {name: D, kind: D}\nfaces:\n  - name: a\n    rows:\n      - {scale: D, part: middle}\n", 7,
         "unknown part 'middle'"},
        {"name: r\nscales:\n  - {name: D, kind: D, formula: x, range: [1, 10]}\nfaces: []\n", 3, "both a kind and a formula"},
    };
    // What would make every move slow: too many rows, labels, or a step too fine to count.
    std::string rows = "name: r\nscales:\n  - {name: D, kind: D}\nfaces:\n  - name: a\n    rows:\n";
    for (size_t i = 0; i <= kMaxRows; ++i)
        rows += "      - {scale: D}\n";
    std::string labels = "name: r\nscales:\n  - name: E\n    formula: x\n    range: [0, 1]\n    graduations:\n"
                         "      - {from: 0, to: 1, minor: 0.5, labels: [";
    for (size_t i = 0; i <= kMaxLabels; ++i)
        labels += "0.5, ";
    labels += "1]}\nfaces:\n  - {name: a, rows: []}\n";
    const struct {
        std::string text;
        int line;
        const char* says;
    } limits[] = {
        {rows, 5, "more than 30 rows"},
        {labels, 3, "more than 1000 labels"},
        {"name: r\nscales:\n  - name: E\n    formula: x/1e20\n    range: [0, 1e20]\n    graduations:\n"
         "      - {from: 1e19, to: 1e19, minor: 1e-10}\nfaces:\n  - {name: a, rows: []}\n", 3, "step too fine"},
    };
    // Each limit must give no rule and must report its problem on the expected line.
    for (const auto& c : limits) {
        const RuleFileResult read = readRuleText(c.text);
        EXPECT_FALSE(read.rule.has_value());
        const auto said = std::find_if(read.problems.begin(), read.problems.end(), [&](const RuleProblem& p) {
            return p.text.find(c.says) != std::string::npos;
        });
        ASSERT_NE(said, read.problems.end()) << c.says << "\nfirst problem: " << read.problems.front().text;
        EXPECT_EQ(said->line, c.line) << said->text;
    }
    for (const auto& c : cases) {
        const RuleFileResult read = readRuleText(c.text);
        EXPECT_FALSE(read.rule.has_value()) << c.text;
        // Every malformed text must give at least one problem as well as no rule.
        ASSERT_FALSE(read.problems.empty()) << c.text;
        const auto said = std::find_if(read.problems.begin(), read.problems.end(), [&](const RuleProblem& p) {
            return p.text.find(c.says) != std::string::npos;
        });
        ASSERT_NE(said, read.problems.end()) << c.text << "\nfirst problem: " << read.problems.front().text;
        EXPECT_EQ(said->line, c.line) << c.text << "\n" << said->text;
    }
}

// A file too large to be a rule is refused unread, and one that cannot be read says why.
TEST(RuleFiles, LargeAndMissingFiles)
{
    // The directory name carries the process id, so runs of this test at the same time do not
    // share files.
    const QString dir = QDir::tempPath() + "/kestrin-rule-files-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    QFile large(dir + "/large.yaml");
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // The file is one byte past kMaxRuleFileBytes, the smallest size that must be refused.
    large.write(QByteArray(kMaxRuleFileBytes + 1, '#'));
    large.close();
    const RuleFileResult tooLarge = readRuleFile(large.fileName());
    ASSERT_EQ(tooLarge.problems.size(), 1u);
    EXPECT_NE(tooLarge.problems[0].text.find("larger than 1 MiB"), std::string::npos);
    const RuleFileResult missing = readRuleFile(dir + "/none.yaml");
    ASSERT_EQ(missing.problems.size(), 1u);
    // problemLines puts the path before each problem; rfind(..., 0) == 0 checks that the line
    // starts with the path and "cannot be read".
    EXPECT_EQ(problemLines(dir + "/none.yaml", missing.problems)[0].rfind((dir + "/none.yaml: cannot be read").toStdString(), 0), 0u);
    // A problem with a line number prints as path:line: text.
    EXPECT_EQ(problemLines("r.yaml", {{3, "what"}})[0], "r.yaml:3: what");
    QDir(dir).removeRecursively();
}

// A scale's tip says what it reads against D (stock) or C (slide).
TEST(RuleReadings, ScaleFormulasForTheNameColumn)
{
    const struct {
        const char* scale;
        bool onSlide;
        const char* formula;
    } cases[] = {
        {"D", false, "D=D"},           {"C", true, "C=C"},           {"CI", true, "CI=10/C"},
        {"A", false, "A=D^2"},         {"K", false, "K=D^3"},        {"LL3", false, "LL3=e^D"},
        {"LL1", false, "LL1=e^(D/100)"}, {"LL02", false, "LL02=e^(-D/10)"}, {"S", true, "S=asin(C/10)"},
        {"P", false, "P=sqrt(1-(D/10)^2)"}, {"L", false, "L=log(D)"},  {"CIF", true, "CIF=10/(C*pi)"},
    };
    // Each tip names the scale and gives its formula against D for a stock scale or C for a slide
    // scale.
    for (const auto& c : cases)
        EXPECT_EQ(scaleFormula(scaleNamed(c.scale), c.onSlide).toStdString(), c.formula);
    const RuleFileResult file = readRuleFile(KESTRIN_SOURCE_DIR "/docs/rules/decibel.yaml");
    ASSERT_TRUE(file.rule);
    // A formula scale from a file shows its formula as the position it takes rather than as a
    // reading of D.
    EXPECT_EQ(scaleFormula(*file.rule->scale("dB"), false).toStdString(), "dB: position=x / 10");
}
