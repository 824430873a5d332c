#pragma once
// The face's zooms: the steps Zoom In and Zoom Out go through, and the zoom at which the D scale's
// decade is a length on the screen (Actual Size).

#include "calc/graduation_tables.h"

#include <algorithm>
#include <array>

namespace zoom {

inline constexpr std::array<double, 9> kSteps = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
// The narrowest an actual size may draw the face: a 50 mm rule on a coarse screen.
inline constexpr double kLeast = 0.2;
// Device pixels per layout pixel at the most: the canvas of the face stays near 20 MB.
inline constexpr double kMostDevicePixels = 4.0;

// The next step above or below `zoom`, or 0 when there is none.
inline double stepIn(double zoom)
{
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), zoom + 1e-9);
    return next == kSteps.end() ? 0.0 : *next;
}

inline double stepOut(double zoom)
{
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), zoom - 1e-9);
    return next == kSteps.begin() ? 0.0 : *(next - 1);
}

// The zoom at which D 1-10 is `millimetres` long on a screen of `devicePixelsPerMm` device pixels
// per millimetre and `ratio` device pixels per pixel, within what the face can be drawn at.
inline double actualSize(double millimetres, double devicePixelsPerMm, double ratio)
{
    const double zoom = millimetres * devicePixelsPerMm / (calc::kScaleLength * ratio);
    return std::clamp(zoom, kLeast, kMostDevicePixels / ratio);
}

}  // namespace zoom
