#pragma once
// Reading the settings from the per-user store at start and writing them back at exit. The
// store's sections, keys and values are those every earlier version wrote.

#include "model/settings.h"

class Profile;

inline constexpr int32_t kScaleRevMarker = 257;

Settings readSettings(const Profile& profile);
// Empty when saved; otherwise why the store could not be written.
QString writeSettings(const Settings& settings, Profile& profile);

// "%d,%d" of face flags (bits 0-1 the face, bit 2 the red numbering) and position; text
// without a comma gives the empty slot.
SlideMemory parseMemoryText(const QString& text);
QString memoryText(const SlideMemory& memory);
