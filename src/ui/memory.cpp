// Slide memories: the texts of their menu items.

#include "window/main_window.h"

#include "calc/commands.h"
#include "calc/memory_text.h"
#include "calc/position.h"
#include "ui/resources.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>

#include <cmath>

// `index` counts from zero while the commands count from one. The read text gets the face code
// with 4 added for red numbering, e.g. face 1 with red numbering gives 5.
void MainWindow::writeMemoryItemTexts(int index, const SlideMemory& memory)
{
    // An item not found in the current bar is skipped.
    if (QAction* read = resources::findAction(menuBar(), cmd::ReadMemory1 + index))
        read->setText(resources::actionText(calc::memoryReadText(index, memory.position,
                                                                            static_cast<int>(memory.face) | (memory.numbering == AngleNumbering::Red ? 4 : 0))));
    if (QAction* set = resources::findAction(menuBar(), cmd::SetMemory1 + index))
        set->setText(calc::memorySetText(index));
}

void MainWindow::OnReadMemory(int slot)
{
    // The recalled slide position is applied to its bar before the face is redrawn from the model.
    m_model.recallMemory(slot);
    place(calc::MovePart::Slide, m_model.slidePosition());
    recomposeFace();
    bar(1)->setFocus();
    applyLanguage();  // face-dependent menu texts and every memory text
    const int language = static_cast<int>(m_settings.language);
    writeStatus(calc::statusMessage(calc::StatusId::LoadedMemory, language,
                                    {calc::partName(calc::MovePart::Slide, language), QString::number(slot)}));
}

void MainWindow::OnSetMemory(int slot)
{
    m_model.storeMemory(slot);
    // `slot` counts from one, but the item texts are indexed from zero.
    writeMemoryItemTexts(slot - 1, m_model.memory(slot));
    const int language = static_cast<int>(m_settings.language);
    writeStatus(calc::statusMessage(calc::StatusId::SavedMemory, language,
                                    {calc::partName(calc::MovePart::Slide, language), QString::number(slot)}));
}
