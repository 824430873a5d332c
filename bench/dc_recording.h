#pragma once
// What a stretch of drawing asked a Dc for: its visible lines and its texts, as the Dc's
// observer saw them.

#include "platform/dc.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <vector>

struct DcRecording {
    struct Text {
        QPointF at;
        QString text;
    };
    std::vector<QLineF> lines;  // logical pixels, end point excluded, as Dc draws them
    std::vector<Text> texts;
};

// Records every line and text drawn on one Dc while it lives.
class DcRecorder : public DrawingObserver {
public:
    DcRecorder(Dc& dc, DcRecording& into) : m_dc(dc), m_into(into), m_previous(dc.setObserver(this)) {}
    ~DcRecorder() override { m_dc.setObserver(m_previous); }
    DcRecorder(const DcRecorder&) = delete;
    DcRecorder& operator=(const DcRecorder&) = delete;

    void lineDrawn(const QLineF& line) override { m_into.lines.push_back(line); }
    void textDrawn(QPointF at, const QString& text) override { m_into.texts.push_back({at, text}); }

private:
    Dc& m_dc;
    DcRecording& m_into;
    DrawingObserver* m_previous;
};
