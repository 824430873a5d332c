#pragma once
// The help pages and the About box.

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

private:
    QWidget* m_window;
    HelpWindow* m_helpWindow = nullptr;
    QPointer<QDialog> m_about;
};
