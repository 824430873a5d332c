#pragma once
// Setting > Zoom In, Zoom Out, Natural Size, Actual Size and Calibrate Screen: how large the face
// shows, and how long a millimetre of the screen is. It works out the zoom; the window lays
// itself out at it.

#include "model/settings.h"

#include <QObject>

class Actions;
class QWidget;
class StatusLine;

class ZoomController : public QObject {
    Q_OBJECT
public:
    ZoomController(Actions& actions, StatusLine& status, const ScreenSettings& screen, QWidget* window);

    // The zoom the face shows at on the window's screen now.
    double zoom() const;
    static double zoomFor(const ScreenSettings& screen, const QWidget& window);
    void keepIn(Settings& settings) const { settings.screen = m_screen; }

    // Device pixels to the millimetre: as calibrated, or as the screen reports its size.
    double devicePixelsPerMm() const;
    static double devicePixelsPerMm(const ScreenSettings& screen, const QWidget& window);
    static double reportedDevicePixelsPerMm(const QWidget& window);

    void zoomIn();
    void zoomOut();
    void naturalSize();
    void actualSize();
    void calibrate();
    // Zoom In and Zoom Out as far as the screen and the face's drawing allow.
    void updateStates();

signals:
    void zoomChanged(double zoom);
    void settingsChanged();
    void said(const QString& sentence);  // for a screen reader, as the status line shows it

private:
    void setZoom(double zoom, bool actual);
    bool fits(double zoom) const;

    void tell(const QString& sentence);

    Actions& m_actions;
    StatusLine& m_status;
    QWidget* m_window;
    ScreenSettings m_screen;
};
