/*
 * Runs the widget tests under a QApplication, and gives each test a scratch folder that the
 * settings and the XDG configuration and runtime folders point into.
 */
#include "test_support.h"


#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>


namespace {
// Gives every test a clean slate: default settings, an empty store, its own lock folder.
class FreshStateListener : public testsupport::ScratchFolderListener {
    void prepare(const QString& dir) override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir + "/config");
        qputenv("XDG_RUNTIME_DIR", (dir + "/runtime").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir + "/config").toLocal8Bit());
    }
};
}  // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller has chosen a platform, so the tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("kestrin");
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    return RUN_ALL_TESTS();
}
