// The main of the pure core's tests: no application object, no settings, a scratch folder
// per test.

#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_testDir;

class ScratchFolderListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { g_testDir = std::make_unique<QTemporaryDir>(); }
    void OnTestEnd(const testing::TestInfo&) override { g_testDir.reset(); }
};
}  // namespace

namespace testsupport {
QString testDir() { return g_testDir ? g_testDir->path() : QString(); }
QString settingsFile() { return testDir() + "/config/Orbane/kestrin.ini"; }
}  // namespace testsupport

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolderListener);
    return RUN_ALL_TESTS();
}
