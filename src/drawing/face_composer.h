#pragma once
// The face composer: draws the rule face once into the canvas (2501 × 136 pixels, 2100 pixels
// per decade, the left index at x 100 and the right index at x 2200), which the painter then only
// copies from. The two stator bands carry K, DF, D and A; the slide band carries the face chosen
// by SlideRev: 0 the front (CF, CIF, CI, C and the name plate), 1 the back (TI2, TI1, L, SI),
// 3 the back turned end for end. Canvas y is window y minus the face top (40).
//
// The slide band is drawn only when the slide face differs from the one drawn last; the stator
// bands are drawn at every composition. Canvas columns 2301 to 2500 are never drawn.

#include "calc/graduation_tables.h"
#include "calc/position.h"
#include "platform/dc.h"

#include <QImage>

#include <optional>

#include <cstdint>

#include <utility>

namespace face {
inline constexpr int kWidth = 2301;  // face columns 0 to 2300
}

// Fonts of the face and the window: Arial, character height 12 (normal) and 13 bold.
Font normalFont();
Font boldFont();

// Pixels per decade of the tables a face at `scale` device pixels per pixel is drawn with.
int scaleLengthAt(double scale);

// A new canvas, 2501 × 136 pixels at `scale` device pixels each, black like a new bitmap.
QImage newCanvas(double scale = 1.0);

using calc::Face;

struct FaceState {
    Face face = Face::Front;
    int16_t sinNum = 0;    // angle numbering; the face itself does not change with it
};

class FaceComposer {
public:
    // Draws into the canvas Dc, with tables built at its scale. Its text colour carries over from
    // one composition to the next, as the "current colour" of K, DF, D, A and the back face's
    // figures and names.
    void compose(Dc& canvas, const GraduationTables& tables, const FaceState& state);

    // The face whose slide band the canvas holds; none before the first composition.
    std::optional<Face> composedSlideFace() const { return m_composedSlideFace; }

private:
    std::optional<Face> m_composedSlideFace;
};
