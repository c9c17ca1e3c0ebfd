#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <memory>

using platform::qt::SingleInstance;

TEST(SingleInstance, OneCopyPerProgramDirectoryAndTheNameIsFreedWithTheCopy)
{
    const QString directory = QStringLiteral("/test/single-instance/%1").arg(::testing::UnitTest::GetInstance()->random_seed());
    auto first = std::make_unique<SingleInstance>();
    EXPECT_FALSE(first->anotherIsRunning(directory));
    EXPECT_FALSE(first->anotherIsRunning(directory)) << "asking again is not another copy";
    SingleInstance second;
    EXPECT_TRUE(second.anotherIsRunning(directory));
    SingleInstance elsewhere;
    EXPECT_FALSE(elsewhere.anotherIsRunning(directory + QStringLiteral("/other")));
    first.reset();
    SingleInstance next;
    EXPECT_FALSE(next.anotherIsRunning(directory));
}
