/*
 * Turns the screen settings into the zoom the face is drawn at, and keeps Zoom In, Zoom Out and
 * Actual Size in step with it. zoomFor gives either the actual-size zoom, from calibrated or
 * reported pixels per millimetre, or the stored zoom capped by the most device pixels the face
 * allows. Every change passes through setZoom or calibrate. These update the actions, emit
 * zoomChanged and settingsChanged, and report a sentence both to the status line and through said.
 * keepIn hands the changed settings back.
 */
#include "controllers/zoom_controller.h"

#include "controllers/actions.h"
#include "controllers/status_line.h"
#include "drawing/layout.h"
#include "drawing/zoom.h"
#include "ui/calibration_dialog.h"
#include "view/client_area.h"

#include <QAction>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <cmath>

ZoomController::ZoomController(Actions& actions, StatusLine& status, const ScreenSettings& screen, QWidget* window)
    : QObject(window), m_actions(actions), m_status(status), m_window(window), m_screen(screen)
{
    connect(actions.zoomIn, &QAction::triggered, this, &ZoomController::zoomIn);
    connect(actions.zoomOut, &QAction::triggered, this, &ZoomController::zoomOut);
    connect(actions.naturalSize, &QAction::triggered, this, &ZoomController::naturalSize);
    connect(actions.actualSize, &QAction::triggered, this, &ZoomController::actualSize);
    connect(actions.calibrateScreen, &QAction::triggered, this, &ZoomController::calibrate);
    updateStates();
}

double ZoomController::reportedDevicePixelsPerMm(const QWidget& window)
{
    const double ratio = window.devicePixelRatioF();
    const QScreen* screen = window.screen();
    // The screen's width in device pixels divided by its width in millimetres. For example, 1920
    // pixels at ratio 1 across 480 mm gives 4.0.
    const double reported = screen && screen->physicalSize().width() > 0
                                ? screen->geometry().width() * ratio / screen->physicalSize().width()
                                : 0.0;
    // A screen that gives no size, or one no screen has, is taken as 96 pixels to the inch.
    return reported >= 1 && reported <= 100 ? reported : 96 / 25.4 * ratio;
}

double ZoomController::devicePixelsPerMm(const ScreenSettings& screen, const QWidget& window)
{
    // A calibration is kept as whole pixels per metre, and 0 means none; 3780 gives 3.78.
    return screen.pixelsPerMetre > 0 ? screen.pixelsPerMetre / 1000.0 : reportedDevicePixelsPerMm(window);
}

double ZoomController::devicePixelsPerMm() const { return devicePixelsPerMm(m_screen, *m_window); }

double ZoomController::zoomFor(const ScreenSettings& screen, const QWidget& window)
{
    const double ratio = window.devicePixelRatioF();
    if (screen.actualSize)
        return zoom::actualSize(screen.actualLength, devicePixelsPerMm(screen, window), ratio);
    // The stored zoom is capped so that zoom × ratio stays within kMostDevicePixels.
    return std::min(screen.zoom, zoom::kMostDevicePixels / ratio);
}

double ZoomController::zoom() const { return zoomFor(m_screen, *m_window); }

// The narrowest face fits the screen at the zoom, and the face can be drawn at it.
bool ZoomController::fits(double zoom) const
{
    const QScreen* screen = m_window->screen();
    const int room = screen ? screen->availableGeometry().width() : 0;
    // The 1e-9 absorbs rounding in the step sizes. With no screen the room is 0, and the width
    // test is skipped.
    return zoom > 0 && m_window->devicePixelRatioF() * zoom <= zoom::kMostDevicePixels + 1e-9 &&
           (room <= 0 || ClientArea::widgetWidthFor(layout::kBaseClientWidth, zoom) <= room);
}

void ZoomController::updateStates()
{
    const double now = zoom();
    m_actions.zoomIn->setEnabled(fits(zoom::stepIn(now)));
    m_actions.zoomOut->setEnabled(zoom::stepOut(now) > 0);
    m_actions.actualSize->setChecked(m_screen.actualSize);
}

void ZoomController::setZoom(double zoom, bool actual)
{
    // Actual size keeps a zoom of 1.0, so turning it off lands on the natural size.
    m_screen.zoom = actual ? 1.0 : zoom;
    m_screen.actualSize = actual;
    updateStates();
    emit zoomChanged(this->zoom());
    emit settingsChanged();
    // The length shown, which is the length asked for unless the face cannot be drawn so small or so large.
    const double shown = this->zoom() * calc::kScaleLength * m_window->devicePixelRatioF() / devicePixelsPerMm();
    const QString sentence = actual ? tr("Actual size: D 1-10 is %1 mm long on this screen.").arg(std::lround(shown))
                                    : tr("Zoom %1 %.").arg(std::lround(zoom * 100));
    tell(sentence);
}

void ZoomController::tell(const QString& sentence)
{
    m_status.showMessage(sentence);
    emit said(sentence);
}

void ZoomController::zoomIn()
{
    if (const double next = zoom::stepIn(zoom()); fits(next))
        setZoom(next, false);
}

void ZoomController::zoomOut()
{
    if (const double next = zoom::stepOut(zoom()); next > 0)
        setZoom(next, false);
}

void ZoomController::naturalSize() { setZoom(1.0, false); }

// A second Actual Size goes back to the natural size, as a mark taken off.
void ZoomController::actualSize() { setZoom(1.0, !m_screen.actualSize); }

void ZoomController::calibrate()
{
    CalibrationDialog dialog(devicePixelsPerMm(), reportedDevicePixelsPerMm(*m_window), m_screen.actualLength, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Rounded to whole pixels per metre, so 3.7795 is stored as 3780 and reported as 3.78.
    m_screen.pixelsPerMetre = int(std::lround(dialog.devicePixelsPerMm() * 1000));
    m_screen.actualLength = dialog.actualLength();
    updateStates();
    // Only the actual-size zoom depends on the calibration, so only then does the face need
    // redrawing.
    if (m_screen.actualSize)
        emit zoomChanged(zoom());
    emit settingsChanged();
    tell(tr("The screen is calibrated: %1 pixels to the millimetre.")
             .arg(QLocale().toString(m_screen.pixelsPerMetre / 1000.0, 'f', 2)));
}
