#include "controllers/language_controller.h"

#include <QCoreApplication>

LanguageController::LanguageController(QObject* parent) : QObject(parent)
{
    // Built into the program: the language works wherever it is run from.
    [[maybe_unused]] const bool loaded = m_japanese.load(QStringLiteral(":/i18n/kestrin_ja.qm"));
    Q_ASSERT(loaded);
}

LanguageController::~LanguageController()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_japanese);
}

void LanguageController::setLanguage(Language language)
{
    if (language == m_language && (language == Language::English || m_installed))
        return;
    m_language = language;
    if (language == Language::Japanese && !m_installed)
        m_installed = QCoreApplication::installTranslator(&m_japanese);
    else if (language == Language::English && m_installed) {
        QCoreApplication::removeTranslator(&m_japanese);
        m_installed = false;
    }
    // The widgets' LanguageChange comes posted; the switch is done when the command is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
}
