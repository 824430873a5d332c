#pragma once
// Number text formats: the formatter's six modes, the item format table, zero-round
// and parse. Texts are UTF-16 (QString). Nothing here depends on the process locale: the
// decimal point is always ".".

#include "calc/position.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace calc {

// The formatter writes into a buffer of 16 characters; its texts never exceed 15 characters.
inline constexpr int kFormatBufferSize = 16;

// How the formatter writes a number; stored and tested as the numbers 0-5 in this order.
enum class TextMode : int16_t {
    Decimal,           // six figures, cut to 7 characters
    Reduced,           // reduced to one decade, then as Decimal
    Fraction,          // a logarithm's fraction ".dddddd"
    FractionWithZero,  // as Fraction with a leading "0"
    Degrees,           // radians as degrees, minutes, seconds d°mm′ss″
    DecimalDegrees,    // radians as decimal degrees, not cut
};

// format(x, mode), returning exactly what the 16-character buffer holds. Any double is accepted;
// numbers whose integer part does not fit 32 bits, NaN and infinities give the overflowed text of
// the 32-bit truncation (see truncate.h), cut to the buffer.
QString format(double x, TextMode mode);
// The same for a mode given as its number; a number outside 0-5 writes nothing (empty text).
QString format(double x, int mode);

// Shown, zero-round and copy modes of a readout item.
struct ItemFormat {
    TextMode shown = TextMode::Decimal;
    TextMode zeroRound = TextMode::Decimal;
    TextMode copy = TextMode::Decimal;
    bool operator==(const ItemFormat&) const = default;
};
// item 1-16 (any other gives Decimal), unit = the active conversion code.
ItemFormat itemFormat(int item, Face face, int unit);
// The same for the face as stored (SlideRev).
inline ItemFormat itemFormat(int item, int slideRev, int unit) { return itemFormat(item, faceOf(slideRev), unit); }

// zero-round(x, n) on the focused item: n = 0 clears the last non-zero digit of the item's
// zero-round text ("0 Round"); n = 1-3 sets the last n digits to 0 (number lock). For an angle
// item (Degrees) x is radians when n is 0 and degrees otherwise; the result is in degrees.
double zeroRound(double x, int n, int focusedItem, Face face, int unit);

// The number at the start of a text: white space, an optional sign, digits with an optional
// point, an optional exponent; also "inf", "infinity" and "nan" as the platform's conversion
// reads them. What follows is ignored; a text without a number gives 0. A number too large
// for a double gives an infinity, one too small 0. Reads only the given characters.
double parse(QStringView text);

// A number as a person types or pastes it: as parse, but a text that does not start with a
// number is NotANumber, and a comma right after the number is a decimal comma ("2,5" is 2.5)
// unless it could as well group thousands or follow a point ("1,234", "1.5,2", "1,5.2"), which
// is Ambiguous.
struct TypedNumber {
    enum class Kind { Number, NotANumber, Ambiguous };
    Kind kind = Kind::NotANumber;
    double value = 0.0;
};
TypedNumber readTypedNumber(QStringView text);

}  // namespace calc
