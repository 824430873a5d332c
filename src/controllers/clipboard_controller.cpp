/*
 * Copies a reading to the clipboard as text formatted for its item, face and conversion, or, on a
 * described rule, as the model's own copy text, and echoes the result on the status line. Pasting
 * reads the clipboard's text and hands it to RuleController::moveToText for the slide or the
 * cursor. Either way, the keys then go back to that part's bar.
 */
#include "controllers/clipboard_controller.h"

#include "calc/items.h"
#include "calc/number_format.h"
#include "controllers/bar_focus.h"
#include "controllers/messages.h"
#include "controllers/rule_controller.h"
#include "controllers/status_line.h"
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
constexpr int kPasteChars = 20;  // what is read of the clipboard's text
}

ClipboardController::ClipboardController(RuleModel& model, RuleController& rule, BarFocus& bars,
                                         StatusLine& status)
    : m_model(model), m_rule(rule), m_bars(bars), m_status(status)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardController::contentChanged);
}

bool ClipboardController::offersText() { return !Clipboard::takeText().isEmpty(); }

void ClipboardController::copyItem(int item)
{
    // Nothing is copied, and no message appears, for an index outside the items or for a reading
    // the model holds as kNoValue.
    if (!calc::isItem(item) || m_model.readings()[item] == calc::kNoValue)
        return;
    const calc::TextMode mode = calc::itemFormat(item, m_model.face(), m_model.conversionCode()).copy;
    const QString text = calc::format(m_model.readings()[item], mode);
    Clipboard::putText(text);
    m_status.showMessage(Messages::copiedToClipboard(text));
}

void ClipboardController::copy()
{
    // A described rule keeps its own focus and copy text, so the item-based path serves only rules
    // that are not described.
    if (!m_model.described()) {
        copyItem(m_model.focusedItem());
        return;
    }
    if (!m_model.focusedHasReading())
        return;
    const QString text = m_model.focusedCopyText();
    Clipboard::putText(text);
    m_status.showMessage(Messages::copiedToClipboard(text));
}

void ClipboardController::paste(Part part)
{
    QString text = Clipboard::takeText();
    // Like a C string, the text ends at its first zero character.
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0)
        text.truncate(end);
    // Only the first kPasteChars characters left after truncation are handed on, marked as coming
    // from the clipboard.
    m_rule.moveToText(text.left(kPasteChars), part, RuleController::Source::Clipboard);
}

// The keys arrive even where the command cannot act, hence the checks.
void ClipboardController::pasteToSlide()
{
    if (m_rule.canSet(Part::Slide)) {
        paste(Part::Slide);
        // The conversion is dropped only when a paste onto the slide was allowed, as a slide move
        // on the bars drops it.
        m_model.setConversion(0);
    }
    m_bars.focusBar(Part::Slide);
}

void ClipboardController::pasteToCursor()
{
    if (m_rule.canSet(Part::Cursor))
        paste(Part::Cursor);
    m_bars.focusBar(Part::Cursor);
}
