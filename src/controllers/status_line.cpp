/*
 * Wraps a QStatusBar holding one stretching label, and remembers whether that label holds a
 * command's message. clearMessage blanks the label only in that case. Prompts and menuClosed set
 * the text without touching the flag, so a prompt is never cleared as a message.
 */
#include "controllers/status_line.h"

#include <QLabel>
#include <QStatusBar>

namespace {
constexpr int kStatusBarHeight = 22;
}

StatusLine::StatusLine(QWidget* parent) : QObject(parent), m_bar(new QStatusBar(parent)), m_text(new QLabel(m_bar))
{
    m_bar->setSizeGripEnabled(false);
    m_text->setObjectName("statusPart0");
    m_bar->addWidget(m_text, 1);
}

QString StatusLine::text() const { return m_text->text(); }

void StatusLine::showMessage(const QString& text)
{
    m_text->setText(text);
    m_hasMessage = true;
}

void StatusLine::clearMessage()
{
    // A message is blanked to one space, not to an empty string.
    if (m_hasMessage)
        m_text->setText(QStringLiteral(" "));
    m_hasMessage = false;
}

void StatusLine::showPrompt(const QString& prompt) { m_text->setText(prompt); }

void StatusLine::menuClosed() { m_text->setText(QString()); }

void StatusLine::place(int clientWidth, int clientHeight)
{
    m_bar->setGeometry(0, clientHeight - kStatusBarHeight, clientWidth, kStatusBarHeight);
}
