/*
 * Checks that a second copy in the same folder notices the first, and that the mutex name is the
 * same however the folder is spelled. Several objects in one process play the separate copies.
 */
#include "platform/win32/single_instance.h"

#include <gtest/gtest.h>
#include <optional>

using platform::win32::instanceMutexName;
using platform::win32::SingleInstance;

TEST(SingleInstance, OneCopyPerFolder)
{
    // Optional, so that reset() can end this copy while the others live on.
    std::optional<SingleInstance> first;
    first.emplace();
    ASSERT_FALSE(first->anotherIsRunning(L"C:\\Programs\\Quillet"));
    SingleInstance second;
    EXPECT_TRUE(second.anotherIsRunning(L"C:\\Programs\\Quillet"));
    SingleInstance elsewhere;
    EXPECT_FALSE(elsewhere.anotherIsRunning(L"C:\\Programs\\Quillet two"));
    first.reset();
    // The second object is still alive here, so a copy that found another running must not keep
    // the folder taken.
    SingleInstance next;
    EXPECT_FALSE(next.anotherIsRunning(L"C:\\Programs\\Quillet"));
}

TEST(SingleInstance, EverySpellingOfOneFolderIsOneName)
{
    const std::wstring name = instanceMutexName(L"C:\\Programs\\Quillet");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(name.rfind(L"Local\\Quillet-", 0), 0u);
    for (const wchar_t* spelling : {L"c:\\programs\\QUILLET", L"C:\\Programs\\Quillet\\", L"C:/Programs/Quillet",
                                    L"C:\\Programs\\.\\Other\\..\\Quillet"}) {
        SCOPED_TRACE(std::string(spelling, spelling + wcslen(spelling)));
        EXPECT_EQ(instanceMutexName(spelling), name);
    }
    for (const wchar_t* other : {L"C:\\Programs\\Quillet2", L"D:\\Programs\\Quillet", L"C:\\Programs"}) {
        SCOPED_TRACE(std::string(other, other + wcslen(other)));
        EXPECT_NE(instanceMutexName(other), name);
    }
}
