#pragma once
// The menu texts of the ten slide memories.

#include <QString>

#include <cstdint>

namespace calc {

// "&n <face:D=a.bbbbb:cc>\tShift+n" for slot index 0-9: the face kept (C front, S back,
// SI back end for end), the D reading under the slide's left index, and a mark of where the
// slide stands against home ("||" at home, "}}" left of it, "{{" right of it).
QString memoryReadText(int index, int32_t slidePos, int faceFlags);
// "Set &n".
QString memorySetText(int index);

}  // namespace calc
