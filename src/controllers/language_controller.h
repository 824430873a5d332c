#pragma once
// The language of the menus and messages: English is the program's own, Japanese comes from a
// Qt translation, with Qt's own for the texts its widgets bring (an edit box's context menu).
// Switching installs or removes the translators; every widget then gets a LanguageChange and
// sets its texts again.

#include "model/settings.h"

#include <QObject>
#include <QTranslator>

class LanguageController : public QObject {
    Q_OBJECT
public:
    explicit LanguageController(QObject* parent = nullptr);
    ~LanguageController() override;

    Language language() const { return m_language; }
    void setLanguage(Language language);

signals:
    void languageChanged(Language language);

private:
    void install(bool on);

    Language m_language = Language::English;
    QTranslator m_japanese;
    QTranslator m_qtJapanese;  // empty where the distribution's Qt translations are missing
    bool m_installed = false;
};
