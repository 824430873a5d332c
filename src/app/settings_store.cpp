#include "app/settings_store.h"

#include "calc/conversions.h"
#include "calc/items.h"
#include "platform/profile.h"

#include "drawing/zoom.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kVelmo = QStringLiteral("Velmo");
const QString kMemory = QStringLiteral("Memory");
const QString kEditBox = QStringLiteral("EditBox");
const QString kPractice = QStringLiteral("Practice");
const QString kRuleFiles = QStringLiteral("RuleFiles");
const QString kScreen = QStringLiteral("Screen");

// The practice tally's keys, in the order of calc::kAllPracticeKinds.
constexpr const char* kTallyKeys[calc::kAllPracticeKindCount] = {
    "Multiply", "Divide", "Square", "SquareRoot", "Cube", "CubeRoot", "Reciprocal", "Sine", "Tangent", "Logarithm",
    "ReadScale", "Power", "Exponential", "NaturalLog"};

// The zoom as stored: "actual", or a percentage of the natural size, which a hand-edited value
// past the steps takes as the nearest step.
void readZoom(const QString& text, ScreenSettings& screen)
{
    if (text == QLatin1String("actual")) {
        screen.actualSize = true;
        return;
    }
    bool number = false;
    const double zoom = text.toDouble(&number) / 100;
    if (!number || !(zoom > 0))
        return;
    screen.zoom = *std::min_element(zoom::kSteps.begin(), zoom::kSteps.end(),
                                    [zoom](double a, double b) { return std::abs(a - zoom) < std::abs(b - zoom); });
}

QString numberedKey(const char* stem, int n) { return QString::asprintf("%s%02d", stem, n); }

// A C-style leading integer: blanks skipped, reading stops at the first non-digit.
long leadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    qsizetype end = i;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    const qlonglong value = text.mid(i, end - i).toLongLong(&ok);
    return ok ? static_cast<long>(static_cast<int32_t>(value)) : 0;
}

QString cutToEditText(const QString& text) { return text.left(kEditTextMax); }

// The program never stores a position outside the bars' limits nor the face 2; a hand-edited
// store could, and such values would jump the rule or overflow the bar arithmetic.
int32_t validPosition(int32_t position) { return std::clamp(position, calc::kPositionMin, calc::kPositionMax); }
Face faceOfFlags(int flags)
{
    switch (flags & 3) {
    case 1: return Face::Back;
    case 3: return Face::EndForEnd;
    default: return Face::Front;
    }
}

// A face as stored; a value no face has (2, say) is the front, as every version read it.
Face storedFace(int16_t value)
{
    switch (static_cast<Face>(value)) {
    case Face::Back: return Face::Back;
    case Face::EndForEnd: return Face::EndForEnd;
    default: return Face::Front;
    }
}

// The stored words of the first section are 16-bit.
int16_t readShort(const Profile& profile, const char* key, int16_t defaultValue)
{
    return static_cast<int16_t>(profile.getInt(kVelmo, key, defaultValue) & 0xFFFF);
}

// Values only a hand-edited store holds take the nearest meaning the program has.
RightClickMode rightClickOf(int16_t value)
{
    if (value < 0)
        return RightClickMode::Fast;
    return value == 0 ? RightClickMode::Double : value == 1 ? RightClickMode::Fast : RightClickMode::Reverse;
}
}  // namespace

SlideMemory parseMemoryText(const QString& text)
{
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return SlideMemory{};
    const int flags = static_cast<int16_t>(leadingInteger(text));
    SlideMemory memory;
    memory.position = validPosition(static_cast<int32_t>(leadingInteger(QStringView(text).mid(comma + 1))));
    memory.face = faceOfFlags(flags);
    memory.numbering = flags & 4 ? AngleNumbering::Red : AngleNumbering::Black;
    return memory;
}

QString memoryText(const SlideMemory& memory)
{
    return QString::asprintf("%d,%d", memory.faceFlags(), memory.position);
}

Settings readSettings(const Profile& profile)
{
    Settings s;
    const Settings defaults;
    s.windowPosition = {readShort(profile, "Xpos", 20), readShort(profile, "Ypos", 20)};
    s.alwaysOnTop = readShort(profile, "TopWin", 0) != 0;
    const int16_t slideRev = readShort(profile, "SlideRev", 0);
    s.rule.face = storedFace(slideRev);
    s.rule.numbering = readShort(profile, "SinNum", 0) != 0 ? AngleNumbering::Red : AngleNumbering::Black;
    // A code this version does not know is no conversion.
    s.rule.conversion = calc::conversionMode(readShort(profile, "Unit", 0)).unit;
    s.rightClick = rightClickOf(readShort(profile, "RightClick", 1));
    s.language = readShort(profile, "Language", 0) == 0 ? Language::English : Language::Japanese;
    const bool positionsValid = profile.getInt(kVelmo, "ScaleRev", 0) == kScaleRevMarker;
    if (positionsValid) {
        s.rule.slidePosition = validPosition(static_cast<int32_t>(profile.getInt(kVelmo, "SlidePos", calc::kHome)));
        s.rule.cursorPosition = validPosition(static_cast<int32_t>(profile.getInt(kVelmo, "CursorPos", calc::kHome)));
    }
    // The model's rules: an item that is none is D under the hairline; a conversion focuses C.
    s.rule.focusedItem = readShort(profile, "NumFoucs", 11);
    if (!calc::isItem(s.rule.focusedItem))
        s.rule.focusedItem = 11;
    if (s.rule.conversion != 0)
        s.rule.focusedItem = 10;
    s.numberLock = readShort(profile, "NumberVariable", 1) == 1;
    // The window is as narrow and as wide as it can be, no more.
    s.extraWidth = std::clamp<int>(readShort(profile, "CxSize", static_cast<int16_t>(defaults.extraWidth)), 0,
                                   kMaxExtraWidth);
    s.readout = readShort(profile, "Readout", 1) != 0;
    s.overviewStrip = readShort(profile, "OverviewStrip", 1) != 0;
    // A rule this version does not know shows the single-sided one.
    const QString rule = profile.getString(kVelmo, "Rule", QString());
    s.rule.rule = calc::ruleNamed(rule.toStdString()).value_or(calc::RuleKind::SingleSided);
    if (rule == QLatin1String(calc::ruleKey(calc::RuleKind::File))) {
        s.rule.rule = calc::RuleKind::File;
        s.rule.ruleFile = profile.getString(kVelmo, "RuleFile", QString());
    }
    s.rule.ruleFace = readShort(profile, "RuleFace", 0);
    s.welcomed = readShort(profile, "Welcomed", 0) != 0;
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i)
        s.practiceTally[i] = calc::parseTally(profile.getString(kPractice, QString::fromLatin1(kTallyKeys[i]), {}));
    // A hand-edited value past the choices is the nearest choice.
    s.practiceDifficulty = profile.getInt(kPractice, "Difficulty", 0) == 1 ? calc::Difficulty::ThreeFigures
                                                                           : calc::Difficulty::TwoFigures;
    // A store that never chose one is judged by graduations; a choice stored stays.
    const int tolerance = std::clamp(static_cast<int32_t>(profile.getInt(kPractice, "Tolerance", 3)), 0,
                                     calc::kToleranceCount - 1);
    s.practiceTolerance = static_cast<calc::Tolerance>(tolerance);

    const QString emptyMemory = memoryText(SlideMemory{});
    for (int n = 1; n <= kMemorySlots; ++n) {
        s.rule.memories[n - 1] = positionsValid
            ? parseMemoryText(profile.getString(kMemory, numberedKey("Memory", n), emptyMemory))
            : SlideMemory{};
    }
    for (int n = 1; n <= kConstantCount; ++n)
        s.constants[n - 1] = cutToEditText(profile.getString(kEditBox, numberedKey("Cont", n), defaults.constants[n - 1]));
    for (int n = 1; n <= kHistoryCount; ++n)
        s.history[n - 1] = cutToEditText(profile.getString(kEditBox, numberedKey("Histry", n), defaults.history[n - 1]));
    readZoom(profile.getString(kScreen, "Zoom", QString()), s.screen);
    // A calibration is a screen of 1 to 100 device pixels per millimetre; anything else is none.
    const int32_t perMetre = static_cast<int32_t>(profile.getInt(kScreen, "PixelsPerMetre", 0));
    s.screen.pixelsPerMetre = perMetre >= 1000 && perMetre <= 100000 ? perMetre : 0;
    const int32_t length = static_cast<int32_t>(profile.getInt(kScreen, "ActualLength", defaults.screen.actualLength));
    s.screen.actualLength = length >= 50 && length <= 2000 ? length : defaults.screen.actualLength;
    for (int n = 1; n <= kRecentRuleCount; ++n)
        if (const QString file = profile.getString(kRuleFiles, numberedKey("File", n), QString()); !file.isEmpty())
            s.recentRules << file;
    return s;
}

QString writeSettings(const Settings& s, Profile& profile, std::chrono::milliseconds lockWait)
{
    // In the order every earlier version wrote them.
    const std::pair<const char*, int32_t> words[] = {
        {"Xpos", static_cast<int16_t>(s.windowPosition.x())},
        {"Ypos", static_cast<int16_t>(s.windowPosition.y())},
        {"TopWin", s.alwaysOnTop ? 1 : 0},
        {"SlideRev", static_cast<int32_t>(s.rule.face)},
        {"SinNum", static_cast<int32_t>(s.rule.numbering)},
        {"Unit", s.rule.conversion},
        {"RightClick", static_cast<int32_t>(s.rightClick)},
        {"Language", static_cast<int32_t>(s.language)},
        {"SlidePos", s.rule.slidePosition},
        {"CursorPos", s.rule.cursorPosition},
        {"NumFoucs", static_cast<int16_t>(s.rule.focusedItem)},
        {"NumberVariable", s.numberLock ? 1 : 0},
        {"CxSize", static_cast<int16_t>(s.extraWidth)},
        {"ScaleRev", kScaleRevMarker},
        {"Readout", s.readout ? 1 : 0},
        {"Welcomed", s.welcomed ? 1 : 0},
        {"OverviewStrip", s.overviewStrip ? 1 : 0},
    };
    for (const auto& [key, value] : words)
        profile.writeInt(kVelmo, key, value);
    // A store of the single-sided rule alone stays as earlier versions wrote it.
    if (s.rule.rule != calc::RuleKind::SingleSided || !profile.getString(kVelmo, "Rule", QString()).isEmpty()) {
        profile.writeString(kVelmo, "Rule", QString::fromLatin1(calc::ruleKey(s.rule.rule)));
        profile.writeInt(kVelmo, "RuleFace", s.rule.ruleFace);
        profile.writeString(kVelmo, "RuleFile", s.rule.rule == calc::RuleKind::File ? s.rule.ruleFile : QString());
    }
    for (int n = 1; n <= kMemorySlots; ++n)
        profile.writeString(kMemory, numberedKey("Memory", n), memoryText(s.rule.memories[n - 1]));
    for (int n = 1; n <= kConstantCount; ++n)
        profile.writeString(kEditBox, numberedKey("Cont", n), s.constants[n - 1]);
    // Only once a rule file was opened: a store without one stays as earlier versions wrote it.
    if (!s.recentRules.isEmpty() || !profile.getString(kRuleFiles, numberedKey("File", 1), QString()).isEmpty())
        for (int n = 1; n <= kRecentRuleCount; ++n)
            profile.writeString(kRuleFiles, numberedKey("File", n), s.recentRules.value(n - 1));
    for (int n = 1; n <= kHistoryCount; ++n)
        profile.writeString(kEditBox, numberedKey("Histry", n), s.history[n - 1]);
    // Only once the face was zoomed or the screen calibrated: a store without them stays as it was.
    if (s.screen != ScreenSettings{} || !profile.getString(kScreen, "Zoom", QString()).isEmpty()) {
        profile.writeString(kScreen, "Zoom", s.screen.actualSize ? QStringLiteral("actual") : QString::number(s.screen.zoom * 100));
        profile.writeInt(kScreen, "PixelsPerMetre", s.screen.pixelsPerMetre);
        profile.writeInt(kScreen, "ActualLength", s.screen.actualLength);
    }
    // The log-log kinds' tallies only once counted: a store without them stays as it was.
    for (int i = 0; i < calc::kAllPracticeKindCount; ++i) {
        const QString key = QString::fromLatin1(kTallyKeys[i]);
        if (i < calc::kPracticeKindCount || s.practiceTally[i].tried > 0 || !profile.getString(kPractice, key, {}).isEmpty())
            profile.writeString(kPractice, key, calc::tallyText(s.practiceTally[i]));
    }
    profile.writeInt(kPractice, "Difficulty", static_cast<int32_t>(s.practiceDifficulty));
    profile.writeInt(kPractice, "Tolerance", static_cast<int32_t>(s.practiceTolerance));
    return profile.sync(lockWait);
}
