// The paint handler: gathers the window's state and draws the face into the
// client area's own image with the pure steps of src/drawing/painting and the readout panel of
// src/calc/readout_panel. ClientArea::paintEvent then flushes the invalid region of that image,
// so a partial repaint (repaint mask 1 or 2) keeps every other pixel exactly as it was.

#include "window/main_window.h"

#include "calc/layout.h"
#include "calc/position.h"
#include "drawing/readout_panel.h"
#include "platform/dc.h"
#include "platform/system_colours.h"
#include "drawing/face_composer.h"
#include "drawing/painting.h"
#include "window/client_area.h"
#include "window/face_accessible.h"

#include <QScrollBar>

void MainWindow::paintFace(const QRegion&)
{
    // The first paint, a window moved to a screen of another ratio, or a ratio changed under it.
    if (!m_canvasDc || m_client->devicePixelRatioF() != m_paintScale)
        adoptPaintScale(m_client->devicePixelRatioF());
    const bool newImage = m_client->prepareImage(m_paintScale);
    QImage& image = m_client->image();
    Dc dc(image, m_paintScale);
    const int extraWidth = m_client->width() - layout::kBaseClientWidth;
    const Brush& background = m_backgroundBrush;

    // The image keeps what the last paint drew, as a window keeps what is not invalidated. The
    // first paint, a paint into a new image or at a new width (the hairline column and the right
    // column have moved) and one after the background pattern changed with the system colours
    // start from the background, as an erased window does, and draw all. Only the first one
    // gives the cursor bar the focus.
    int16_t mask = m_paint.mask;
    if (!m_paint.paintedOnce || newImage || extraWidth != m_paint.views.extraWidth || m_backgroundChanged) {
        mask = painting::kRepaintAll;
        dc.fillRect(0, 0, m_client->width(), m_client->height(), background);
        m_backgroundChanged = false;
    }

    // The paint proper: views, readout, frames; then the painted positions.
    for (QScrollBar* bar : m_bars)
        if (bar->isHidden())
            bar->show();
    if (mask == painting::kRepaintAll)
        painting::copyNameColumnAndEndCap(dc, m_canvas, extraWidth);
    dc.selectFont(normalFont());
    painting::copyViews(dc, m_canvas, background, {extraWidth, m_model.slidePosition(), m_model.cursorPosition(), mask},
                        m_paint.views);

    drawing::ReadoutPanelInput readout;
    readout.reading.slidePos = m_model.slidePosition();
    readout.reading.cursorPos = m_model.cursorPosition();
    readout.reading.slideRev = m_model.slideRev();
    readout.reading.sinNum = m_model.sinNum();
    readout.reading.conversion = m_model.conversion();
    readout.paintedSlidePos = m_paint.paintedSlidePos;
    readout.paintedCursorPos = m_paint.paintedCursorPos;
    readout.focusedItem = static_cast<int16_t>(m_model.focusedItem());
    readout.repaintMask = mask;
    readout.extraWidth = extraWidth;
    drawing::drawReadout(dc, readout, m_paint.readout, m_paint.readings);

    if (mask == painting::kRepaintAll)
        painting::drawMargins(dc, background, extraWidth);  // outside the face, like the labels
    painting::drawOutlines(dc, extraWidth);
    painting::drawCursorFrame(dc, extraWidth);
    painting::drawHairline(dc, extraWidth);
    m_paint.faceIntact = 1;
    m_paint.paintedSlidePos = m_model.slidePosition();
    m_paint.paintedCursorPos = m_model.cursorPosition();
    m_paint.mask = painting::kRepaintAll;

    // The bar labels and the name column once more. The labels lie outside the face: a partial paint, which a
    // window would clip to the face, leaves them as they are.
    if (mask == painting::kRepaintAll)
        painting::drawBarLabels(dc, systemButtonColours().text.rgb());
    painting::copyNameColumnAndEndCap(dc, m_canvas, extraWidth);
    if (!m_paint.paintedOnce)
        m_bars[1]->setFocus();
    m_paint.paintedOnce = true;

    // The buttons that depend on the readings follow them, as an idle update would.
    const int states = focusedHasValue() | slideEligible() << 1 | cursorEligible() << 2;
    if (states != m_readingStates) {
        m_readingStates = states;
        updateCommandStates();
    }
    accessibility::facePainted(*this);
}
