// Copy a reading to the clipboard; move the slide or the cursor to the clipboard's number.

#include "window/main_window.h"

#include "calc/items.h"
#include "calc/number_format.h"
#include "calc/position.h"
#include "platform/clipboard.h"

#include <QScrollBar>

namespace {
constexpr int kPasteChars = 20;  // what is read of the clipboard's text
}

void MainWindow::clipboardCopy(int item)
{
    if (!calc::isItem(item) || m_model.readings()[item] == calc::kNoValue)
        return;
    const int mode = calc::itemFormat(item, m_model.slideRev(), m_model.conversionCode()).copy;
    const QString text = calc::format(m_model.readings()[item], mode);
    Clipboard::putText(text);
    writeStatus(calc::statusMessage(calc::StatusId::CopiedToClipboard, static_cast<int>(m_settings.language), {text}));
}

void MainWindow::clipboardPaste(calc::MovePart target)
{
    QString text = Clipboard::takeText();
    if (text.isEmpty())
        return;
    // Like a C string, the text ends at its first zero character.
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0)
        text.truncate(end);
    moveToValue(calc::parse(QStringView(text).left(kPasteChars)), target, true);
}

void MainWindow::OnClipboardCopy() { clipboardCopy(m_model.focusedItem()); }

// Ctrl+S and Ctrl+P arrive even while the commands are disabled, hence the eligibility checks.
void MainWindow::OnSlidePaste()
{
    if (slideEligible()) {
        recordUndoPoint(calc::MovePart::Slide);
        clipboardPaste(calc::MovePart::Slide);
        const bool hadConversion = m_model.conversionCode() != 0;
        m_model.setConversion(0);
        if (hadConversion)
            requestFaceRepaint();  // the readout drops the conversion even when nothing moved
    }
    m_bars[0]->setFocus();
}

void MainWindow::OnCursorPaste()
{
    if (cursorEligible()) {
        recordUndoPoint(calc::MovePart::Cursor);
        clipboardPaste(calc::MovePart::Cursor);
    }
    m_bars[1]->setFocus();
}
