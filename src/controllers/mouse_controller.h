#pragma once
// The mouse on the face: a click focuses a reading, a double click copies it, the right button
// opens a context menu, and a drag on the views moves the rule.

#include "model/rule_model.h"

#include <QObject>
#include <QPoint>

class BarController;
class ClientArea;
class ClipboardController;
class MenuController;
class StatusLine;

class MouseController : public QObject {
    Q_OBJECT
public:
    MouseController(RuleModel& model, ClientArea& view, BarController& bars, ClipboardController& clipboard,
                    MenuController& menus, StatusLine& status);

public slots:
    void leftPressed(const QPoint& point);
    void leftDoubleClicked(const QPoint& point);
    // A right click on a cell with a reading focuses it, then opens the context menu.
    void rightPressed(const QPoint& point, const QPoint& globalPoint);

private:
    QString aboutLine() const;

    RuleModel& m_model;
    ClientArea& m_view;
    BarController& m_bars;
    ClipboardController& m_clipboard;
    MenuController& m_menus;
    StatusLine& m_status;
};
