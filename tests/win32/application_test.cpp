/*
 * Checks the version and folder that the application object reports against the version resource
 * and the executable of the running test program.
 */
#include "platform/win32/win32_application.h"

#include "platform/win32/win32_files.h"

#include <gtest/gtest.h>

using namespace platform::win32;

// The tests carry the program's version resource.
TEST(Win32Application, VersionNumbersComeFromTheVersionResource)
{
    const platform::Version version = Win32Application().version();
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 6);
    EXPECT_EQ(version.revision, 7);
}

TEST(Win32Application, ProgramDirectoryHoldsTheProgram)
{
    const std::u16string folder = Win32Application().programDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), u'\\');
    // Holds only while the test executable is called win32_tests.exe.
    EXPECT_TRUE(fileExists(pathInDirectory(folder, u"win32_tests.exe")));
}
