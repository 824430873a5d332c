#pragma once
// The window's face for a rule described as data, laid out as the single-sided rule's: the scale
// names at the left, then three views cut from the whole face (around the slide's left index,
// around the hairline, around the right index), each with a column of readings before it: the
// stock scales at the left index, every scale at the hairline, the stock scales at the right
// index. The face's top is at client y 40; it is as tall as the rule's tallest face, and the
// bars below it move by the difference to the single-sided face (faceShift).

#include "calc/rule_readings.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

namespace described {

inline constexpr int kRowHeight = 20;
inline constexpr int kFaceTop = 40;
inline constexpr int kHairlineX = 345;  // + half extra, as on the single-sided rule
inline constexpr int kNamesRight = 37;  // the scale names' column ends here

// The face row at a client y, -1 outside the face's `rows` rows.
int rowAt(QPoint client, int rows);

// What the face adds to the height of the single-sided rule's (less than 0 for a rule of fewer
// rows); 0 for no description.
int faceShift(const calc::RuleDescription* rule);
int faceBottom(const calc::RuleDescription& rule);  // client y of the face's last line

// A reading's cell, and the reading whose cell holds a client point (an index into `readings`,
// or -1).
QRect cellOf(const calc::ScaleReading& reading, int extraWidth);
int readingAt(QPoint client, const std::vector<calc::ScaleReading>& readings, int extraWidth);

// The part a press on the face would drag (0 slide, 1 cursor) or -1: the views are handles, the
// reading cells and the names are not.
int dragPartAt(QPoint client, const calc::RuleFace& face, int clientWidth);

// The whole face at the bars' positions, at `scale` device pixels per pixel, to cut the views from.
QImage faceImage(const calc::RuleDescription& rule, const calc::RuleFace& face, int32_t slidePos,
                 int32_t cursorPos, double scale);

struct Paint {
    const calc::RuleFace* face = nullptr;
    const std::vector<calc::ScaleReading>* readings = nullptr;
    int32_t slidePos = 0;
    int32_t cursorPos = 0;
    int focused = -1;  // an index into readings
    bool figuresHidden = false;
    int extraWidth = 0;
    QColor background;
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

// Paints the face into client coordinates: views, readings, frames and the hairline.
void paint(QPainter& painter, const QImage& faceImage, const Paint& paint);

}  // namespace described
