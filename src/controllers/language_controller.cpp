#include "controllers/language_controller.h"

#include <QCoreApplication>
#include <QLibraryInfo>

LanguageController::LanguageController(QObject* parent) : QObject(parent)
{
    // Built into the program: the language works wherever it is run from.
    [[maybe_unused]] const bool loaded = m_japanese.load(QStringLiteral(":/i18n/kestrin_ja.qm"));
    Q_ASSERT(loaded);
    // Qt's come with the distribution's Qt; without them its widgets' own texts stay English.
    (void)m_qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

LanguageController::~LanguageController() { install(false); }

void LanguageController::install(bool on)
{
    if (on == m_installed)
        return;
    // Ours go in last, so they are asked first.
    for (QTranslator* translator : {&m_qtJapanese, &m_japanese}) {
        if (translator->isEmpty())
            continue;
        if (on)
            QCoreApplication::installTranslator(translator);
        else
            QCoreApplication::removeTranslator(translator);
    }
    m_installed = on;
}

void LanguageController::setLanguage(Language language)
{
    if (language == m_language && (language == Language::English || m_installed))
        return;
    m_language = language;
    install(language == Language::Japanese);
    // The widgets' LanguageChange comes posted; the switch is done when the command is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
}
