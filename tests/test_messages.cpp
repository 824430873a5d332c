// What the status line says, in both languages: the results of moves to a value and the
// messages of the commands.

#include "calc/move_to_value.h"
#include "move_request.h"
#include "controllers/language_controller.h"
#include "controllers/messages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calc;
using testsupport::moveRequest;

namespace {

// Sets the controller's language when it is built. Each pass of the loops below makes one before
// it calls Messages, so the texts built or checked in that pass come out in that language.
struct InLanguage {
    explicit InLanguage(Language language) : languages(nullptr) { languages.setLanguage(language); }
    LanguageController languages;
};

// Short names for the two parts a request can move, used in the case table.
constexpr MovePart kSlide = MovePart::Slide;
constexpr MovePart kCursor = MovePart::Cursor;
}  // namespace

// Each of the 12 requests runs in both languages, once applied and once not, which makes 48 checks
// of the status text.
TEST(Messages, MoveResults)
{
    struct Case {
        const char* name;
        MoveRequest r;
        const char16_t* english;
        const char16_t* japanese;
    };
    // The overflow and domain errors read the same in both languages. Only the moved and
    // cannot-move messages are translated, and they put the part's name first.
    const Case cases[] = {
        {"zero on D", moveRequest(0, kCursor, 11), u"Slide Rule overflow error.", u"Slide Rule overflow error."},
        {"TI1 3 degrees", moveRequest(3, kCursor, 8, 1), u"DOMAIN error.", u"DOMAIN error."},
        {"TI1 0 degrees: domain, not overflow", moveRequest(0, kCursor, 8, 1), u"DOMAIN error.", u"DOMAIN error."},
        {"SI 0 degrees", moveRequest(0, kCursor, 10, 1, 0), u"DOMAIN error.", u"DOMAIN error."},
        {"SI 0 degrees, SinNum 1: overflow", moveRequest(0, kCursor, 10, 1, 1), u"Slide Rule overflow error.",
         u"Slide Rule overflow error."},
        {"SI 5 degrees", moveRequest(5, kCursor, 10, 1), u"DOMAIN error.", u"DOMAIN error."},
        {"SI 30 degrees, slide, cursor near D's right end", moveRequest(30, kSlide, 10, 1, 0, 3150000, 6200000),
         u"Cannot move SLIDE.", u"滑尺 を移動できません。"},
        {"TI1 30 degrees, cursor off the slide", moveRequest(30, kCursor, 8, 1, 0, 5000000), u"Cannot move CURSOR.",
         u"カーソル を移動できません。"},
        {"S 30 degrees end for end, cursor off the slide", moveRequest(30, kCursor, 7, 3, 0, 1000000),
         u"Cannot move CURSOR.", u"カーソル を移動できません。"},
        {"not finite", moveRequest(INFINITY, kCursor, 11), u"Slide Rule overflow error.", u"Slide Rule overflow error."},
        {"applied, cursor", moveRequest(2, kCursor, 3), u"Moved CURSOR.", u"カーソル を移動しました。"},
        {"applied, slide", moveRequest(2, kSlide, 3), u"Moved SLIDE.", u"滑尺 を移動しました。"},
    };
    for (Language language : {Language::English, Language::Japanese}) {
        InLanguage in(language);
        for (const Case& c : cases) {
            // Both values of apply go through the same request, so every case must give its
            // message whether or not the move is carried out.
            for (bool apply : {true, false}) {
                // The copy is the one changed, because the case table is const.
                MoveRequest r = c.r;
                r.apply = apply;
                const MoveResult result = moveToValue(r);
                const char16_t* expected = language == Language::English ? c.english : c.japanese;
                // A request that succeeds but is only computed expects a null text. A failing
                // request expects its error either way.
                if (result.ok() && !apply)
                    expected = nullptr;  // a computed step says nothing
                // A null expected text becomes an empty QString(), which Messages::moveResult must
                // then equal.
                EXPECT_EQ(Messages::moveResult(result), expected ? QString::fromUtf16(expected) : QString()) << c.name;
            }
        }
    }
}

// Each message builder is called once per language, and its text is compared exactly as built.
TEST(Messages, CommandMessages)
{
    struct Case {
        Language language;
        QString text;
        const char16_t* expected;
    };
    for (Language language : {Language::English, Language::Japanese}) {
        InLanguage in(language);
        const bool english = language == Language::English;
        // The table is built inside the loop, after InLanguage, because each Messages call makes
        // its text when it runs. The greeting, positions and build lines expect the same text in
        // both languages.
        const Case cases[] = {
            {language, Messages::copiedToEditBox("2.50000"),
             english ? u"Copied \"2.50000\" in the EditBox." : u"\"2.50000\" をエディット・ボックスにコピーしました。"},
            {language, Messages::copiedToClipboard("2.50000"),
             english ? u"Copied \"2.50000\" to the clipboard." : u"\"2.50000\" をクリップボードにコピーしました。"},
            {language, Messages::savedMemory(3),
             english ? u"Saved the position of SLIDE. <Memory 3>" : u"滑尺 の位置を記録しました。<メモリ 3>"},
            {language, Messages::loadedMemory(10),
             english ? u"Loaded the position of SLIDE. <Memory 10>" : u"滑尺 の位置をロードしました。<メモリ 10>"},
            {language, Messages::greeting(0), u"\"Hello!\"   Kestrin - version 3.2.0"},
            {language, Messages::greeting(15), u"\"You are lucky.\"   Kestrin - version 3.2.0"},
            {language, Messages::positions(3150000, 3150000), u"Slide Position=3150000, Cursor Position=3150000,"},
            {language, Messages::built("Jan 10 2022, 16:07:40,"), u"Build Date & Time:  Jan 10 2022, 16:07:40, "},
            {language, Messages::partName(MovePart::Slide), english ? u"SLIDE" : u"滑尺"},
            {language, Messages::partName(MovePart::Cursor), english ? u"CURSOR" : u"カーソル"},
            {language, Messages::settingsNotSaved("/home/u/.config/Orbane/kestrin.ini"),
             english ? u"The settings could not be saved to /home/u/.config/Orbane/kestrin.ini."
                     : u"設定を /home/u/.config/Orbane/kestrin.ini に保存できませんでした。"},
        };
        // Only the text is compared. The memory number comes back in angle brackets, and the build
        // line gains two spaces after its colon and one after the given text.
        for (const Case& c : cases)
            EXPECT_EQ(c.text, QString::fromUtf16(c.expected));
    }
}
