/*
 * Connects the memory menu's actions to the model. Each slot's read and set action calls read or
 * set with its 1-based number, and the model's memoryChanged rewrites that slot's menu text. read
 * recalls the slot, gives the keys to the cursor bar and reports on the status line; set stores
 * and reports.
 */
#include "controllers/memory_controller.h"

#include "calc/memory_text.h"
#include "controllers/actions.h"
#include "controllers/bar_focus.h"
#include "controllers/messages.h"
#include "controllers/status_line.h"

#include <QAction>

MemoryController::MemoryController(RuleModel& model, Actions& actions, BarFocus& bars, StatusLine& status)
    : m_model(model), m_actions(actions), m_bars(bars), m_status(status)
{
    for (int slot = 1; slot <= kMemorySlots; ++slot) {
        // The slot is captured by value, and the action arrays are indexed from 0, hence slot - 1.
        connect(actions.readMemory[slot - 1], &QAction::triggered, this, [this, slot] { read(slot); });
        connect(actions.setMemory[slot - 1], &QAction::triggered, this, [this, slot] { set(slot); });
    }
    connect(&model, &RuleModel::memoryChanged, this, &MemoryController::showMemory);
    retranslate();
}

// The entry's key shows in its own column, from the action's shortcut.
void MemoryController::showMemory(int slot)
{
    const SlideMemory& memory = m_model.memory(slot);
    const QString text = calc::memoryReadText(slot - 1, memory.position, memory.faceFlags());
    // Only the text before the first tab becomes the entry's text.
    m_actions.readMemory[slot - 1]->setText(text.section(QChar(u'\t'), 0, 0));
}

void MemoryController::retranslate()
{
    for (int slot = 1; slot <= kMemorySlots; ++slot)
        showMemory(slot);
}

void MemoryController::read(int slot)
{
    m_model.recallMemory(slot);
    m_bars.focusBar(Part::Cursor);
    m_status.showMessage(Messages::loadedMemory(slot));
}

void MemoryController::set(int slot)
{
    m_model.storeMemory(slot);
    m_status.showMessage(Messages::savedMemory(slot));
}
