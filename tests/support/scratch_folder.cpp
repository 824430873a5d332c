// Every test gets a folder of its own, made before it starts and removed after it ends.

#include "test_support.h"

#include <QTemporaryDir>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_testDir;
}  // namespace

namespace testsupport {
QString testDir() { return g_testDir ? g_testDir->path() : QString(); }
QString settingsFile() { return testDir() + "/config/Orbane/kestrin.ini"; }

void ScratchFolderListener::OnTestStart(const testing::TestInfo&)
{
    g_testDir = std::make_unique<QTemporaryDir>();
    prepare(g_testDir->path());
}

void ScratchFolderListener::OnTestEnd(const testing::TestInfo&) { g_testDir.reset(); }
}  // namespace testsupport
