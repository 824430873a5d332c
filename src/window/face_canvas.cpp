// The off-screen canvas of the whole face: composed once, recomposed when the face may change.

#include "window/main_window.h"

#include "app/settings.h"
#include "window/client_area.h"

void CMainWindow::adoptPaintScale(double scale)
{
    face();
    m_paintScale = scale;
    m_face = std::make_unique<ComposedFace>(scale);
    recomposeFace();
}

void CMainWindow::startMakingFace(double scale, QSize clientSize)
{
    // The first write of a new page is most of what a large image costs, and it is the same on
    // any thread: the canvas and the client image are made here while the window builds its
    // controls. Nothing of the face is drawn there, so the fonts stay on this thread.
    m_paintScale = scale;
    const QSize imageSize(devicePixel(clientSize.width(), scale), devicePixel(clientSize.height(), scale));
    m_faceBeingMade = std::async(std::launch::async, [scale, imageSize] {
        FaceAndImage made{std::make_unique<ComposedFace>(scale), newPreparedImage(imageSize)};
        made.clientImage.fill(0u);
        return made;
    });
}

ComposedFace& CMainWindow::face() const
{
    if (m_faceBeingMade.valid()) {
        FaceAndImage made = m_faceBeingMade.get();
        m_face = std::move(made.face);
        m_face->compose(FaceState{g_settings.SlideRev, g_settings.SinNum});
        m_client->offerImage(std::move(made.clientImage), m_face->scale);
    }
    return *m_face;
}

void CMainWindow::recomposeFace()
{
    chooseCaptionTips();
    face().compose(FaceState{g_settings.SlideRev, g_settings.SinNum});
}
