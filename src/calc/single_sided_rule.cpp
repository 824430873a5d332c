// The single-sided rule's stock scales as data, with the graduations its face has always had:
// each row ends a step before the next begins, as the face's tables were built.

#include "calc/rule_description.h"


namespace calc {

namespace {

// A decade of A or K at factor f: ticks 1 to 1.98, 2 to 4.95 and 5 to 9.9 of it; the scale's
// end a tick of its own, shorter than a decade's start.
std::vector<GraduationRow> squareDecades(int count, std::array<int, 3> lastRowLengths, double lastRowMajor)
{
    std::vector<GraduationRow> rows;
    double f = 1;
    for (int d = 0; d < count; ++d, f *= 10) {
        rows.push_back({f, 1.98 * f, 0.02 * f, 0.1 * f, 0.5 * f, {}, {3, 5, 7}});
        rows.push_back({2 * f, 4.95 * f, 0.05 * f, 0.1 * f, 0.5 * f, {}, {3, 5, 7}});
        rows.push_back({5 * f, 9.9 * f, 0.1 * f, 0.5 * f, lastRowMajor * f, {}, lastRowLengths});
    }
    rows.push_back({f, f, f, f, f, {}, {5, 5, 5}});
    return rows;
}

RuleDescription build()
{
    RuleDescription rule;
    rule.name = "single";
    Scale d;
    d.name = "D";
    d.graduations = {{1, 1.99, 0.01, 0.05, 0.1, {}, {3, 5, 7}},
                     {2, 4.98, 0.02, 0.1, 0.5, {}, {3, 5, 9}},
                     {5, 10, 0.05, 0.1, 0.5, {}, {3, 5, 7}}};
    Scale a;
    a.name = "A";
    a.function = ScaleFunction::Square;
    a.last = 100;
    a.graduations = squareDecades(2, {3, 5, 5}, 0.5);
    Scale k;
    k.name = "K";
    k.function = ScaleFunction::Cube;
    k.last = 1000;
    k.graduations = squareDecades(3, {3, 5, 7}, 1);
    // On the slide's back: turned over, it runs from 1 at the left index to 0 at the right.
    Scale l;
    l.name = "L";
    l.function = ScaleFunction::InverseMantissa;
    l.first = 1;
    l.last = 0;
    l.graduations = {{0, 1, 0.002, 0.01, 0.05, {}, {3, 5, 7}}};
    rule.scales = {k, a, d, l};
    rule.faces = {{"front", {{"K", RulePart::Stock}, {"D", RulePart::Stock}, {"A", RulePart::Stock}}},
                  {"back", {{"L", RulePart::Slide}, {"D", RulePart::Stock}}}};
    return rule;
}

}  // namespace

const RuleDescription& singleSidedScales()
{
    static const RuleDescription rule = build();
    return rule;
}

}  // namespace calc
