// render-face DIR [--scale K] [--rule single|duplex]: composes the three slide faces with the
// program's own code and writes DIR/front.png, DIR/back.png and DIR/end-for-end.png (2501 × 136
// canvas pictures, each pixel K × K device pixels as on a screen of device pixel ratio K; 1 unless
// given); for the duplex rule its two faces, DIR/duplex-a.png and DIR/duplex-b.png.

#include "drawing/face_composer.h"
#include "drawing/rule_face_drawing.h"

#include <QDir>
#include <QStringList>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const char* usage = "usage: render-face DIR [--scale K] [--rule single|duplex]   (K from 1 to 4)\n";
    if (arguments.size() == 2 && (arguments[1] == u"--help" || arguments[1] == u"-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    double scale = 1.0;
    QString rule = QStringLiteral("single");
    // An option where the folder goes is a mistake, not a folder to write into (DIR may be ./-x).
    bool good = arguments.size() >= 2 && arguments.size() % 2 == 0 && !arguments[1].startsWith(u'-');
    for (qsizetype i = 2; good && i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--scale"))
            scale = arguments[i + 1].toDouble(&good);
        else if (arguments[i] == QLatin1String("--rule"))
            rule = arguments[i + 1];
        else
            good = false;
    }
    if (!good || scale < 1.0 || scale > 4.0 || (rule != u"single" && rule != u"duplex")) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "render-face: cannot create %s\n", argv[1]);
        return 1;
    }
    const auto save = [&dir](const QImage& image, const char* file) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (image.save(path))
            return true;
        std::fprintf(stderr, "render-face: cannot write %s\n", qPrintable(path));
        return false;
    };

    if (rule == u"duplex") {
        // The slide at home and the hairline at D 2, on each face.
        const calc::RuleDescription& duplex = calc::duplexRule();
        RuleFaceGeometry geometry;
        geometry.scale = scale;
        const RuleFaceState state{0.0, std::log10(2.0)};
        const char* files[] = {"duplex-a.png", "duplex-b.png"};
        for (std::size_t i = 0; i < duplex.faces.size() && i < 2; ++i) {
            if (!save(drawRuleFace(duplex.faces[i], duplex, state, geometry), files[i]))
                return 1;
        }
        return 0;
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
        if (!save(canvas, f.file))
            return 1;
    }
    return 0;
}
