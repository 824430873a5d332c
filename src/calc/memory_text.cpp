#include "calc/memory_text.h"

#include "calc/position.h"

#include <cmath>

namespace calc {

QString memoryReadText(int index, int32_t slidePos, int faceFlags)
{
    // Divided in two steps, as the text has always been computed, so no last digit moves.
    double v = reduce(std::pow(10.0, double(slideOffset(slidePos)) / double(kDecade / kStepFactor) / kStepFactor));
    v += 0.000005;
    const long a = static_cast<long>(v);
    const long b = static_cast<long>((v - a) * 100000);
    const char mark = slidePos == kHome ? '|' : slidePos < kHome ? '}' : '{';
    const char* face = (faceFlags & 3) == 0 ? "C" : (faceFlags & 2) ? "S" : "SI";
    const int n = (index + 1) % 10;
    return QString::asprintf("&%d <%s:%s=%ld.%05ld:%c%c>\tShift+%d", n, face, "D", a, b, mark, mark, n);
}

QString memorySetText(int index) { return QString::asprintf("Set &%d", (index + 1) % 10); }

}  // namespace calc
