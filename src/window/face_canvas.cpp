// The off-screen canvas of the whole face: composed once, recomposed when the face may change.

#include "window/main_window.h"


void MainWindow::adoptPaintScale(double scale)
{
    m_paintScale = scale;
    m_tables = GraduationTables::build(scaleLengthAt(scale));
    m_composer = FaceComposer();
    m_canvas = newCanvas(scale);
    m_canvasDc = std::make_unique<Dc>(m_canvas, scale);
    composeFace();  // the caption tips follow the settings, not the ratio
}

const QImage& MainWindow::canvas()
{
    if (!m_canvasDc)
        adoptPaintScale(m_paintScale);
    return m_canvas;
}

void MainWindow::recomposeFace()
{
    chooseCaptionTips();
    if (m_canvasDc)  // else the first paint composes it, as the settings are then
        composeFace();
}

void MainWindow::composeFace()
{
    m_composer.compose(*m_canvasDc, m_tables, FaceState{m_model.slideRev(), m_model.sinNum()});
}
