// kestrin-startup: the program's own start-up (src/app/kestrin_main.cpp) that quits right after
// the first paint of the face and then ends as the program does. Timed by bench/run.sh.

#include "app/run.h"
#include "quit_after_paint.h"
#include "view/client_area.h"

#include <QApplication>
#include <QPaintEvent>


int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("kestrin");  // the program's settings file, not one named after this binary
    // The first paint of the client area that covers the face.
    QuitAfterPaint quitter([](QObject* watched, const QPaintEvent& paint) {
        const auto* face = qobject_cast<ClientArea*>(watched);
        return face && paint.region().intersects(face->faceRect());
    });
    app.installEventFilter(&quitter);
    return runKestrin();
}
