#pragma once
// The ten slide memories: a memory keeps the slide's place and face, reading it brings them back;
// each memory's menu entry shows what it keeps.

#include "model/rule_model.h"

#include <QObject>

class Actions;
class BarFocus;
class StatusLine;

class MemoryController : public QObject {
    Q_OBJECT
public:
    MemoryController(RuleModel& model, Actions& actions, BarFocus& bars, StatusLine& status);

public slots:
    void read(int slot);  // 1-10
    void set(int slot);
    void retranslate();

private:
    void showMemory(int slot);

    RuleModel& m_model;
    Actions& m_actions;
    BarFocus& m_bars;
    StatusLine& m_status;
};
