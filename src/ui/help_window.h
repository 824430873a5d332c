#pragma once
// The help: our own HTML pages, shown in a browser window opened at their contents page. Each
// language has the same pages under the same names: English in :/res/help, the others in a
// folder named by the language's code.

#include <QDialog>

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    // The contents page of `language` ("ja"; empty for English).
    static QString contentsPage(const QString& language = {});
    void showContents();
    // The page shown turns into the same page in `language`.
    void setLanguage(const QString& language);

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* m_browser;
    QString m_language;
};
