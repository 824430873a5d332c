#pragma once
// What the program keeps between runs: read from the per-user store at start into the model
// and the window, and collected from them again at exit (app/settings_store.h reads and
// writes the store).

#include "calc/practice.h"
#include "model/rule_model.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int kConstantCount = 8;
inline constexpr int kHistoryCount = 16;
inline constexpr int kEditTextMax = 30;  // characters in an edit-box list text
// The widest client area (2000 pixels) less the narrowest (625).
inline constexpr int kMaxExtraWidth = 1375;
inline constexpr int kRecentRuleCount = 4;  // rule files listed in Setting > Rule

enum class Language : int16_t { English = 0, Japanese = 1 };

// What the right button held on a bar does: both parts at once, the Shift steps or the Ctrl steps.
enum class RightClickMode : int16_t { Double = 0, Fast = 1, Reverse = 2 };

// How large the face shows, and how long a millimetre of the screen is.
struct ScreenSettings {
    double zoom = 1.0;         // Setting > Zoom In / Zoom Out; 1 is the natural size
    bool actualSize = false;   // Setting > Actual Size: the zoom follows the calibration
    int pixelsPerMetre = 0;    // device pixels, as calibrated (Setting > Calibrate Screen); 0: as the screen says
    int actualLength = 250;    // D 1-10 at the actual size, in millimetres

    bool operator==(const ScreenSettings&) const = default;
};

using PracticeTally = std::array<calc::Tally, calc::kAllPracticeKindCount>;

struct Settings {
    QPoint windowPosition{20, 20};
    bool alwaysOnTop = false;
    RightClickMode rightClick = RightClickMode::Fast;
    Language language = Language::English;
    bool numberLock = true;
    int extraWidth = 255;  // the client area's width beyond the narrowest, in pixels
    RuleSettings rule;
    bool readout = true;  // the readout's figures show (Setting > Readout)
    bool overviewStrip = true;  // the whole rule shows small in a learner mode (Setting > Overview Strip)
    bool welcomed = true;  // the first start's pointer to Show how and practice was given
    PracticeTally practiceTally{};  // over all sessions
    calc::Difficulty practiceDifficulty = calc::Difficulty::TwoFigures;
    calc::Tolerance practiceTolerance = calc::Tolerance::Graduation;
    std::array<QString, kConstantCount> constants = defaultConstants();
    std::array<QString, kHistoryCount> history = defaultHistories();
    QStringList recentRules;  // the rule files opened last, newest first
    ScreenSettings screen;

    bool operator==(const Settings&) const = default;

    static std::array<QString, kConstantCount> defaultConstants();
    static std::array<QString, kHistoryCount> defaultHistories();
};
