#pragma once
// A slide rule as data: its scales (how a value maps to a place along the rule and back, the
// range, the graduations and the marks), the rows that carry them on the stock or the slide, and
// the faces. Positions are fractions of the scale length: 0 under D 1, 1 under D 10.
//
// A description is checked before use (checkRule): every scale's function strictly monotonic over
// its range and ending inside the rule, graduations and labels within the range, names unique,
// rows naming defined scales, a bounded number of ticks.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The standard scale functions; several scales share one (D and C, DI and CI, A and B, DF and CF).
enum class ScaleFunction {
    Log,               // lg x: C, D
    InverseLog,        // 1 - lg x: CI, DI
    Square,            // lg(x)/2: A, B
    Cube,              // lg(x)/3: K
    Folded,            // lg x - lg π over [π, 10π]: CF, DF
    InverseFolded,     // 1 - lg(πx) over [1/π, 10/π]: CIF
    Mantissa,          // x: L
    InverseMantissa,   // 1 - x: L on a slide turned over
    NaturalLog,        // x / ln 10: Ln
    LogLog,            // shift + lg(ln x): LL1, LL2, LL3 (shift 2, 1, 0)
    NegativeLogLog,    // shift + lg(-ln x): LL01, LL02, LL03
    Sine,              // lg(10 sin θ), θ in degrees: S
    Tangent,           // lg(10 tan θ): T
    SmallAngle,        // lg(100 θ π/180): ST
    Pythagorean,       // lg(10 √(1 - x²)): P
    Formula,           // a formula in x a rule file gives (Scale::formula)
};

class Formula;

enum class Ink { Black, Red };

// Ticks at every multiple of `minor` in [start, end] (start = end: one tick); a tick is major on
// a multiple of `major`, mid on a multiple of `mid`, and as long as its level's length (pixels
// at 2100 to the decade).
// Labels stand at the values listed.
struct GraduationRow {
    double start = 0, end = 0;
    double minor = 0, mid = 0, major = 0;
    std::vector<double> labels;
    std::array<int, 3> lengths{4, 6, 9};  // minor, mid, major
};

struct GaugeMark {
    std::string name;  // "π", "e", "1/e"
    double value = 0;
};

struct Scale {
    std::string name;
    ScaleFunction function = ScaleFunction::Log;
    int shift = 0;       // LogLog and NegativeLogLog: which of the three scales
    double first = 1;    // the value at the left end (position 0 for most; a range's ends)
    double last = 10;    // the value at the right end
    Ink ink = Ink::Black;
    std::vector<GraduationRow> graduations;
    std::vector<GaugeMark> marks;
    std::shared_ptr<const Formula> formula;  // ScaleFunction::Formula: the position of x
};

enum class RulePart { Stock, Slide };

struct Row {
    std::string scale;  // a Scale's name
    RulePart part = RulePart::Stock;
};

// One side of the rule, its rows from top to bottom.
struct RuleFace {
    std::string name;
    std::vector<Row> rows;
};

struct RuleDescription {
    std::string name;
    std::vector<Scale> scales;
    std::vector<RuleFace> faces;

    const Scale* scale(const std::string& name) const;
};

// Where `value` stands along the scale, as a fraction of its length; NaN outside its domain.
double positionOf(const Scale& scale, double value);
// The value that stands at `position`: what the scale reads there.
double valueAt(const Scale& scale, double position);

enum class TickLevel { Minor, Mid, Major };
struct Tick {
    double value;
    double position;
    TickLevel level;
    int length;
    bool labelled;
};
// Every tick of the scale's graduation rows, from the left end to the right; one where two rows
// meet.
std::vector<Tick> ticksOf(const Scale& scale);

// The distance between the ticks around `value`: the finest step of the graduation row that
// holds it, or of the nearest row below where rows leave a gap; NaN below every row.
double finestGraduation(const Scale& scale, double value);

// The most ticks a scale may have: more would be a description's mistake, and slow to draw. So
// would more labels to a graduation row, rows to a face (each is read and drawn at every move) or
// faces to a rule.
inline constexpr int kMaxTicks = 20000;
inline constexpr std::size_t kMaxLabels = 1000;
inline constexpr std::size_t kMaxRows = 30;
inline constexpr std::size_t kMaxFaces = 4;

// Each problem of a description in a sentence naming the scale or row; none when it is good.
std::vector<std::string> checkRule(const RuleDescription& rule);

// The built-in rules.
const RuleDescription& duplexRule();

// The rules the program offers, by the name the command line and the settings give them.
enum class RuleKind { SingleSided, Duplex, File };
struct KnownRule {
    RuleKind kind;
    const char* key;
};
inline constexpr std::array<KnownRule, 2> kKnownRules = {{{RuleKind::SingleSided, "single"}, {RuleKind::Duplex, "duplex"}}};
std::optional<RuleKind> ruleNamed(std::string_view key);
const char* ruleKey(RuleKind kind);
// What a built-in rule is drawn and read from: none for the single-sided rule, whose face has a
// composer of its own, and for a rule file, which the caller reads.
const RuleDescription* describedRule(RuleKind kind);
// The single-sided rule's stock scales D, A and K and its slide's L, with its own graduations.
const RuleDescription& singleSidedScales();

}  // namespace calc
