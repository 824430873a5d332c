#pragma once
// The client area: (625 + extra width) × 290 pixels at the natural size, where every layout
// coordinate is a coordinate of this widget. It paints the rule as the model holds it: the three
// views copied from the composed face, the readout, the frames and the hairline, into its own
// image, so that a paint of part of the face keeps the rest exactly as it was. Painting reads the
// model and changes nothing in it.
//
// Zoomed, the band of the face (the face and its margins) is drawn `zoom` times as large, at
// exact device pixels; what lies above the band stays where it is and what lies below it (the
// bars' labels and the controls placed there) moves down by zoomShift(). Points and rectangles
// change between the widget's and the layout's coordinates with toLayout() and toWidget().

#include "calc/graduation_tables.h"
#include "drawing/face_composer.h"
#include "drawing/paint_state.h"
#include "platform/dc.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <future>
#include <memory>
#include <utility>

class QPainter;
class RuleModel;

class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(const RuleModel& model, QWidget* parent);
    ~ClientArea() override;

    // The image has imageScale() device pixels for each pixel of the layout.
    const RuleModel& model() const { return m_model; }

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    double imageScale() const { return m_scale; }
    // Makes the image fit the widget's size at `scale`; true when it is a new, empty one that
    // the paint must draw whole.
    bool prepareImage(double scale);

    const QImage& canvas();  // the composed face; made now if no paint has made it yet
    // Draws the face into the image as the model stands now (the paint event then shows it):
    // what has moved since the last time, or all of it.
    void paintFace();
    QRect faceRect() const;
    // What the next paint redraws: the views that moved (painting::kSlideMoved, kCursorMoved), or all.
    int16_t nextRepaint() const;
    painting::PaintState& paintState() { return m_paint; }
    const painting::PaintState& paintState() const { return m_paint; }

    // The window's background pattern (a null image: the solid window colour).
    void setBackground(const QImage& pattern);
    // A menu or a window change may have covered the face: the next paint draws it all.
    void faceMayBeCovered() { m_paint.mask = painting::kRepaintAll; }
    // Asks for a paint of the face, all of it if it may have been covered.
    void repaintFace();

    QString captionTipText(int row) const;  // row 0-7, the scale name column's formula

    // A rule described as data has a face of its own height: what it adds to the single-sided
    // face's, by which the bars and the status line lie lower, and the client area's height.
    int faceShift() const;
    int clientHeight() const;  // the widget's, at the zoom

    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The face's width in layout pixels (625 + its extra width) at the widget's width, and the
    // widget's width that holds a face of a layout width.
    int faceWidth() const;
    int faceExtraWidth() const;
    static int widgetWidthFor(int faceWidth, double zoom);
    // The widget pixels by which what lies below the face's band is lower than at the natural size.
    int zoomShift() const;
    // What lies below the face, in widget pixels: faceShift() and zoomShift().
    int belowFaceShift() const { return faceShift() + zoomShift(); }
    QPoint toLayout(QPointF widget) const;
    QRect toWidget(const QRect& layoutRect) const;  // a rectangle of the face's band
    // The part a press would drag (0 slide, 1 cursor) or -1, and the reading cell a point is in
    // (an item of the single-sided rule, an index of a described rule's readings; 0 or -1 for none).
    int dragPartAt(QPoint client) const;
    int describedReadingAt(QPoint client) const;
    QRect describedCell(int reading) const;
    QString describedNameTip(QPoint client) const;

signals:
    void resized(int width);
    void leftPressed(const QPoint& point);
    void leftDoubleClicked(const QPoint& point);
    void rightPressed(const QPoint& point, const QPoint& globalPoint);
    void dragMoved(const QPoint& point);
    void leftReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Builds the tables, the canvas and the face for a device pixel ratio: at the first paint and
    // again when the window's ratio changes (the paint then draws all).
    void adoptPaintScale(double scale);
    void composeFace();
    void faceChanged();
    void showCaptionTip(const QPoint& clientPos, const QPoint& globalPos);
    void paintDescribedFace();
    double paintScaleWanted() const;  // device pixels per layout pixel at the window's ratio and the zoom
    QSize layoutSize() const;
    int bandHeight() const;  // in layout pixels
    int bandWidgetHeight() const;
    void paintZoomed(QPainter& painter, const QRegion& region);
    void drawFrame();
    void drawDescribedBarLabels(QPainter& painter, int lower);

    std::future<void> faultInNewBackingImage();

    const RuleModel& m_model;
    QImage m_image;
    std::array<std::pair<const uchar*, qsizetype>, 3> m_faultedBackings{};  // newest first
    double m_scale = 1.0;

    QImage m_canvas;
    std::unique_ptr<Dc> m_canvasDc;
    FaceComposer m_composer;
    GraduationTables m_tables;  // built at m_paintScale
    double m_paintScale = 1.0;  // device pixels per pixel of the canvas, the image and the tables
    Brush m_backgroundBrush;
    bool m_backgroundChanged = true;  // the next paint starts from the background, all of it
    painting::PaintState m_paint;
    double m_zoom = 1.0;
    // Zoomed: the widget's background and the bars' labels at its own ratio, under the face's band.
    QImage m_frame;
    bool m_frameStale = true;
};
