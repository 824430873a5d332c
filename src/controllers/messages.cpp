/*
 * Builds the status line's sentences, each looked up through tr() when it is called, so the text
 * follows whatever translation is installed at that moment. Scale names arrive as UTF-8 C strings
 * and are converted with QString::fromUtf8 before they are inserted. The item overload of
 * readingName finds the item's scale and column and hands them to the name overload, and the
 * memory and greeting lines reuse partName.
 */
#include "controllers/messages.h"

#include "kestrin_config.h"
#include "calc/items.h"

QString Messages::partName(calc::MovePart part)
{
    return part == calc::MovePart::Slide ? tr("SLIDE") : tr("CURSOR");
}

QString Messages::moveResult(const calc::MoveResult& result)
{
    // Each error returns its own sentence before `applied` is looked at, so an error is reported
    // whether or not the move was applied; only MoveError::None falls through.
    switch (result.error) {
    case calc::MoveError::Overflow: return tr("Slide Rule overflow error.");
    case calc::MoveError::Domain: return tr("DOMAIN error.");
    case calc::MoveError::CannotMove: return tr("Cannot move %1.").arg(partName(result.target));
    case calc::MoveError::None: break;
    }
    // With no error and nothing applied the result is an empty string, so the status line gets no
    // text.
    return result.applied ? tr("Moved %1.").arg(partName(result.target)) : QString();
}

QString Messages::notANumber(const QString& text) { return tr("“%1” is not a number.").arg(text); }

QString Messages::ambiguousNumber(const QString& text)
{
    return tr("“%1” is unclear: write the number with a decimal point and no thousands separator.").arg(text);
}

QString Messages::emptyEditBox() { return tr("Type a number into the edit box first."); }

QString Messages::clipboardHasNoNumber() { return tr("The clipboard holds no number."); }

QString Messages::noNegative(const char* scale)
{
    return tr("The %1 scale has no negative numbers.").arg(QString::fromUtf8(scale));
}

QString Messages::noZero(const char* scale) { return tr("The %1 scale has no zero.").arg(QString::fromUtf8(scale)); }

// The scale comes from the item on the given face and the column from the item alone, then the
// name overload does the wording.
QString Messages::readingName(int item, calc::Face face) { return readingName(calc::scaleOf(item, face), calc::columnOf(item)); }

QString Messages::readingName(const char* name, calc::ItemColumn column)
{
    const QString scale = QString::fromUtf8(name);
    switch (column) {
    case calc::ItemColumn::LeftIndex: return tr("%1 at the left index").arg(scale);
    case calc::ItemColumn::Hairline: return tr("%1 under the hairline").arg(scale);
    // RightIndex breaks out to the final return, which also covers any value outside the three
    // named columns.
    case calc::ItemColumn::RightIndex: break;
    }
    return tr("%1 at the right index").arg(scale);
}

QString Messages::noReading(const QString& reading) { return tr("%1 shows no reading.").arg(reading); }

QString Messages::notMovedBy(calc::MovePart part, const QString& reading)
{
    // Each part has a whole sentence of its own rather than partName spliced in, so each can be
    // translated as one unit.
    return part == calc::MovePart::Slide ? tr("Moving the slide does not change %1.").arg(reading)
                                         : tr("Moving the cursor does not change %1.").arg(reading);
}

QString Messages::copiedToEditBox(const QString& text) { return tr("Copied \"%1\" in the EditBox.").arg(text); }

QString Messages::copiedToClipboard(const QString& text) { return tr("Copied \"%1\" to the clipboard.").arg(text); }

QString Messages::savedMemory(int slot)
{
    // partName(Slide) fills %1 and the chained arg fills %2 with the slot; the loaded message
    // below is built the same way.
    return tr("Saved the position of %1. <Memory %2>").arg(partName(calc::MovePart::Slide)).arg(slot);
}

QString Messages::loadedMemory(int slot)
{
    return tr("Loaded the position of %1. <Memory %2>").arg(partName(calc::MovePart::Slide)).arg(slot);
}

QString Messages::greeting(int index)
{
    const QString greetings[8] = {tr("Hello!"), tr("Wellcame."),       tr("How are you?"),    tr("Thank you."),
                                  tr("Good!"),  tr("Please enjoy."), tr("OK, let's play."), tr("You are lucky.")};
    // The double modulo keeps a negative index in range: -3 % 8 is -3, plus 8 gives 5, and 5 % 8
    // is 5; an index of 10 gives 2.
    const QString words = greetings[((index % 8) + 8) % 8];
    // The multi-argument arg fills %1, %2 and %3 in one pass, so a percent sign inside a greeting
    // is not substituted again; KESTRIN_VERSION comes from kestrin_config.h.
    return QStringLiteral("\"%1\"   %2 - %3").arg(words, QStringLiteral("Kestrin"), tr("version %1").arg(QStringLiteral(KESTRIN_VERSION)));
}

QString Messages::positions(int32_t slidePosition, int32_t cursorPosition)
{
    return tr("Slide Position=%1, Cursor Position=%2,").arg(slidePosition).arg(cursorPosition);
}

QString Messages::built(const QString& dateTime) { return tr("Build Date & Time:  %1 ").arg(dateTime); }

QString Messages::settingsNotSaved(const QString& file)
{
    return tr("The settings could not be saved to %1.").arg(file);
}
