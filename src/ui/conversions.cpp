// Unit, circle and angle conversions: the mode shown by the readout and the commands.

#include "window/main_window.h"

#include "app/settings.h"

#include <QScrollBar>

void MainWindow::setConversionMode(int code)
{
    if (code != 0)
        g_settings.NumFoucs = 10;  // C under the hairline
    m_conversion = calc::conversionMode(code);
    g_settings.Unit = m_conversion.unit;
}

void MainWindow::OnConversion(const calc::Conversion& conversion)
{
    recordUndoPoint(calc::MovePart::Slide);
    g_settings.SlideRev = 0;
    place(calc::MovePart::Slide, calc::conversionSlidePosition(conversion.f, conversion.shift));
    recomposeFace();
    m_bars[1]->setFocus();
    setConversionMode(conversion.code);
}

void MainWindow::recordUndoPoint(calc::MovePart part)
{
    m_undo.item = static_cast<int16_t>(part);
    m_undo.positions[static_cast<int>(part)] =
        part == calc::MovePart::Slide ? g_settings.SlidePos : g_settings.CursorPos;
}
