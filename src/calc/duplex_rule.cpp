// The duplex log-log rule of a classic 25 cm engineering model: face A with the trigonometric
// scales and LL1/LL01, face B with the other log-log scales and the folded ones.

#include "calc/rule_description.h"

#include <cmath>
#include <numbers>

namespace calc {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;
// The angles whose sine and tangent are 0.1: where S and T begin, under D 1.
const double kSineEnd = std::asin(0.1) * 180 / kPi;
const double kTangentEnd = std::atan(0.1) * 180 / kPi;

// Each value is from + i × step rather than a running sum, so rounding does not build up. The
// slack of a millionth of a step keeps the last value when rounding puts it just above to.
// Example: steps(1, 1.9, 0.1) gives ten values, 1 to 1.9. Without the slack, 1 + 9 × 0.1 could
// fall just past 1.9 and be lost.
std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> values;
    for (int i = 0; from + i * step <= to + step * 1e-6; ++i)
        values.push_back(from + i * step);
    return values;
}

// A decade's rows of C and D, and of A, B and K, repeated for each decade they span.
std::vector<GraduationRow> logRows()
{
    // The three rows tile 1 to 10 with no gap. The first is labelled at each tenth from 1 to 1.9,
    // the second at 2, 3 and 4, the third at each whole number from 4 to 10.
    return {{1, 2, 0.01, 0.05, 0.1, steps(1, 1.9, 0.1)}, {2, 4, 0.02, 0.1, 0.5, {2, 3, 4}},
            {4, 10, 0.05, 0.1, 0.5, steps(4, 10, 1)}};
}

// Each decade d repeats the rows 1–2, 2–5 and 5–10 with every number multiplied by f = 10^d.
// decades(2) gives six rows over 1 to 100 for A and B, and decades(3) gives nine over 1 to 1000
// for K. A decade's end value, such as 10, is labelled by both adjacent rows.
std::vector<GraduationRow> decades(int count)
{
    std::vector<GraduationRow> rows;
    for (int d = 0; d < count; ++d) {
        const double f = std::pow(10.0, d);
        rows.push_back({f, 2 * f, 0.02 * f, 0.1 * f, 0.5 * f, {f, 2 * f}});
        rows.push_back({2 * f, 5 * f, 0.05 * f, 0.1 * f, 0.5 * f, {3 * f, 4 * f, 5 * f}});
        rows.push_back({5 * f, 10 * f, 0.1 * f, 0.5 * f, f, steps(6 * f, 10 * f, f)});
    }
    return rows;
}

Scale scale(const char* name, ScaleFunction function, double first, double last, std::vector<GraduationRow> rows,
            Ink ink = Ink::Black, int shift = 0)
{
    Scale s;
    s.name = name;
    s.function = function;
    s.first = first;
    s.last = last;
    s.graduations = std::move(rows);
    s.ink = ink;
    s.shift = shift;
    return s;
}

// Marks are added and faces are listed by looking scales up by name after the list exists. Each
// name used there must match a name in rule.scales exactly; an unmatched mark name adds nothing.
RuleDescription build()
{
    // CF and DF run from π to 10π, but their rows give the figures as printed. They go from π to 4
    // and 4 to 10, then past 10 the figures start again at 1 and run to π at the right end.
    const std::vector<GraduationRow> folded = {{kPi, 4, 0.02, 0.1, 0.5, {4}},
                                               {4, 10, 0.05, 0.1, 0.5, steps(5, 10, 1)},
                                               {1, 2, 0.01, 0.05, 0.1, steps(1, 2, 0.1)},
                                               {2, kPi, 0.02, 0.1, 0.5, {3}}};
    // CIF's rows divide the printed figures 1 to 10 at 10/π, the value at its left end.
    const std::vector<GraduationRow> inverseFolded = {{1, 10 / kPi, 0.01, 0.05, 0.1, steps(1, 3, 0.5)},
                                                      {10 / kPi, 10, 0.05, 0.1, 0.5, steps(4, 10, 1)}};
    const GaugeMark pi{"π", kPi};
    RuleDescription rule;
    rule.name = "duplex";
    // Each log-log scale covers one tenfold range of the exponent: LL1 runs from e^0.01 to e^0.1,
    // LL2 from e^0.1 to e, and LL3 from e to e^10. LL01 to LL03 do the same with negative
    // exponents. The shift passed is 2, 1 and 0 along each set, the number of tenfold steps its
    // exponents lie below LL3's or LL03's. Bounds such as 2.7182818 and 2.7182819 sit on either
    // side of e, so no value falls in rows of both neighbours.
    rule.scales = {
        scale("C", ScaleFunction::Log, 1, 10, logRows()),
        scale("D", ScaleFunction::Log, 1, 10, logRows()),
        scale("CI", ScaleFunction::InverseLog, 10, 1, logRows(), Ink::Red),
        scale("DI", ScaleFunction::InverseLog, 10, 1, logRows(), Ink::Red),
        scale("A", ScaleFunction::Square, 1, 100, decades(2)),
        scale("B", ScaleFunction::Square, 1, 100, decades(2)),
        scale("K", ScaleFunction::Cube, 1, 1000, decades(3)),
        scale("CF", ScaleFunction::Folded, kPi, 10 * kPi, folded),
        scale("DF", ScaleFunction::Folded, kPi, 10 * kPi, folded),
        scale("CIF", ScaleFunction::InverseFolded, 10 / kPi, 1 / kPi, inverseFolded, Ink::Red),
        scale("L", ScaleFunction::Mantissa, 0, 1, {{0, 1, 0.002, 0.01, 0.05, steps(0, 1, 0.1)}}),
        scale("Ln", ScaleFunction::NaturalLog, 0, std::numbers::ln10, {{0, std::numbers::ln10, 0.01, 0.05, 0.1, steps(0, 2.3, 0.1)}}),
        scale("LL1", ScaleFunction::LogLog, std::exp(0.01), std::exp(0.1),
              {{1.0100502, 1.02, 0.0001, 0.0005, 0.001, {1.015, 1.02}},  // 1.01 lies left of its left end
               {1.02, 1.05, 0.0002, 0.001, 0.005, {1.03, 1.04, 1.05}},
               {1.05, 1.1051709, 0.0005, 0.001, 0.005, steps(1.06, 1.10, 0.01)}},
              Ink::Black, 2),
        scale("LL2", ScaleFunction::LogLog, std::exp(0.1), kE,
              {{1.1051710, 1.2, 0.001, 0.005, 0.01, {1.11, 1.15, 1.2}},
               {1.2, 1.4, 0.002, 0.01, 0.05, {1.25, 1.3, 1.35, 1.4}},
               {1.4, 1.8, 0.005, 0.01, 0.05, steps(1.5, 1.8, 0.1)},
               {1.8, 2.5, 0.01, 0.05, 0.1, {1.9, 2, 2.5}},
               {2.5, 2.7182818, 0.02, 0.1, 0.5, {}}},
              Ink::Black, 1),
        scale("LL3", ScaleFunction::LogLog, kE, std::exp(10.0),
              {{2.7182819, 4, 0.02, 0.1, 0.5, {3, 4}},     {4, 6, 0.05, 0.1, 0.5, {5, 6}},
               {6, 10, 0.1, 0.5, 1, {7, 8, 9, 10}},         {10, 15, 0.2, 1, 5, {15}},
               {15, 30, 0.5, 1, 5, {20, 30}},               {30, 50, 1, 5, 10, {40, 50}},
               {50, 100, 2, 10, 50, {100}},                 {100, 200, 5, 10, 50, {200}},
               {200, 500, 10, 50, 100, {500}},              {500, 1000, 50, 100, 500, {1000}},
               {1000, 2000, 100, 500, 1000, {2000}},        {2000, 5000, 200, 1000, 5000, {5000}},
               {5000, 10000, 500, 1000, 5000, {10000}},     {10000, 22026, 1000, 5000, 10000, {20000}}}),
        scale("LL01", ScaleFunction::NegativeLogLog, std::exp(-0.01), std::exp(-0.1),
              {{0.98, 0.9900498, 0.0001, 0.0005, 0.001, {0.99, 0.985, 0.98}},
               {0.95, 0.98, 0.0002, 0.001, 0.005, {0.97, 0.96, 0.95}},
               {0.9048375, 0.95, 0.0005, 0.001, 0.005, steps(0.91, 0.94, 0.01)}},
              Ink::Red, 2),
        scale("LL02", ScaleFunction::NegativeLogLog, std::exp(-0.1), std::exp(-1.0),
              {{0.8, 0.9048374, 0.001, 0.005, 0.01, {0.8, 0.85, 0.9}},
               {0.3678795, 0.8, 0.002, 0.01, 0.05, steps(0.4, 0.75, 0.05)}},
              Ink::Red, 1),
        scale("LL03", ScaleFunction::NegativeLogLog, std::exp(-1.0), std::exp(-10.0),
              {{0.1, 0.3678794, 0.002, 0.01, 0.05, steps(0.1, 0.35, 0.05)},
               {0.03, 0.1, 0.001, 0.005, 0.01, {0.03, 0.05}},
               {0.01, 0.03, 0.0005, 0.001, 0.005, {0.01, 0.02}},
               {0.005, 0.01, 0.0002, 0.001, 0.005, {0.005}},
               {0.001, 0.005, 0.0001, 0.0005, 0.001, {0.001, 0.002}},
               {0.0005, 0.001, 0.00005, 0.0001, 0.0005, {0.0005}},
               {0.0002, 0.0005, 0.00002, 0.0001, 0.0005, {0.0002}},
               {0.0000454, 0.0002, 0.00001, 0.00005, 0.0001, {0.0001}}},
              Ink::Red),
        scale("S", ScaleFunction::Sine, kSineEnd, 90,
              {{kSineEnd, 10, 0.05, 0.1, 0.5, steps(6, 10, 1)}, {10, 20, 0.1, 0.5, 1, {15, 20}},
               {20, 30, 0.2, 1, 5, {25, 30}}, {30, 60, 0.5, 1, 5, {40, 50, 60}},
               {60, 80, 1, 5, 10, {70, 80}}, {80, 90, 5, 10, 10, {90}}}),
        scale("T", ScaleFunction::Tangent, kTangentEnd, 45,
              {{kTangentEnd, 10, 0.05, 0.1, 0.5, steps(6, 10, 1)}, {10, 30, 0.1, 0.5, 1, steps(15, 30, 5)},
               {30, 45, 0.2, 1, 5, {35, 40, 45}}}),
        scale("ST", ScaleFunction::SmallAngle, 0.5729578, 5.7295780,
              {{0.5729578, 1, 0.01, 0.05, 0.1, steps(0.6, 1, 0.1)}, {1, 2, 0.01, 0.05, 0.1, {1.5, 2}},
               {2, 4, 0.02, 0.1, 0.5, steps(2.5, 4, 0.5)}, {4, 5.7295780, 0.05, 0.1, 0.5, {5}}}),
        // Its left end is 0.994987; no label stands beyond it.
        scale("P", ScaleFunction::Pythagorean, std::sqrt(0.99), 0,
              {{0.99, 0.994987, 0.0001, 0.0005, 0.001, {0.99}}, {0.98, 0.99, 0.0002, 0.001, 0.005, {0.98}},
               {0.95, 0.98, 0.0005, 0.001, 0.005, {0.95, 0.96, 0.97}}, {0.9, 0.95, 0.001, 0.005, 0.01, steps(0.9, 0.94, 0.01)},
               {0.8, 0.9, 0.002, 0.01, 0.05, {0.8}}, {0.6, 0.8, 0.005, 0.01, 0.05, {0.6, 0.7}},
               {0.4, 0.6, 0.01, 0.05, 0.1, {0.4, 0.5}}, {0.3, 0.4, 0.02, 0.1, 0.1, {0.3}},
               {0.1, 0.3, 0.05, 0.1, 0.1, {}}},
              Ink::Red),
    };
    for (const char* name : {"C", "D", "CF", "DF", "A", "B"})
        for (Scale& s : rule.scales)
            if (s.name == name)
                s.marks.push_back(pi);
    // e ends LL2 and begins LL3, and 1/e ends LL02 and begins LL03. Each mark therefore goes on
    // both scales that meet at it.
    for (Scale& s : rule.scales) {
        if (s.name == "LL2" || s.name == "LL3")
            s.marks.push_back({"e", kE});
        if (s.name == "LL02" || s.name == "LL03")
            s.marks.push_back({"1/e", 1 / kE});
    }
    const auto stock = [](const char* name) { return Row{name, RulePart::Stock}; };
    const auto slide = [](const char* name) { return Row{name, RulePart::Slide}; };
    // The face names A and B repeat two scale names but live in a separate list. Each face's rows
    // run in the order given, with one run of slide rows between stock rows. D appears on both
    // faces.
    rule.faces = {
        {"A", {stock("LL01"), stock("L"), stock("Ln"), stock("K"), stock("A"), slide("B"), slide("T"), slide("ST"),
               slide("S"), stock("D"), stock("DI"), stock("P"), stock("LL1")}},
        {"B", {stock("LL02"), stock("LL03"), stock("DF"), slide("CF"), slide("CIF"), slide("CI"), slide("C"),
               stock("D"), stock("LL3"), stock("LL2")}},
    };
    return rule;
}

}  // namespace

// The description is built once, on the first call; C++ runs a local static's initialization once,
// even when threads call at the same time. Every call returns the same object, which lasts until
// the program ends.
const RuleDescription& duplexRule()
{
    static const RuleDescription rule = build();
    return rule;
}

}  // namespace calc
