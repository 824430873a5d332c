#pragma once
// The window's client area: (625 + CxSize) × 290 pixels. Every layout client
// coordinate is a coordinate of this widget. It shows the window's own image, into which
// the painter draws, so a partial repaint keeps the rest exactly as it was.

#include <QImage>
#include <QWidget>

class MainWindow;

class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(MainWindow* window);

    // The image has imageScale() device pixels for each pixel of the widget.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    double imageScale() const { return m_scale; }
    // Makes the image fit the widget's size at `scale`; true when it is a new, empty one that
    // the paint must draw whole.
    bool prepareImage(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MainWindow* m_window;
    QImage m_image;
    double m_scale = 1.0;
};
