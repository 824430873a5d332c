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

void MainWindow::writeMemoryItemTexts(int index, const SlideMemory& memory)
{
    if (QAction* read = resources::findAction(menuBar(), cmd::ReadMemory1 + index))
        read->setText(resources::actionText(calc::memoryReadText(index, memory.position, memory.faceFlags)));
    if (QAction* set = resources::findAction(menuBar(), cmd::SetMemory1 + index))
        set->setText(calc::memorySetText(index));
}

void MainWindow::OnReadMemory(int slot)
{
    const SlideMemory& memory = g_settings.Memory[slot - 1];
    recordUndoPoint(calc::MovePart::Slide);
    place(calc::MovePart::Slide, memory.position);
    g_settings.SlideRev = static_cast<int16_t>(memory.faceFlags & 3);
    g_settings.SinNum = static_cast<int16_t>((memory.faceFlags >> 2) & 1);
    setConversionMode(0);
    recomposeFace();
    bar(1)->setFocus();
    applyLanguage();  // face-dependent menu texts and every memory text
    const int language = g_settings.Language;
    writeStatus(calc::statusMessage(calc::StatusId::LoadedMemory, language,
                                    {calc::partName(calc::MovePart::Slide, language), QString::number(slot)}));
}

void MainWindow::OnSetMemory(int slot)
{
    SlideMemory& memory = g_settings.Memory[slot - 1];
    memory.position = g_settings.SlidePos;
    memory.faceFlags = static_cast<int16_t>((g_settings.SinNum << 2) | g_settings.SlideRev);
    writeMemoryItemTexts(slot - 1, memory);
    const int language = g_settings.Language;
    writeStatus(calc::statusMessage(calc::StatusId::SavedMemory, language,
                                    {calc::partName(calc::MovePart::Slide, language), QString::number(slot)}));
}
