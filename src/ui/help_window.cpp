/*
 * Shows the program's HTML help from the resources in a non-modal dialog holding one text browser.
 * folder() maps a language code to its resource folder (the root for an empty code), and pageUrl()
 * turns that into a qrc URL. showContents() opens the index page and brings the window forward.
 * setLanguage() swaps the shown page for the same file in the new language's folder.
 */
#include "ui/help_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString folder(const QString& language)
{
    return language.isEmpty() ? QStringLiteral(":/res/help/") : QStringLiteral(":/res/help/%1/").arg(language);
}

// Prefixing "qrc" to a path such as ":/res/help/index.html" gives "qrc:/res/help/index.html", the
// URL form the browser resolves inside the resources.
QUrl pageUrl(const QString& language, const QString& page) { return QUrl(QStringLiteral("qrc") + folder(language) + page); }
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Kestrin Help"));
    setModal(false);
    resize(640, 520);
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

// A plain resource path, not a URL, so a caller can test it with QFile::exists before opening the
// window.
QString HelpWindow::contentsPage(const QString& language) { return folder(language) + QStringLiteral("index.html"); }

void HelpWindow::showContents()
{
    m_browser->setSource(pageUrl(m_language, QStringLiteral("index.html")));
    show();
    raise();
    activateWindow();
}

void HelpWindow::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    m_language = language;
    const QUrl shown = m_browser->source();
    if (shown.isEmpty())
        return;
    m_browser->setSource(pageUrl(language, QFileInfo(shown.path()).fileName()));
    m_browser->clearHistory();  // the way back would lead into the other language
}

void HelpWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Kestrin Help"));
}
