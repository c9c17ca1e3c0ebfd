/*
 * Tries the guard that lets one copy of the program run per program folder against real folders,
 * permissions and processes. The fixture points the three environment variables that steer where a
 * lock may lie at folders below a fresh temporary root. The tests then ask several live guards in
 * turn: the first to ask holds the folder until it is destroyed or its process ends, and a later
 * one must be told that another is running. Rows prepare the environment just before a guard asks
 * and put it back afterwards, so that order matters. Cases with a folder of another user's need
 * root.
 */
#include "platform/qt/single_instance.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using platform::qt::SingleInstance;
namespace fs = std::filesystem;

namespace {

// Owner given to folders that must look like another user's. Only root may hand a folder to
// another id, hence isRoot and the needsRoot rows.
constexpr uid_t strangerId = 65534;

// A program folder, and the places a lock may lie, all of the test's own: a runtime folder, a
// temporary folder open to all (as /tmp is) and a home folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's, so it needs a string of our own to
        // change, not a literal.
        std::string pattern = (fs::temp_directory_path() / "quillet-guard-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        program = root / "program";
        runtime = root / "runtime";
        temporary = root / "tmp";
        home = root / "home";
        for (const fs::path& folder : {program, runtime, temporary, home})
            fs::create_directory(folder);
        // Set outright, since the modes create_directory gives depend on the umask of whoever runs
        // the tests.
        fs::permissions(runtime, fs::perms::owner_all);
        fs::permissions(temporary, fs::perms::all | fs::perms::sticky_bit);
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "HOME"})
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
    }

    void TearDown() override
    {
        // Unset first, then restored from saved: a variable that was not set before the test has
        // no entry there and so stays unset.
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "HOME"})
            ::unsetenv(name);
        for (const auto& [name, value] : saved)
            ::setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(root);
    }

    // The name the tests expect the guard to use below TMPDIR. For user id 1000 it is
    // quillet-1000.
    fs::path ownTemporaryFolder() const { return temporary / ("quillet-" + std::to_string(::geteuid())); }

    fs::path root, program, runtime, temporary, home;
    std::vector<std::pair<std::string, std::string>> saved;
};

bool isRoot()
{
    return ::geteuid() == 0;
}

// The lock files in a folder (through a link, in the folder it leads to).
std::vector<fs::path> locksIn(const fs::path& folder)
{
    std::vector<fs::path> locks;
    // With an error code the iterator of a folder that is missing or cannot be opened is simply at
    // its end, so such a folder counts as holding no locks instead of throwing.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("quillet-") && name.ends_with(".lock"))
            locks.push_back(entry.path());
    }
    return locks;
}

} // namespace

// The folder counts, not how its name is spelt.
TEST_F(SingleInstanceTest, OneCopyPerProgramFolderByWhateverPath)
{
    fs::create_directory_symlink(program, root / "link");
    const struct {
        const char* row;
        fs::path spelling;
    } rows[] = {
        {"the same path", program},
        {"a final slash", program.string() + "/"},
        {"a dot and a dot-dot", program / "." / ".." / "program"},
        {"a link to the folder", root / "link"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // On the heap, so that reset() can end this copy in the middle of the row while the others
        // live on. The guards share one process, so the lock must tell objects apart and not just
        // processes.
        auto first = std::make_unique<SingleInstance>();
        EXPECT_FALSE(first->anotherIsRunning(program));
        EXPECT_FALSE(first->anotherIsRunning(program)) << "asking again is not another copy";
        SingleInstance second;
        EXPECT_TRUE(second.anotherIsRunning(row.spelling));
        SingleInstance elsewhere;
        EXPECT_FALSE(elsewhere.anotherIsRunning(root)) << "another folder is another notepad";
        first.reset();
        SingleInstance next;
        EXPECT_FALSE(next.anotherIsRunning(row.spelling)) << "the copy that ended freed the folder";
    }
}

// The lock lies only in a folder no other user can enter or replace, whatever the environment
// points at and whatever another user made first.
TEST_F(SingleInstanceTest, TheLockLiesInAFolderOfTheUsersOwn)
{
    // The places in order of preference: the runtime folder, then this one, then the one below
    // home. A row spoils the earlier places and names in lockFolder the one that must be left.
    const fs::path ownTemporary = ownTemporaryFolder();
    const fs::path ownHome = home / ".cache" / "quillet";
    const struct {
        const char* row;
        bool needsRoot;
        std::function<void()> prepare;
        fs::path lockFolder;
    } rows[] = {
        {"a sound runtime folder", false, [] {}, runtime},
        {"a runtime folder others may enter", false,
         [&] { fs::permissions(runtime, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec); },
         ownTemporary},
        {"a link to a sound runtime folder", false,
         [&] {
             fs::create_directory_symlink(runtime, root / "runtime-link");
             ::setenv("XDG_RUNTIME_DIR", (root / "runtime-link").c_str(), 1);
         },
         ownTemporary},
        {"a relative runtime folder", false, [] { ::setenv("XDG_RUNTIME_DIR", "runtime", 1); }, ownTemporary},
        {"a runtime folder that is missing", false,
         [&] { ::setenv("XDG_RUNTIME_DIR", (root / "missing").c_str(), 1); }, ownTemporary},
        {"no runtime folder", false, [] { ::unsetenv("XDG_RUNTIME_DIR"); }, ownTemporary},
        {"no runtime folder and a umask that allows nothing", false,
         [] {
             ::unsetenv("XDG_RUNTIME_DIR");
             ::umask(0777);
         },
         ownTemporary},
        {"another user's runtime folder", true, [&] { (void)::chown(runtime.c_str(), strangerId, strangerId); },
         ownTemporary},
        {"the temporary name taken by another user", true,
         [&] {
             ::unsetenv("XDG_RUNTIME_DIR");
             fs::create_directory(ownTemporary);
             fs::permissions(ownTemporary, fs::perms::all);
             (void)::chown(ownTemporary.c_str(), strangerId, strangerId);
         },
         ownHome},
        {"the temporary name taken by a link to a folder of one's own", false,
         [&] {
             ::unsetenv("XDG_RUNTIME_DIR");
             // Here even a sound target must be refused, because it is reached through a link. A
             // lock written through the link would show up in runtime as well.
             fs::create_directory_symlink(runtime, ownTemporary);
         },
         ownHome},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        if (row.needsRoot && !isRoot()) {
            std::printf("skipped \"%s\": needs root to make another user's folder\n", row.row);
            continue;
        }
        // The umask can be read only by setting one, so it is set and put straight back. One row
        // sets it to 0777, and it is restored after the guard has asked, so that the folder and
        // lock must get their modes in spite of it.
        const mode_t umask = ::umask(022);
        ::umask(umask);
        row.prepare();
        SingleInstance first;
        EXPECT_FALSE(first.anotherIsRunning(program));
        ::umask(umask);
        // Walks the places in order and stops at the expected one. A row that expects runtime
        // checks nothing here, while one that expects ownHome checks both runtime and
        // ownTemporary.
        for (const fs::path& refused : {runtime, ownTemporary, ownHome}) {
            if (refused == row.lockFolder)
                break;
            EXPECT_EQ(locksIn(refused), std::vector<fs::path>{}) << "a lock in a folder before the one it lies in";
        }
        const std::vector<fs::path> locks = locksIn(row.lockFolder);
        ASSERT_EQ(locks.size(), 1u);
        struct stat folder {};
        // lstat does not follow links, so a link standing where the folder should be fails the
        // directory check below.
        ASSERT_EQ(::lstat(row.lockFolder.c_str(), &folder), 0);
        EXPECT_TRUE(S_ISDIR(folder.st_mode));
        // The mask keeps the set-id and sticky bits too, so the mode must be exactly 0700 with
        // none of them added.
        EXPECT_EQ(folder.st_mode & 07777, 0700u);
        EXPECT_EQ(folder.st_uid, ::geteuid());
        struct stat lock {};
        ASSERT_EQ(::lstat(locks.front().c_str(), &lock), 0);
        EXPECT_EQ(lock.st_mode & 07777, 0600u) << "the next copy of this user can open it";
        SingleInstance second;
        EXPECT_TRUE(second.anotherIsRunning(program)) << "copies of this user find each other there";

        // Back to the fixture's state for the next row.
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        (void)::chown(runtime.c_str(), ::geteuid(), ::getegid());
        fs::permissions(runtime, fs::perms::owner_all);
        // remove_all on a link removes the link and not what it leads to, so runtime outlives the
        // rows that link to it.
        for (const fs::path& made : {ownTemporary, root / "runtime-link", home / ".cache"})
            fs::remove_all(made);
        // Without this the next row that expects its lock in runtime could count two, and rows
        // that expect none there would fail.
        for (const fs::path& leftOver : locksIn(runtime))
            fs::remove(leftOver);
    }
}

// Another user who took the temporary name, let the first copy pass over it, and then gave it up
// must not let a second copy start beside the first.
TEST_F(SingleInstanceTest, ANameGivenUpAfterTheFirstCopyPassedItStillRefusesTheSecond)
{
    if (!isRoot()) {
        std::printf("skipped: needs root to make another user's folder\n");
        return;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    const fs::path ownTemporary = ownTemporaryFolder();
    fs::create_directory(ownTemporary);
    (void)::chown(ownTemporary.c_str(), strangerId, strangerId);
    // The temporary name belongs to someone else at this point, so this copy has to settle in a
    // later place.
    SingleInstance first;
    ASSERT_FALSE(first.anotherIsRunning(program));
    fs::remove_all(ownTemporary);
    // The name is free again, so a guard that looked no further than the first folder it can use
    // would make it anew and find no lock there. It must also notice the copy that settled further
    // on.
    EXPECT_TRUE(SingleInstance().anotherIsRunning(program));
}

// The kernel drops the lock of a process that ends, however it ends.
TEST_F(SingleInstanceTest, AKilledCopyLeavesTheFolderFree)
{
    // The child writes one byte once it holds the folder. Without that signal the parent could ask
    // before the child has the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    // The child leaves through _exit alone, so it runs neither the rest of the tests nor TearDown,
    // which would delete the folders under the parent. Its guard is made after the fork, so the
    // parent has no share in it.
    if (copy == 0) {
        SingleInstance guard;
        if (guard.anotherIsRunning(program))
            ::_exit(2);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the copy did not take the folder";
    EXPECT_TRUE(SingleInstance().anotherIsRunning(program));
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // kill only sends the signal. The waitpid above returns once the child has ended, so the lock
    // is gone before this guard asks.
    SingleInstance next;
    EXPECT_FALSE(next.anotherIsRunning(program));
    // Asked while next is alive: the freed folder has really been taken again, not merely reported
    // as free.
    EXPECT_TRUE(SingleInstance().anotherIsRunning(program));
}
