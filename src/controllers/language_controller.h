#pragma once
// The language of the menus and messages: English is the program's own, Japanese comes from a
// Qt translation. Switching installs or removes the translator; every widget then gets a
// LanguageChange and sets its texts again.

#include "model/settings.h"

#include <QObject>
#include <QTranslator>

class LanguageController : public QObject {
    Q_OBJECT
public:
    explicit LanguageController(QObject* parent);
    ~LanguageController() override;

    Language language() const { return m_language; }
    void setLanguage(Language language);

signals:
    void languageChanged(Language language);

private:
    Language m_language = Language::English;
    QTranslator m_japanese;
    bool m_installed = false;
};
