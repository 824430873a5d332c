#include "app/settings_store.h"
#include "platform/profile.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tuple>

#include <sys/stat.h>

namespace {
// Written through the store's own format so its file cache stays in step.
void writeStore(std::initializer_list<std::pair<QString, QString>> values)
{
    QSettings store(testsupport::settingsFile(), QSettings::IniFormat);
    store.clear();
    for (const auto& [key, value] : values)
        store.setValue(key, value);
    store.sync();
}

Settings readBack() { return readSettings(Profile("Orbane")); }

// A slot as the store's flags give it: bits 0-1 the face (0, 1 or 3), bit 2 the red numbering.
SlideMemory memory(int32_t position, int flags)
{
    return {position, static_cast<Face>(flags & 3), flags & 4 ? AngleNumbering::Red : AngleNumbering::Black};
}

QString stored(const QString& key)
{
    return QSettings(testsupport::settingsFile(), QSettings::IniFormat).value(key).toString();
}
}  // namespace

TEST(SettingsStore, EmptyStoreGivesTheFirstStart)
{
    const Settings s = readBack();
    EXPECT_EQ(s.windowPosition.x(), 20);
    EXPECT_EQ(s.windowPosition.y(), 20);
    EXPECT_EQ(s.extraWidth, 255);
    EXPECT_EQ(s.rule.slidePosition, 3150000);
    EXPECT_EQ(s.rule.cursorPosition, 3150000);
    EXPECT_EQ(s.rule.face, Face::Front);
    EXPECT_EQ(s.rule.focusedItem, 11);
    EXPECT_EQ(s.rightClick, RightClickMode::Fast);
    EXPECT_TRUE(s.numberLock);
    EXPECT_EQ(s.language, Language::English);
    for (const SlideMemory& m : s.rule.memories)
        EXPECT_EQ(m, SlideMemory{});
    EXPECT_EQ(s.constants[0], "2.718282=e");
    EXPECT_EQ(s.constants[7], "3.3333333=10/3");
    EXPECT_EQ(s.history[0], "1.00000");
    EXPECT_EQ(s.history[15], "16.00000");
}

TEST(SettingsStore, ExitWritesEveryKey)
{
    Settings s;
    s.windowPosition.setX(-3);
    s.rule.slidePosition = -7;
    s.rule.memories[4] = memory(2874310, 5);
    Profile profile("Orbane");
    writeSettings(s, profile);

    const char* keys[] = {"Xpos", "Ypos", "TopWin", "SlideRev", "SinNum", "Unit", "RightClick",
                          "Language", "SlidePos", "CursorPos", "NumFoucs", "NumberVariable", "CxSize"};
    for (const char* key : keys)
        EXPECT_FALSE(stored(QString("Velmo/") + key).isEmpty()) << key;
    EXPECT_EQ(stored("Velmo/ScaleRev"), "257");
    EXPECT_EQ(stored("Velmo/Xpos"), "4294967293");
    EXPECT_EQ(stored("Velmo/SlidePos"), "4294967289");
    EXPECT_EQ(stored("Memory/Memory01"), "0,3150000");
    EXPECT_EQ(stored("Memory/Memory05"), "5,2874310");
    EXPECT_EQ(stored("Memory/Memory10"), "0,3150000");
    EXPECT_EQ(stored("EditBox/Cont02"), "3.141592=π");
    EXPECT_EQ(stored("EditBox/Histry16"), "16.00000");

    // and it reads back as it was
    const Settings back = readBack();
    EXPECT_EQ(back.windowPosition.x(), -3);
    EXPECT_EQ(back.rule.slidePosition, -7);
    EXPECT_EQ(back.rule.memories[4], memory(2874310, 5));
    EXPECT_EQ(back.constants[1], "3.141592=π");
}

TEST(SettingsStore, ScaleRevGuardsPositionsAndMemories)
{
    struct Case {
        const char* scaleRev;  // nullptr: absent
        bool taken;
    } cases[] = {{nullptr, false}, {"256", false}, {"257", true}, {"258", false}};
    for (const Case& c : cases) {
        writeStore({{"Velmo/SlidePos", "1000000"}, {"Velmo/CursorPos", "2000000"},
                    {"Velmo/SinNum", "1"}, {"Memory/Memory01", "1,2000000"}});
        if (c.scaleRev) {
            QSettings store(testsupport::settingsFile(), QSettings::IniFormat);
            store.setValue("Velmo/ScaleRev", c.scaleRev);
        }
        const Settings s = readBack();
        SCOPED_TRACE(c.scaleRev ? c.scaleRev : "absent");
        EXPECT_EQ(s.rule.slidePosition, c.taken ? 1000000 : 3150000);
        EXPECT_EQ(s.rule.cursorPosition, c.taken ? 2000000 : 3150000);
        EXPECT_EQ(s.rule.memories[0], c.taken ? memory(2000000, 1) : SlideMemory{});
        EXPECT_EQ(s.rule.numbering, AngleNumbering::Red);  // everything else is taken either way
    }
}

TEST(SettingsStore, IntegersCutToSixteenBitsOrDefault)
{
    struct Case {
        const char* text;
        int16_t xpos;
    } cases[] = {
        {"4294967291", -5}, {"-5", -5},   {"65536", 0},  {"65557", 21},  {"32768", -32768},
        {"abc", 20},        {"", 20},     {" 7 ", 7},    {"99999999999", static_cast<int16_t>(99999999999LL & 0xFFFF)},
        {"1e3", 20},
    };
    for (const Case& c : cases) {
        writeStore({{"Velmo/Xpos", c.text}});
        EXPECT_EQ(readBack().windowPosition.x(), c.xpos) << c.text;
    }
}

TEST(SettingsStore, MemoryTexts)
{
    struct Case {
        const char* text;
        SlideMemory memory;
    } cases[] = {
        {"7, 123", memory(123, 7)},
        {"7,abc", memory(0, 7)},
        {"5,2874310", memory(2874310, 5)},
        {"-1,-90000", memory(-90000, -1)},
        {"0,-300000", memory(-90000, 0)},      // beyond the bars' limits: held at them
        {"1,2147483647", memory(6390000, 1)},
        {"6,100", memory(100, 4)},             // face 2 is never stored: the front, numbering kept
        {"5 2874310", {}},  // no comma: the empty slot
        {"", {}},
        {",", memory(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseMemoryText(c.text), c.memory) << c.text;
}

TEST(SettingsStore, PositionsAndFaceOutsideWhatTheProgramStores)
{
    writeStore({{"Velmo/ScaleRev", "257"}, {"Velmo/SlidePos", "2147483648"}, {"Velmo/CursorPos", "2147483647"},
                {"Velmo/SlideRev", "2"}});
    Settings s = readBack();
    EXPECT_EQ(s.rule.slidePosition, -90000);
    EXPECT_EQ(s.rule.cursorPosition, 6390000);
    EXPECT_EQ(s.rule.face, Face::Front);
    writeStore({{"Velmo/SlideRev", "3"}});
    EXPECT_EQ(readBack().rule.face, Face::EndForEnd);
}

// Words the program only ever writes as 0 and 1 (RightClick 0 to 2) read with the nearest meaning.
TEST(SettingsStore, WordsOutsideWhatTheProgramStoresTakeTheNearestMeaning)
{
    const auto words = [](const Settings& s) {
        return std::tuple(s.alwaysOnTop, s.numberLock, s.rule.numbering, s.language, s.rightClick);
    };
    struct Case {
        const char* key;
        const char* text;
        void (*expect)(Settings&);  // what changes from the first start
    } cases[] = {
        {"TopWin", "1", [](Settings& s) { s.alwaysOnTop = true; }},
        {"TopWin", "2", [](Settings& s) { s.alwaysOnTop = true; }},
        {"TopWin", "-1", [](Settings& s) { s.alwaysOnTop = true; }},
        {"TopWin", "0", [](Settings&) {}},
        {"NumberVariable", "0", [](Settings& s) { s.numberLock = false; }},
        {"NumberVariable", "2", [](Settings& s) { s.numberLock = false; }},  // locked is 1 alone
        {"NumberVariable", "-1", [](Settings& s) { s.numberLock = false; }},
        {"SinNum", "1", [](Settings& s) { s.rule.numbering = AngleNumbering::Red; }},
        {"SinNum", "2", [](Settings& s) { s.rule.numbering = AngleNumbering::Red; }},
        {"SinNum", "-1", [](Settings& s) { s.rule.numbering = AngleNumbering::Red; }},
        {"Language", "1", [](Settings& s) { s.language = Language::Japanese; }},
        {"Language", "2", [](Settings& s) { s.language = Language::Japanese; }},
        {"Language", "-1", [](Settings& s) { s.language = Language::Japanese; }},
        {"RightClick", "0", [](Settings& s) { s.rightClick = RightClickMode::Double; }},
        {"RightClick", "2", [](Settings& s) { s.rightClick = RightClickMode::Reverse; }},
        {"RightClick", "3", [](Settings& s) { s.rightClick = RightClickMode::Reverse; }},
        {"RightClick", "-1", [](Settings& s) { s.rightClick = RightClickMode::Fast; }},
    };
    for (const Case& c : cases) {
        writeStore({{QString("Velmo/") + c.key, c.text}});
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(words(readBack()), words(expected)) << c.key << "=" << c.text;
    }
}

TEST(SettingsStore, LongEditTextsAreCutTo30)
{
    const QString longText(40, QChar('9'));
    writeStore({{"EditBox/Cont03", longText}, {"EditBox/Histry16", longText}});
    const Settings s = readBack();
    EXPECT_EQ(s.constants[2], QString(30, QChar('9')));
    EXPECT_EQ(s.history[15], QString(30, QChar('9')));
    EXPECT_EQ(s.constants[0], "2.718282=e");
}

TEST(SettingsStore, TextsWithCommasAreReadWholeHoweverQuoted)
{
    // As written by hand or by programs that do not quote: Qt splits such a value at its commas.
    QDir().mkpath(QFileInfo(testsupport::settingsFile()).path());
    QFile file(testsupport::settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Velmo]\nScaleRev=257\n"
               "[Memory]\nMemory05=5,2874310\nMemory06=7, 123\nMemory07=\"1,2000000\"\nMemory08=3,100,200\n"
               "[EditBox]\nCont08=1,25=x\nHistry03=1,5,7\nHistry04=\"2,5\"\n");
    file.close();

    const Settings s = readBack();
    EXPECT_EQ(s.rule.memories[4], memory(2874310, 5));
    EXPECT_EQ(s.rule.memories[5], memory(123, 7));
    EXPECT_EQ(s.rule.memories[6], memory(2000000, 1));
    EXPECT_EQ(s.rule.memories[7], memory(100, 3));
    EXPECT_EQ(s.constants[7], "1,25=x");
    EXPECT_EQ(s.history[2], "1,5,7");
    EXPECT_EQ(s.history[3], "2,5");

    // and an exit writes them so that they read back the same
    Profile profile("Orbane");
    writeSettings(s, profile);
    const Settings back = readBack();
    EXPECT_EQ(back.rule.memories, s.rule.memories);
    EXPECT_EQ(back.constants, s.constants);
    EXPECT_EQ(back.history, s.history);
    EXPECT_EQ(stored("Memory/Memory05"), "5,2874310");
}

// The store's own text: every text the edit box may hold, and a leading @ that QSettings would
// read as a type, comes back as it was written.
TEST(SettingsStore, EveryTextReadsBackAsWritten)
{
    const QString texts[] = {
        "plain",  "2,5",   "a=b",    "x;y",         " lead",        "trail ",     "\"quoted\"", "back\\slash",
        "@Variant(0)", "@@", "tab\there", "line\nbreak", QString(QChar(1)) + "a", QString(QChar(0x1f)) + "7",
        "π√10",  "日本語", QString::fromUtf8("\xF0\x9F\x93\x90 ruler"),  "%41", "[Velmo]", "",
    };
    Settings s;
    for (size_t i = 0; i < kConstantCount; ++i)
        s.constants[i] = texts[i];
    for (size_t first = 0; first < std::size(texts); first += kHistoryCount) {
        for (size_t i = first; i < std::min(first + kHistoryCount, std::size(texts)); ++i)
            s.history[i - first] = texts[i];
        Profile profile("Orbane");
        ASSERT_EQ(writeSettings(s, profile), "");
        EXPECT_EQ(readBack().history, s.history);
        EXPECT_EQ(readBack().constants, s.constants);
        for (size_t i = first; i < std::min(first + kHistoryCount, std::size(texts)); ++i)
            EXPECT_EQ(stored(QString::asprintf("EditBox/Histry%02d", int(i - first + 1))), texts[i]) << i;
    }
}

namespace {
QByteArray fileBytes()
{
    QFile file(testsupport::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// The text is QSettings' own, byte for byte, and a save that changes nothing leaves the file
// alone (same file, not written).
TEST(SettingsStore, TheFileIsQSettingsTextAndAnUnchangedSaveLeavesIt)
{
    Profile first("Orbane");
    ASSERT_EQ(writeSettings(Settings(), first), "");
    const QByteArray ours = fileBytes();
    {
        QSettings store(testsupport::settingsFile(), QSettings::IniFormat);
        QMap<QString, QVariant> values;
        for (const QString& key : store.allKeys())
            values.insert(key, store.value(key));
        store.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    EXPECT_EQ(fileBytes(), ours);

    struct stat was {};
    ASSERT_EQ(::stat(QFile::encodeName(testsupport::settingsFile()).constData(), &was), 0);
    Profile again("Orbane");
    ASSERT_EQ(writeSettings(readBack(), again), "");
    struct stat now {};
    ASSERT_EQ(::stat(QFile::encodeName(testsupport::settingsFile()).constData(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino) << "replaced";
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec) << "written";
}

// What the store holds beyond the program's keys (another version's, a hand-made comment
// section) stays; the program's sections are written in QSettings' form.
TEST(SettingsStore, OtherKeysAndSectionsStay)
{
    QDir().mkpath(QFileInfo(testsupport::settingsFile()).path());
    QFile file(testsupport::settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Notes]\n; kept as it is\nwho=me\n\n[Velmo]\nFutureKey=\"7,8\"\nSinNum=1\n; dropped, as QSettings drops it\n");
    file.close();

    Profile profile("Orbane");
    ASSERT_EQ(writeSettings(readBack(), profile), "");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Notes]\n; kept as it is\nwho=me\n\n[Velmo]\nCursorPos=3150000\n")) << text.data();
    EXPECT_TRUE(text.contains("\nFutureKey=\"7,8\"\nLanguage=0\n")) << text.data();
    EXPECT_FALSE(text.contains("dropped"));
    EXPECT_TRUE(text.contains("\n[EditBox]\nCont01=\"2.718282=e\"\n")) << text.data();
    EXPECT_EQ(stored("Velmo/SinNum"), "1");
    EXPECT_EQ(stored("Notes/who"), "me");
}

// Values no version writes are read with the nearest meaning the program has, and written back
// that way: the next run reads what this one used.
TEST(SettingsStore, ValuesOutOfRangeAreWrittenBackInRange)
{
    struct Case {
        const char* key;
        const char* stored;
        const char* written;
    } cases[] = {
        {"SinNum", "2", "1"},           {"SinNum", "65535", "1"},         {"Language", "7", "1"},
        {"Language", "4294967295", "1"}, {"RightClick", "3", "2"},        {"RightClick", "65535", "1"},
        {"TopWin", "5", "1"},           {"NumberVariable", "2", "0"},     {"NumFoucs", "0", "11"},
        {"NumFoucs", "257", "11"},      {"NumFoucs", "65535", "11"},      {"NumFoucs", "17", "11"},
        {"Unit", "999", "0"},           {"SlideRev", "2", "0"},           {"CxSize", "5000", "1375"},
        {"CxSize", "4294967295", "0"},
    };
    for (const Case& c : cases) {
        writeStore({{QString("Velmo/") + c.key, c.stored}});
        Profile profile("Orbane");
        ASSERT_EQ(writeSettings(readBack(), profile), "");
        EXPECT_EQ(stored(QString("Velmo/") + c.key), c.written) << c.key << "=" << c.stored;
    }
    // A known conversion focuses C under the hairline, whatever the store says.
    writeStore({{"Velmo/Unit", "1"}, {"Velmo/NumFoucs", "3"}});
    EXPECT_EQ(readBack().rule.focusedItem, 10);
}

// The rule shown is kept by its name. A store of the single-sided rule alone stays as earlier
// versions wrote it; once a store names a rule it always does; a name this version does not
// know shows the single-sided rule.
TEST(SettingsStore, TheRuleIsKeptByName)
{
    writeStore({});
    Profile plain("Orbane");
    ASSERT_EQ(writeSettings(Settings(), plain), "");
    EXPECT_FALSE(QSettings(testsupport::settingsFile(), QSettings::IniFormat).contains("Velmo/Rule"));

    Settings duplex;
    duplex.rule.rule = calc::RuleKind::Duplex;
    duplex.rule.ruleFace = 1;
    Profile second("Orbane");
    ASSERT_EQ(writeSettings(duplex, second), "");
    EXPECT_EQ(stored("Velmo/Rule"), "duplex");
    EXPECT_EQ(readBack().rule.rule, calc::RuleKind::Duplex);
    EXPECT_EQ(readBack().rule.ruleFace, 1);

    Profile third("Orbane");
    ASSERT_EQ(writeSettings(Settings(), third), "");
    EXPECT_EQ(stored("Velmo/Rule"), "single");
    EXPECT_EQ(readBack().rule.rule, calc::RuleKind::SingleSided);

    for (const char* name : {"slipstick", "", "DUPLEX"}) {
        writeStore({{"Velmo/Rule", name}, {"Velmo/RuleFace", "7"}});
        EXPECT_EQ(readBack().rule.rule, calc::RuleKind::SingleSided) << name;
    }

    // A rule file by its path.
    Settings file;
    file.rule.rule = calc::RuleKind::File;
    file.rule.ruleFile = "/home/u/rules/my rule.yaml";
    Profile fourth("Orbane");
    ASSERT_EQ(writeSettings(file, fourth), "");
    EXPECT_EQ(stored("Velmo/Rule"), "file");
    EXPECT_EQ(readBack().rule.rule, calc::RuleKind::File);
    EXPECT_EQ(readBack().rule.ruleFile, "/home/u/rules/my rule.yaml");

    // The rule files opened last, newest first; none written before one was opened.
    EXPECT_FALSE(QSettings(testsupport::settingsFile(), QSettings::IniFormat).contains("RuleFiles/File1"));
    file.recentRules = {"/home/u/rules/my rule.yaml", "/tmp/b.yaml"};
    Profile fifth("Orbane");
    ASSERT_EQ(writeSettings(file, fifth), "");
    EXPECT_EQ(readBack().recentRules, file.recentRules);
}

// Practice judges by graduations where a store never chose; a choice stored stays. The log-log
// kinds' tallies are written only once counted: a store of an earlier version saves back as it was.
TEST(SettingsStore, PracticeToleranceAndTheLogLogTallies)
{
    writeStore({});
    EXPECT_EQ(readBack().practiceTolerance, calc::Tolerance::Graduation);
    writeStore({{"Practice/Tolerance", "1"}, {"Practice/Multiply", "3,4"}});
    Settings earlier = readBack();
    EXPECT_EQ(earlier.practiceTolerance, calc::Tolerance::Normal);
    Profile first("Orbane");
    ASSERT_EQ(writeSettings(earlier, first), "");
    EXPECT_EQ(stored("Practice/Tolerance"), "1");
    const QSettings written(testsupport::settingsFile(), QSettings::IniFormat);
    for (const char* key : {"Practice/Power", "Practice/Exponential", "Practice/NaturalLog"})
        EXPECT_FALSE(written.contains(key)) << key;

    Settings counted = readBack();
    counted.practiceTolerance = calc::Tolerance::Graduation;
    counted.practiceTally[static_cast<int>(calc::PracticeKind::Power)] = {2, 3};
    Profile second("Orbane");
    ASSERT_EQ(writeSettings(counted, second), "");
    EXPECT_EQ(stored("Practice/Tolerance"), "3");
    EXPECT_EQ(stored("Practice/Power"), "2,3");
    EXPECT_EQ(readBack().practiceTally, counted.practiceTally);
    EXPECT_EQ(readBack().practiceTolerance, calc::Tolerance::Graduation);
}

// How large the face shows and the calibration, kept only once set: a store without them stays.
TEST(SettingsStore, TheZoomAndTheCalibration)
{
    writeStore({});
    Profile plain("Orbane");
    ASSERT_EQ(writeSettings(Settings(), plain), "");
    EXPECT_FALSE(QSettings(testsupport::settingsFile(), QSettings::IniFormat).contains("Screen/Zoom"));

    Settings set;
    set.screen = {1.5, false, 3937, 180};
    Profile second("Orbane");
    ASSERT_EQ(writeSettings(set, second), "");
    EXPECT_EQ(stored("Screen/Zoom"), "150");
    EXPECT_EQ(stored("Screen/PixelsPerMetre"), "3937");
    EXPECT_EQ(readBack().screen, set.screen);
    set.screen.actualSize = true;
    set.screen.zoom = 1.0;
    Profile third("Orbane");
    ASSERT_EQ(writeSettings(set, third), "");
    EXPECT_EQ(stored("Screen/Zoom"), "actual");
    EXPECT_EQ(readBack().screen, set.screen);

    // Hand-edited values: a zoom between the steps is the nearest, a calibration or a length
    // no screen or rule has is none.
    struct Case {
        const char* zoom;
        const char* perMetre;
        const char* length;
        ScreenSettings read;
    } cases[] = {
        {"137", "5", "9999", {1.25, false, 0, 250}},
        {"abc", "200000", "49", {1.0, false, 0, 250}},
        {"1000", "1000", "2000", {4.0, false, 1000, 2000}},
        {"-50", "-3", "50", {1.0, false, 0, 50}},
    };
    for (const Case& c : cases) {
        writeStore({{"Screen/Zoom", c.zoom}, {"Screen/PixelsPerMetre", c.perMetre}, {"Screen/ActualLength", c.length}});
        EXPECT_EQ(readBack().screen, c.read) << c.zoom << " " << c.perMetre << " " << c.length;
    }
}
