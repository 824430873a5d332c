#pragma once
// The overview strip: the whole rule drawn small, the slide where it stands and the red hairline
// over it, so that a learner without the readout still sees the figures around the hairline.
// It draws the client area's composed face scaled down, never the scales again. Painting reads
// the model and changes nothing in it.

#include <QImage>
#include <QWidget>

class ClientArea;
class RuleModel;

class OverviewStrip : public QWidget {
    Q_OBJECT
public:
    OverviewStrip(ClientArea& face, QWidget* parent);

    // The strip's height at a width: the face at that width, with its margins.
    static int heightFor(int width);
    static constexpr int kMargin = 4;

    QRectF faceRect() const;  // where the face lies in the strip

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describe();
    const QImage& scaledFace(double scale);

    ClientArea& m_face;
    const RuleModel& m_model;
    // The composed face at the strip's size, made again when the face, the size or the ratio changes.
    QImage m_scaled;
    qint64 m_scaledFrom = 0;
};
