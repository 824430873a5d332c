// Unit, circle and angle conversions: the mode shown by the readout and the commands.

#include "window/main_window.h"


#include <QScrollBar>

void MainWindow::setConversionMode(int code) { m_model.setConversion(code); }

void MainWindow::OnConversion(const calc::Conversion& conversion)
{
    recordUndoPoint(calc::MovePart::Slide);
    m_model.setFace(Face::Front);
    place(calc::MovePart::Slide, calc::conversionSlidePosition(conversion.f, conversion.shift));
    recomposeFace();
    m_bars[1]->setFocus();
    setConversionMode(conversion.code);
}

void MainWindow::recordUndoPoint(calc::MovePart part)
{
    m_model.recordUndoPoint(part);
}
