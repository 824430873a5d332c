#pragma once
// The status line's messages, in the language now installed.

#include "calc/items.h"
#include "calc/move_to_value.h"

#include <QCoreApplication>
#include <QString>

class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
public:
    static QString partName(calc::MovePart part);
    // What a move to a value reports: the error, or the move when it was applied.
    static QString moveResult(const calc::MoveResult& result);
    // Why a typed or pasted number moved nothing.
    static QString notANumber(const QString& text);
    static QString ambiguousNumber(const QString& text);
    static QString emptyEditBox();
    static QString clipboardHasNoNumber();
    static QString noNegative(const char* scale);
    static QString noZero(const char* scale);
    static QString noReading(const QString& reading);
    static QString notMovedBy(calc::MovePart part, const QString& reading);
    // A reading by where it is: "D under the hairline".
    static QString readingName(int item, calc::Face face);
    static QString readingName(const char* scale, calc::ItemColumn column);

    static QString copiedToEditBox(const QString& text);
    static QString copiedToClipboard(const QString& text);
    static QString savedMemory(int slot);
    static QString loadedMemory(int slot);
    // The greeting line: greeting `index` modulo 8, the program and its version.
    static QString greeting(int index);
    static QString positions(int32_t slidePosition, int32_t cursorPosition);
    static QString built(const QString& dateTime);
    // A save of the settings failed (the reason goes to the standard error).
    static QString settingsNotSaved(const QString& file);
};
