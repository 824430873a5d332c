#pragma once
// The status line's message part: a command's message stays until the next action clears it;
// a menu's prompt shows only while the menu is open.

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QWidget;

class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    QStatusBar* bar() const { return m_bar; }
    QString text() const;
    bool hasMessage() const { return m_hasMessage; }

    void showMessage(const QString& text);
    void clearMessage();  // only a message: a blank line stays as it is
    void showPrompt(const QString& prompt);
    // A menu closed: its prompt goes, and so does what the line showed.
    void menuClosed();

    void place(int clientWidth, int clientHeight);

private:
    QStatusBar* m_bar;
    QLabel* m_text;
    bool m_hasMessage = false;
};
