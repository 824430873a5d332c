#pragma once
// Shared by every suite: each test runs with fresh settings, its own settings store
// and runtime directory, on Qt's offscreen platform.

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {
// Folder of this test's settings store and runtime directory.
QString testDir();
// The INI file the settings store of this test writes.
QString settingsFile();

// Makes the test's folder before each test and removes it after; prepare() adds what a suite
// needs in it.
class ScratchFolderListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

protected:
    virtual void prepare(const QString&) {}
};
}
