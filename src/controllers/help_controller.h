#pragma once
// The help pages and the About box.

#include "model/settings.h"

#include <QObject>
#include <QPointer>

class HelpWindow;
class QDialog;
class QWidget;

class HelpController : public QObject {
    Q_OBJECT
public:
    explicit HelpController(QWidget* window);

public slots:
    void showHelp();
    void showAbout();
    // The help pages follow the language, an open help window too.
    void setLanguage(Language language);

private:
    QString pagesLanguage() const;

    QWidget* m_window;
    HelpWindow* m_helpWindow = nullptr;
    Language m_language = Language::English;
    QPointer<QDialog> m_about;
};
