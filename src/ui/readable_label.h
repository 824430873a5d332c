#pragma once

#include <QLabel>

// A label with an accessible name ("Problem") gives a screen reader that name only and hides
// its text; the text goes into the description too, where it is read after the name.
inline void setReadableText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}
