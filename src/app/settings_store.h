#pragma once
// Reading the settings from the per-user store at start and writing them back, shortly after
// they change and at exit. The store's sections, keys and values are those every earlier
// version wrote. What is read is in range: a value no version writes (a hand-edited or damaged
// store) takes the nearest meaning the program has, and is written back that way.

#include "model/settings.h"

#include <chrono>

class Profile;

inline constexpr int32_t kScaleRevMarker = 257;

Settings readSettings(const Profile& profile);
// Empty when saved; otherwise why the store could not be written, and it is as it was. The
// lock file beside the store is waited for at most lockWait.
QString writeSettings(const Settings& settings, Profile& profile,
                      std::chrono::milliseconds lockWait = std::chrono::seconds(2));

// "%d,%d" of face flags (bits 0-1 the face, bit 2 the red numbering) and position; text
// without a comma gives the empty slot.
SlideMemory parseMemoryText(const QString& text);
QString memoryText(const SlideMemory& memory);
