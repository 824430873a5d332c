// The main of the pure core's tests: no application object, no settings, a scratch folder
// per test.

#include "test_support.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ScratchFolderListener);
    return RUN_ALL_TESTS();
}
