#pragma once
// The six gauge glyphs (resource ids 181 to 186), black on white: c, π, ρ°, ρ′, ρ″ and √10.
// Their pictures are the XPM files res/gauge/gauge181.xpm ... gauge186.xpm, compiled in here
// rather than taken from the Qt resources, so the drawing code does not depend on which target
// carries those. For screens of more than one device pixel per pixel the same glyphs are drawn
// again from strokes.

#include <QImage>

// The glyph of resource id 181 to 186 (Format_RGB32); a null image for any other id.
QImage gaugeGlyph(int resourceId);
// The glyph drawn for `scale` device pixels per pixel (Format_RGB32, black on white): the bitmap
// at 1; at any other scale its strokes, as wide as a line of the face there, in an image of the
// bitmap's size times the scale, rounded up. A null image for any other id.
QImage gaugeGlyph(int resourceId, double scale);
