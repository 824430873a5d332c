/*
 * Turns a rule written in YAML into a RuleDescription, or into a list of problems that carry the
 * file's line numbers. readRuleText parses the text. A Reader, which appends every problem to the
 * result's list, checks each mapping's keys and reads texts and numbers, while readScale,
 * readGraduation and readFace fill in the description. Along the way, maps record the line of each
 * scale, each face and the first row that names each scale. Only when reading finds nothing wrong
 * does checkRule run; its sentences are matched back to those lines, and a rule is returned only
 * if no problem remains. Scales named by kind take their function, range and colour from a fixed
 * table, and their graduations and marks from a defaults description.
 */
#include "calc/rule_file.h"

#include "calc/formula.h"

#include <QFile>
#include <QFileInfo>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>

namespace calc {

namespace {

// yaml-cpp counts lines from 0, so one is added; a node with no mark (negative line) gets 0, which
// stands for the file as a whole.
int lineOf(const YAML::Node& node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

std::string keyList(std::initializer_list<const char*> keys)
{
    std::string list;
    for (const char* key : keys)
        list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

// Reads one mapping's keys, each problem with its line; the caller asks for each key once.
class Reader {
public:
    // Holds the caller's problem list by reference, so that list must outlive the Reader; every
    // method only appends to it.
    explicit Reader(std::vector<RuleProblem>& problems) : m_problems(problems) {}

    void problem(const YAML::Node& node, const std::string& text) { m_problems.push_back({lineOf(node), text}); }

    // A mapping with no key but those allowed.
    bool mapping(const YAML::Node& node, const std::string& what, std::initializer_list<const char*> allowed)
    {
        // Only a node that is not a mapping stops the caller. Unknown keys are reported below, but
        // true is still returned, so the known keys are read and the file can show every problem
        // in one pass.
        if (!node.IsMap()) {
            problem(node, what + " must be a mapping of keys (" + keyList(allowed) + ")");
            return false;
        }
        for (const auto& entry : node) {
            // A key that is not a scalar, such as a list used as a key, is compared as an empty
            // string and so is reported as the unknown key ''.
            const std::string key = entry.first.IsScalar() ? entry.first.Scalar() : std::string();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; }))
                problem(entry.first, "unknown key '" + key + "' in " + what + "; expected " + keyList(allowed));
        }
        return true;
    }

    std::optional<std::string> text(const YAML::Node& map, const char* key, const std::string& what, bool required)
    {
        const YAML::Node node = map[key];
        if (!node) {
            if (required)
                problem(map, what + " needs the key '" + key + "'");
            return std::nullopt;
        }
        // An empty or non-scalar value is a problem even for an optional key, whereas an absent
        // optional key is not.
        if (!node.IsScalar() || node.Scalar().empty()) {
            problem(node, "'" + std::string(key) + "' of " + what + " must be a text");
            return std::nullopt;
        }
        return node.Scalar();
    }

    std::optional<double> number(const YAML::Node& node, const std::string& what)
    {
        double value = 0;
        // The finiteness check also rejects YAML's .inf and .nan, which decode as doubles.
        if (!node.IsScalar() || !YAML::convert<double>::decode(node, value) || !std::isfinite(value)) {
            problem(node, what + " must be a number");
            return std::nullopt;
        }
        return value;
    }

    std::optional<double> number(const YAML::Node& map, const char* key, const std::string& what, bool required)
    {
        const YAML::Node node = map[key];
        if (!node) {
            if (required)
                problem(map, what + " needs the key '" + key + "'");
            return std::nullopt;
        }
        return number(node, "'" + std::string(key) + "' of " + what);
    }

    std::vector<double> numbers(const YAML::Node& node, const std::string& what)
    {
        std::vector<double> values;
        if (!node.IsSequence()) {
            problem(node, what + " must be a list of numbers, such as [1, 2, 5]");
            return values;
        }
        // An item that is not a number is reported and skipped, so the result can be shorter than
        // the list; a caller that needs a fixed count, such as a range of two, then reports that
        // as well.
        for (const YAML::Node& item : node)
            if (const auto v = number(item, "each of " + what))
                values.push_back(*v);
        return values;
    }

    bool sequence(const YAML::Node& node, const std::string& what)
    {
        if (node.IsSequence())
            return true;
        problem(node, what + " must be a list (each entry on a line starting with '- ')");
        return false;
    }

private:
    std::vector<RuleProblem>& m_problems;
};

// Returns a row even when the node is bad: a non-mapping gives an all-zero row, and a missing
// from, to or minor gives NaN. The problem already recorded keeps such a row out of any returned
// rule.
GraduationRow readGraduation(Reader& r, const YAML::Node& node, const std::string& scale)
{
    GraduationRow row;
    const std::string what = "a graduation of " + scale;
    if (!r.mapping(node, what, {"from", "to", "minor", "mid", "major", "labels", "lengths"}))
        return row;
    row.start = r.number(node, "from", what, true).value_or(NAN);
    row.end = r.number(node, "to", what, true).value_or(NAN);
    row.minor = r.number(node, "minor", what, true).value_or(NAN);
    // Missing steps fall back down the chain major to mid to minor. For example, giving only minor
    // 0.1 makes mid and major 0.1 too, so every tick is major-length.
    row.mid = r.number(node, "mid", what, false).value_or(row.minor);
    row.major = r.number(node, "major", what, false).value_or(row.mid);
    if (node["labels"])
        row.labels = r.numbers(node["labels"], "the labels of " + scale);
    if (node["lengths"]) {
        const std::vector<double> lengths = r.numbers(node["lengths"], "the tick lengths of " + scale);
        // Each length must lie from 1 to 40. A fractional length passes and is truncated by int(),
        // so 2.7 becomes 2. A wrong count also covers items that numbers() dropped as non-numeric.
        if (lengths.size() != 3 || std::any_of(lengths.begin(), lengths.end(), [](double l) { return l < 1 || l > 40; }))
            r.problem(node["lengths"], "the tick lengths of " + scale + " must be three pixel counts from 1 to 40: minor, mid, major");
        else
            row.lengths = {int(lengths[0]), int(lengths[1]), int(lengths[2])};
    }
    return row;
}

// The standard kinds: each one's function and range, and the colour of a scale that grows to the left.
struct ScaleKind {
    const char* name;
    ScaleFunction function;
    int shift;
    double first, last;
    Ink ink;
};

// Linear search through a function-local static table, built once; the returned pointer stays
// valid for the program's life, and nullptr means no standard kind has that name.
const ScaleKind* kindNamed(const std::string& name)
{
    using F = ScaleFunction;
    constexpr double pi = std::numbers::pi, e = std::numbers::e;
    // The angles whose sine and tangent are 0.1: where S and T begin, under D 1.
    static const double sineEnd = std::asin(0.1) * 180 / pi, tangentEnd = std::atan(0.1) * 180 / pi;
    // A scale whose value falls from left to right lists first greater than last. P, for instance,
    // runs from √0.99, where lg(10√(1-0.99)) = lg 1 = 0, to 0, where lg 10 = 1.
    static const ScaleKind kinds[] = {
        {"C", F::Log, 0, 1, 10, Ink::Black},
        {"D", F::Log, 0, 1, 10, Ink::Black},
        {"CI", F::InverseLog, 0, 10, 1, Ink::Red},
        {"DI", F::InverseLog, 0, 10, 1, Ink::Red},
        {"A", F::Square, 0, 1, 100, Ink::Black},
        {"B", F::Square, 0, 1, 100, Ink::Black},
        {"K", F::Cube, 0, 1, 1000, Ink::Black},
        {"CF", F::Folded, 0, pi, 10 * pi, Ink::Black},
        {"DF", F::Folded, 0, pi, 10 * pi, Ink::Black},
        {"CIF", F::InverseFolded, 0, 10 / pi, 1 / pi, Ink::Red},
        {"L", F::Mantissa, 0, 0, 1, Ink::Black},
        {"Ln", F::NaturalLog, 0, 0, std::numbers::ln10, Ink::Black},
        {"LL1", F::LogLog, 2, std::exp(0.01), std::exp(0.1), Ink::Black},
        {"LL2", F::LogLog, 1, std::exp(0.1), e, Ink::Black},
        {"LL3", F::LogLog, 0, e, std::exp(10.0), Ink::Black},
        {"LL01", F::NegativeLogLog, 2, std::exp(-0.01), std::exp(-0.1), Ink::Red},
        {"LL02", F::NegativeLogLog, 1, std::exp(-0.1), std::exp(-1.0), Ink::Red},
        {"LL03", F::NegativeLogLog, 0, std::exp(-1.0), std::exp(-10.0), Ink::Red},
        {"S", F::Sine, 0, sineEnd, 90, Ink::Black},
        {"T", F::Tangent, 0, tangentEnd, 45, Ink::Black},
        {"ST", F::SmallAngle, 0, 0.5729578, 5.7295780, Ink::Black},
        {"P", F::Pythagorean, 0, std::sqrt(0.99), 0, Ink::Red},
    };
    for (const ScaleKind& kind : kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// Returns nullopt only when the entry cannot become a scale at all. A scale with lesser problems
// (a stray range, bad colour, bad graduation) is still returned, and the recorded problems
// withhold the whole rule.
std::optional<Scale> readScale(Reader& r, const YAML::Node& node, std::map<std::string, int>& lines,
                               const RuleDescription* defaults)
{
    if (!r.mapping(node, "a scale", {"name", "kind", "formula", "range", "colour", "graduations", "marks"}))
        return std::nullopt;
    const std::optional<std::string> name = r.text(node, "name", "a scale", true);
    if (!name)
        return std::nullopt;
    lines[*name] = lineOf(node);  // a second scale of the name is where the problem is
    const std::string what = "the scale " + *name;
    const std::optional<std::string> kind = r.text(node, "kind", what, false);
    const std::optional<std::string> formula = r.text(node, "formula", what, false);
    Scale scale;
    // A kind and a formula together are refused outright rather than letting one win, since they
    // would give different functions and ranges.
    if (kind && formula) {
        r.problem(node["formula"], what + " has both a kind and a formula; give one of them");
        return std::nullopt;
    }
    if (kind) {
        const ScaleKind* standard = kindNamed(*kind);
        if (!standard) {
            r.problem(node["kind"], "unknown kind '" + *kind + "' of " + what +
                                        "; expected one of C, D, CI, DI, CF, DF, CIF, A, B, K, L, Ln, S, T, ST, P, "
                                        "LL1, LL2, LL3, LL01, LL02, LL03");
            return std::nullopt;
        }
        scale.function = standard->function;
        scale.shift = standard->shift;
        scale.first = standard->first;
        scale.last = standard->last;
        scale.ink = standard->ink;
        // What the file leaves out, the built-in rule's scale of the kind gives.
        if (const Scale* known = defaults ? defaults->scale(*kind) : nullptr) {
            // Defaults are looked up by the kind, not by the scale's own name, so a scale named X
            // of kind D takes D's graduations and marks. A null defaults pointer leaves both
            // empty.
            scale.graduations = known->graduations;
            scale.marks = known->marks;
        }
    } else if (formula) {
        std::string error;
        scale.function = ScaleFunction::Formula;
        // compile gives a null pointer on failure and writes the reason into error, which the
        // problem text carries.
        scale.formula = Formula::compile(*formula, &error);
        if (!scale.formula) {
            r.problem(node["formula"], "the formula of " + *name + " does not parse: " + error);
            return std::nullopt;
        }
        const YAML::Node range = node["range"];
        if (!range) {
            r.problem(node, what + " needs the key 'range': the values at its left and right ends, such as [0, 20]");
            return std::nullopt;
        }
        const std::vector<double> ends = r.numbers(range, "the range of " + *name);
        // The two ends are taken in the order written; a first greater than last makes a scale
        // that reads right to left.
        if (ends.size() != 2) {
            r.problem(range, "the range of " + *name + " must be two numbers: the values at its left and right ends");
            return std::nullopt;
        }
        scale.first = ends[0];
        scale.last = ends[1];
        scale.graduations.clear();
    } else {
        r.problem(node, what + " needs a 'kind' (a standard scale such as D) or a 'formula' in x");
        return std::nullopt;
    }
    // A range beside a kind is reported, but the kind's own range is kept.
    if (kind && node["range"])
        r.problem(node["range"], "the range of " + *name + " is its kind's; a range goes with a formula");
    scale.name = *name;
    // An explicit colour overrides the kind's ink, so a CI could be drawn black.
    if (const auto colour = r.text(node, "colour", what, false)) {
        if (*colour == "black" || *colour == "red")
            scale.ink = *colour == "red" ? Ink::Red : Ink::Black;
        else
            r.problem(node["colour"], "unknown colour '" + *colour + "' of " + *name + "; expected black or red");
    }
    if (const YAML::Node graduations = node["graduations"]) {
        // A file's graduations replace the defaults' rows wholesale; they are cleared even when
        // the entry turns out not to be a list. The same holds for marks below.
        scale.graduations.clear();
        if (r.sequence(graduations, "the graduations of " + *name))
            for (const YAML::Node& row : graduations)
                scale.graduations.push_back(readGraduation(r, row, *name));
    }
    if (const YAML::Node marks = node["marks"]) {
        scale.marks.clear();
        if (r.sequence(marks, "the marks of " + *name)) {
            for (const YAML::Node& mark : marks) {
                const std::string markWhat = "a mark of " + *name;
                if (!r.mapping(mark, markWhat, {"name", "value"}))
                    continue;
                const auto markName = r.text(mark, "name", markWhat, true);
                const auto value = r.number(mark, "value", markWhat, true);
                if (markName && value)
                    scale.marks.push_back({*markName, *value});
            }
        }
    }
    // A mark missing its name or value is left out; its problem is already recorded.
    return scale;
}

// Records the face's line under its name and, under "scale@row" keys, the line of the first row
// naming each scale. checkRule's complaints about rows are placed by those keys, which cannot
// clash with a face name.
std::optional<RuleFace> readFace(Reader& r, const YAML::Node& node, std::map<std::string, int>& lines)
{
    if (!r.mapping(node, "a face", {"name", "rows"}))
        return std::nullopt;
    RuleFace face;
    face.name = r.text(node, "name", "a face", true).value_or(std::string());
    lines[face.name] = lineOf(node);
    const std::string what = "the face " + face.name;
    const YAML::Node rows = node["rows"];
    if (!rows) {
        r.problem(node, what + " needs the key 'rows'");
        return face;
    }
    if (!r.sequence(rows, "the rows of " + face.name))
        return face;
    for (const YAML::Node& row : rows) {
        if (!r.mapping(row, "a row of " + face.name, {"scale", "part"}))
            continue;
        Row read;
        read.scale = r.text(row, "scale", "a row of " + face.name, true).value_or(std::string());
        // A row without part is on the stock; an unknown part is reported and also read as stock.
        const std::string part = r.text(row, "part", "a row of " + face.name, false).value_or("stock");
        if (part != "stock" && part != "slide")
            r.problem(row["part"], "unknown part '" + part + "' of a row of " + face.name + "; expected stock or slide");
        read.part = part == "slide" ? RulePart::Slide : RulePart::Stock;
        // emplace leaves an existing key alone, so a scale named by several rows keeps the line of
        // the first.
        if (!read.scale.empty())
            lines.emplace(read.scale + "@row", lineOf(row));  // where a row names it first
        face.rows.push_back(read);
    }
    return face;
}

}  // namespace

// Each call goes through duplexRule, whose first call reads and parses the built-in resource.
const Scale* standardScale(const std::string& kind) { return duplexRule().scale(kind); }

const RuleDescription& duplexRule()
{
    // Function-local static: read once, on first use. It is read with no defaults, because taking
    // defaults from duplexRule here would call back into this same initialisation.
    static const RuleDescription rule = [] {
        QFile file(QStringLiteral(":/rules/duplex.yaml"));
        const bool read = file.open(QIODevice::ReadOnly);
        RuleFileResult result = readRuleText(file.readAll().toStdString(), nullptr);
        for (const RuleProblem& p : result.problems)
            qCritical("the built-in duplex rule, line %d: %s", p.line, p.text.c_str());
        // The read is attempted even if opening failed. Any failure is fatal, since every file
        // naming a kind depends on this rule.
        if (!read || !result.rule)
            qFatal("the built-in duplex rule cannot be read");
        return std::move(*result.rule);
    }();
    return rule;
}

RuleFileResult readRuleText(const std::string& text) { return readRuleText(text, &duplexRule()); }

// Parse errors stop at once with the single exception message. A root that is not a mapping also
// stops, since nothing below can be found.
RuleFileResult readRuleText(const std::string& text, const RuleDescription* defaults)
{
    RuleFileResult result;
    Reader r(result.problems);
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        result.problems.push_back({e.mark.line >= 0 ? e.mark.line + 1 : 0, "not YAML: " + e.msg});
        return result;
    }
    if (!r.mapping(root, "the file", {"name", "scales", "faces"}))
        return result;
    RuleDescription rule;
    rule.name = r.text(root, "name", "the file", true).value_or(std::string());
    // Each entry of the list under `key`, read into `into`.
    const auto readList = [&](const char* key, auto read, auto& into, std::map<std::string, int>& where) {
        // A missing or non-list key is reported. Entries whose reader gives nothing are dropped,
        // so the description holds only what was read whole.
        const YAML::Node list = root[key];
        if (!list)
            r.problem(root, std::string("the file needs the key '") + key + "'");
        else if (r.sequence(list, std::string("'") + key + "'"))
            for (const YAML::Node& node : list)
                if (auto entry = read(r, node, where))
                    into.push_back(std::move(*entry));
    };
    std::map<std::string, int> lines, faceLines;  // where each scale and face is written
    // Adapts readScale to the three-argument reader that readList calls, binding the defaults;
    // readFace already has that shape.
    const auto readScaleOf = [defaults](Reader& reader, const YAML::Node& node, std::map<std::string, int>& where) {
        return readScale(reader, node, where, defaults);
    };
    readList("scales", readScaleOf, rule.scales, lines);
    readList("faces", readFace, rule.faces, faceLines);
    // checkRule runs only on a fully read description, because NaN graduations or dropped scales
    // would bury the real problems under consequences of them.
    if (!result.problems.empty())
        return result;
    // The rules every description keeps, each said at the line of what it names.
    for (const std::string& problem : checkRule(rule)) {
        const std::string named = problem.substr(0, problem.find(':'));
        int line = lines.count(named) ? lines[named] : faceLines.count(named) ? faceLines[named] : 0;
        const auto rowNamed = problem.find("names the scale ");
        if (rowNamed != std::string::npos) {
            // The name after "names the scale " (16 characters) runs up to the next comma, or to
            // the end when there is none, because substr clamps the length. The line of the first
            // row naming that scale then replaces the face's line.
            const std::string scale = problem.substr(rowNamed + 16, problem.find(',', rowNamed) - rowNamed - 16);
            if (faceLines.count(scale + "@row"))
                line = faceLines[scale + "@row"];
        }
        result.problems.push_back({line, problem});
    }
    if (result.problems.empty())
        result.rule = std::move(rule);
    return result;
}

RuleFileResult readRuleFile(const QString& path)
{
    RuleFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problems.push_back({0, "cannot be read: " + file.errorString().toStdString()});
        return result;
    }
    // Reading one byte past the limit tells a too-long file apart without reading all of it.
    const QByteArray bytes = file.read(kMaxRuleFileBytes + 1);
    if (bytes.size() > kMaxRuleFileBytes) {
        result.problems.push_back({0, "is larger than 1 MiB: no rule file is that long"});
        return result;
    }
    return readRuleText(bytes.toStdString());
}

std::vector<std::string> problemLines(const QString& path, const std::vector<RuleProblem>& problems)
{
    std::vector<std::string> lines;
    const std::string file = path.toStdString();
    for (const RuleProblem& p : problems)
        lines.push_back(p.line > 0 ? file + ":" + std::to_string(p.line) + ": " + p.text : file + ": " + p.text);
    return lines;
}

}  // namespace calc
