#pragma once
// The rule on paper: its faces drawn at a true length in millimetres, as SVG, PDF or a PNG of
// 600 dots per inch, with a check bar of 100 mm that shows a print that was scaled. The faces are
// those the screen shows, drawn through a vector surface: the single-sided rule's composer draws
// into a Dc that tells each line, text, rectangle and picture, which is drawn again in
// millimetres; a described rule's face is painted straight onto the device.

#include "calc/demonstration.h"
#include "calc/rule_description.h"

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// Which faces go on the page: the one in view, or the rule's front, back or both.
enum class ExportFaces { InView, Front, Back, Both };

struct ExportRequest {
    QString path;             // .svg, .pdf or .png
    double lengthMm = 250.0;  // D from 1 to 10
    ExportFaces faces = ExportFaces::InView;
    bool home = false;  // the slide and the hairline at home rather than where they stand
    // Stock, slide and cursor as strips to cut out, with cut and fold lines, on A4 or Letter pages
    // (by the locale) in landscape, each with its check bar: a PDF of as many pages as it needs.
    bool kit = false;
    bool operator==(const ExportRequest&) const = default;
};

inline constexpr double kMinExportLength = 50.0, kMaxExportLength = 2000.0;
inline constexpr double kCheckBarMm = 100.0;

// The rule as it stands: the single-sided rule (no description) or a described one, its face in view.
struct RuleSnapshot {
    const calc::RuleDescription* rule = nullptr;
    calc::RuleState state;
    int ruleFace = 0;
    QString name;  // for the maker line: "single-sided rule", a file's rule name
};
// The rule as it stands, named for the maker line by its description, or the single-sided rule.
RuleSnapshot ruleSnapshot(const calc::RuleDescription* rule, const calc::RuleState& state, int ruleFace);

// The page a request gives: its size, and how it is painted in millimetres from its top left.
// Painted at `printScale` of its true size (a print fitted to a page), the check bar says so.
struct RulePage {
    QSizeF sizeMm;
    double marginMm = 0;  // white round the rule, which a printer's own margins replace
    std::function<void(QPainter&, double printScale)> paint;

    QSizeF contentMm() const { return sizeMm - QSizeF(2 * marginMm, 2 * marginMm); }
};
RulePage rulePage(const ExportRequest& request, const RuleSnapshot& snapshot);

// What is wrong with the request, in one line, before anything is drawn; empty when nothing is.
QString exportProblem(const ExportRequest& request);

// Writes the file whole or not at all; the problem in one line, empty on success.
QString exportRule(const ExportRequest& request, const RuleSnapshot& snapshot);
