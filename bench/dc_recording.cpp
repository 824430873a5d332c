// Linked with --wrap for the three Dc members below: every call from the program's code lands
// here first. Outside a recording the wrappers cost a load and a branch.

#include "dc_recording.h"

#include "platform/dc.h"

namespace {
DcRecording* g_recording = nullptr;
QPointF g_current;  // Dc keeps its current point private; the wrappers track their own
}  // namespace

DcRecorder::DcRecorder(DcRecording& into)
{
    g_recording = &into;
}

DcRecorder::~DcRecorder() { g_recording = nullptr; }

// Under the Itanium ABI a member function takes `this` as its first argument.
extern "C" {
void __real__ZN2Dc6moveToEdd(Dc* dc, double x, double y);
void __real__ZN2Dc6lineToEdd(Dc* dc, double x, double y);
void __real__ZN2Dc7textOutEddRK7QString(Dc* dc, double x, double y, const QString& text);

void __wrap__ZN2Dc6moveToEdd(Dc* dc, double x, double y)
{
    if (g_recording)
        g_current = QPointF(x, y);
    __real__ZN2Dc6moveToEdd(dc, x, y);
}

void __wrap__ZN2Dc6lineToEdd(Dc* dc, double x, double y)
{
    if (g_recording) {
        if (dc->pen().style != Pen::Style::Null && g_current != QPointF(x, y))
            g_recording->lines.emplace_back(g_current, QPointF(x, y));
        g_current = QPointF(x, y);
    }
    __real__ZN2Dc6lineToEdd(dc, x, y);
}

void __wrap__ZN2Dc7textOutEddRK7QString(Dc* dc, double x, double y, const QString& text)
{
    if (g_recording)
        g_recording->texts.push_back({QPointF(x, y), text});
    __real__ZN2Dc7textOutEddRK7QString(dc, x, y, text);
}
}
