// render-face DIR [--scale K]: composes the three slide faces with the program's own code and
// writes DIR/front.png, DIR/back.png and DIR/end-for-end.png (2501 × 136 canvas pictures, each
// pixel K × K device pixels as on a screen of device pixel ratio K; 1 unless given).

#include "drawing/face_composer.h"

#include <QDir>
#include <QStringList>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const char* usage = "usage: render-face DIR [--scale K]   (K from 1 to 4)\n";
    if (arguments.size() == 2 && (arguments[1] == u"--help" || arguments[1] == u"-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    double scale = 1.0;
    bool scaleRead = true;
    if (arguments.size() == 4 && arguments[2] == QLatin1String("--scale"))
        scale = arguments[3].toDouble(&scaleRead);
    // An option where the folder goes is a mistake, not a folder to write into (DIR may be ./-x).
    const bool optionForFolder = arguments.size() > 1 && arguments[1].startsWith(u'-');
    if ((arguments.size() != 2 && arguments.size() != 4) || optionForFolder || (arguments.size() == 4 && !scaleRead) ||
        scale < 1.0 || scale > 4.0) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "render-face: cannot create %s\n", argv[1]);
        return 1;
    }

    const GraduationTables tables = GraduationTables::build(scaleLengthAt(scale));
    const struct {
        Face face;
        const char* file;
    } faces[] = {{Face::Front, "front.png"}, {Face::Back, "back.png"}, {Face::EndForEnd, "end-for-end.png"}};
    for (const auto& f : faces) {
        QImage canvas = newCanvas(scale);
        Dc dc(canvas, scale);
        FaceComposer composer;
        composer.compose(dc, tables, FaceState{f.face, 0});
        const QString path = dir.filePath(QString::fromLatin1(f.file));
        if (!canvas.save(path)) {
            std::fprintf(stderr, "render-face: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
