#include "app/command_line.h"
#include "app/run.h"
#include "kestrin_config.h"

#include <QApplication>

int main(int argc, char** argv)
{
    StartRequest start;
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv, &start))
        return *exitCode;
    if (start.exportTo) {
        // Drawn into a file: no window, so no display is needed or asked for.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return exportKestrin(start);
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRIN_DESKTOP_ID));
    return runKestrin(start);
}
