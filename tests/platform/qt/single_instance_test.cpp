#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::qt::SingleInstance;

namespace {

QString testDirectory()
{
    return QStringLiteral("/test/single-instance/%1/%2")
        .arg(::getpid())
        .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

} // namespace

TEST(SingleInstance, OneCopyPerProgramDirectoryAndTheNameIsFreedWithTheCopy)
{
    const QString directory = testDirectory();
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

// Another user's process listening on the name this user's copy would take first.
TEST(SingleInstance, ANameHeldByAnotherUserIsNotACopyOfOnesOwn)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    const QString directory = testDirectory();
    const QByteArray name = SingleInstance::socketName(directory, 0).toLatin1();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), std::size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 50) != 0)
            ::_exit(3);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the stranger could not take the name";
    SingleInstance mine;
    EXPECT_FALSE(mine.anotherIsRunning(directory));
    SingleInstance second;
    EXPECT_TRUE(second.anotherIsRunning(directory)) << "copies of this user still find each other";
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}
