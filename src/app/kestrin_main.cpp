#include "app/command_line.h"
#include "app/run.h"
#include "kestrin_config.h"

#include <QApplication>

int main(int argc, char** argv)
{
    StartRequest start;
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv, &start))
        return *exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRIN_DESKTOP_ID));
    return runKestrin(start);
}
