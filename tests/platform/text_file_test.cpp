#include "platform/posix/file_name.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/temporary_folder.h"
#include "support/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

void save(const std::u16string& path, std::u16string_view text)
{
    platform::saveTextAtomically(path, {text}, platform::TextEncoding::Utf8);
}

std::string native(const std::u16string& path)
{
    return platform::nativeFileName(path);
}

class TextFile : public ::testing::Test {
protected:
    std::u16string path(const std::u16string& name) const { return dir.path().u16string() + u'/' + name; }
    TemporaryFolder dir;
};

struct stat statusOf(const std::u16string& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(native(path).c_str(), &status), 0) << native(path);
    return status;
}

// The permission bits of a file, as chmod sets them.
mode_t permissionsOf(const std::u16string& path)
{
    return statusOf(path).st_mode & 07777;
}

// The names in a folder, in order: all of them, or only those of files (or links to files).
std::vector<std::string> entries(const std::u16string& folder, bool filesOnly)
{
    std::vector<std::string> names;
    DIR* listing = ::opendir(native(folder).c_str());
    EXPECT_NE(listing, nullptr) << native(folder);
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat status {};
        if (name == "." || name == "..")
            continue;
        if (filesOnly && (::stat((native(folder) + '/' + name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)))
            continue;
        names.push_back(name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

bool link(const std::u16string& target, const std::u16string& name)
{
    return ::symlink(native(target).c_str(), native(name).c_str()) == 0;
}

bool contains(const std::u16string& text, std::u16string_view part)
{
    return text.find(part) != std::u16string::npos;
}

std::string attribute(const std::u16string& path, const char* name)
{
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(native(path).c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : std::size_t(size));
    return value;
}

// An access ACL in the kernel's form: the owner rw, user 65534 r, the owning group r, mask r,
// others nothing.
std::string accessAcl()
{
    std::string acl;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xff);
    };
    put(2, 4);
    const std::uint32_t entries[][3] = {{0x01, 6, 0xffffffff}, {0x02, 4, 65534}, {0x04, 4, 0xffffffff},
                                        {0x10, 4, 0xffffffff}, {0x20, 0, 0xffffffff}};
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return acl;
}

// Makes a file or folder immutable for as long as it lives (root alone may).
class Immutable {
public:
    explicit Immutable(const std::u16string& path) : fd_(::open(native(path).c_str(), O_RDONLY)) { set(true); }
    ~Immutable()
    {
        set(false);
        ::close(fd_);
    }
    bool held() const { return held_; }

private:
    void set(bool on)
    {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0)
            return;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        held_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0 && on;
    }
    int fd_;
    bool held_ = false;
};

} // namespace

TEST_F(TextFile, ExistsOnlyForOrdinaryFiles)
{
    save(path(u"notes"), u"x");
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_TRUE(platform::fileExists(path(u"notes")));
    EXPECT_FALSE(platform::fileExists(path(u"folder")));
    EXPECT_FALSE(platform::fileExists(path(u"missing")));
}

TEST_F(TextFile, WriteReplacesTheContentAndKeepsThePermissions)
{
    const std::u16string file = path(u"notes");
    save(file, u"old content that is longer");
    ASSERT_EQ(::chmod(native(file).c_str(), S_IRUSR | S_IWUSR | S_IRGRP), 0);
    const mode_t before = permissionsOf(file);
    save(file, u"new");
    EXPECT_EQ(platform::readFileBytes(file), std::string("new"));
    EXPECT_EQ(permissionsOf(file), before);
    EXPECT_FALSE(permissionsOf(file) & S_IROTH);
    EXPECT_EQ(entries(dir.path().u16string(), true), std::vector<std::string>{"notes"});
}

TEST_F(TextFile, SavesThePartsInOneEncodingEvenWhenACharacterFallsBetweenPieces)
{
    const std::u16string file = path(u"notes");
    // A surrogate pair straddles the boundary between two pieces of the encoder.
    std::u16string big(1 << 18, u'a');
    big[(1 << 18) - 1] = char16_t(0xd83d);
    big += char16_t(0xde00);
    EXPECT_EQ(platform::saveTextAtomically(file, {big, u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Utf8);
    EXPECT_EQ(platform::readFileBytes(file), testText::utf8(big + u"\r\n"));
    EXPECT_EQ(platform::saveTextAtomically(file, {u"caf\u00e9 \u20ac", u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Windows1252);
    EXPECT_EQ(platform::readFileBytes(file), std::string("caf\xe9 \x80\r\n"));
    // A surrogate with no other half at the very end is written as U+FFFD, not left out.
    platform::saveTextAtomically(file, {u"a", std::u16string(1, char16_t(0xd83d))}, platform::TextEncoding::Utf8);
    EXPECT_EQ(platform::readFileBytes(file), std::string("a\xef\xbf\xbd"));
}

TEST_F(TextFile, FailuresNameTheFileAndTheReason)
{
    std::filesystem::create_directory(dir.path() / "folder");
    try {
        save(path(u"folder"), u"x");
        FAIL() << "writing over a directory succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(contains(error.message(), path(u"folder"))) << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
    EXPECT_EQ(entries(dir.path().u16string(), true), std::vector<std::string>{});
    try {
        platform::readFileBytes(path(u"missing"));
        FAIL() << "reading a missing file succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(contains(error.message(), path(u"missing"))) << error.what();
        EXPECT_TRUE(contains(error.message(), u"No such file")) << error.what();
    }
}

// The size of the opened file is told before its bytes are read, so that a check can refuse a
// file too large to hold; a file of /proc tells none and is read whole all the same.
TEST_F(TextFile, AReadTellsTheFilesSizeFirstAndACheckThatThrowsRefusesIt)
{
    const std::u16string file = path(u"notes");
    save(file, u"twelve bytes");
    std::int64_t told = -1;
    EXPECT_EQ(platform::readFileBytes(file, [&told](std::int64_t size) { told = size; }), "twelve bytes");
    EXPECT_EQ(told, 12);
    struct Refused {};
    EXPECT_THROW(platform::readFileBytes(file, [](std::int64_t) { throw Refused(); }), Refused);
    std::string status;
    EXPECT_NO_THROW(status = platform::readFileBytes(u"/proc/self/status", [&told](std::int64_t size) { told = size; }));
    EXPECT_EQ(told, 0);
    EXPECT_NE(status.find("Name:"), std::string::npos);
}

TEST_F(TextFile, AReadErrorIsReportedNotTakenForAnEmptyFile)
{
    // Reading /proc/self/mem at its start fails with an I/O error, even for root.
    EXPECT_TRUE(platform::fileExists(u"/proc/self/mem"));
    EXPECT_THROW(platform::readFileBytes(u"/proc/self/mem"), platform::RuntimeError);
}

// A save keeps what shares the notes with others: the group, extended attributes and the ACL.
TEST_F(TextFile, ASaveKeepsTheGroupTheExtendedAttributesAndTheAcl)
{
    const std::u16string file = path(u"notes");
    save(file, u"old");
    const std::string name = native(file);
    const gid_t group = ::getuid() == 0 ? 4242 : ::getgid(); // root may give any group
    ASSERT_EQ(::chown(name.c_str(), ::getuid(), group), 0);
    if (::setxattr(name.c_str(), "user.origin", "shared", 6, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    ASSERT_EQ(::setxattr(name.c_str(), "system.posix_acl_access", accessAcl().data(), accessAcl().size(), 0), 0);
    const struct stat before = statusOf(file);
    save(file, u"new");
    const struct stat after = statusOf(file);
    EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(attribute(file, "user.origin"), "shared");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), accessAcl());
    EXPECT_EQ(platform::readFileBytes(file), std::string("new"));
    EXPECT_EQ(entries(dir.path().u16string(), true), std::vector<std::string>{"notes"});
}

// Replacing one name of a file with other links would part them: the file is written in place,
// and a longer or a shorter text leaves nothing of the old one behind.
TEST_F(TextFile, AFileWithOtherLinksIsWrittenInPlace)
{
    const std::u16string file = path(u"notes");
    save(file, u"old content");
    ASSERT_TRUE(link(file, path(u"unused")));
    ASSERT_EQ(::link(native(file).c_str(), native(path(u"other")).c_str()), 0);
    const ino_t inode = statusOf(file).st_ino;
    for (const std::u16string_view text : {u"a much longer new content", u"short"}) {
        SCOPED_TRACE(testText::utf8(text));
        save(file, text);
        EXPECT_EQ(statusOf(file).st_ino, inode);
        EXPECT_EQ(platform::readFileBytes(path(u"other")), testText::utf8(text));
    }
}

// A link is saved through: the file it leads to gets the text and the link stays.
TEST_F(TextFile, ALinkToAFileIsSavedThrough)
{
    save(path(u"target"), u"old");
    ASSERT_TRUE(link(path(u"target"), path(u"notes")));
    save(path(u"notes"), u"new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "notes"));
    EXPECT_EQ(platform::readFileBytes(path(u"target")), std::string("new"));
}

// Only a regular file is replaced: a device, FIFO, socket or folder at the name, or behind a
// link there, stays what it was and the save says why.
TEST_F(TextFile, OnlyARegularFileIsReplaced)
{
    const std::string folder = native(path(u"folder"));
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(native(path(u"fifo")).c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = native(path(u"socket"));
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::u16string name;
        const char* kind;
    };
    std::vector<Case> cases = {{u"folder", "a folder"}, {u"fifo", "a FIFO"}, {u"socket", "a socket"}};
    // A device of the test's own, the same as /dev/null, which a fault here cannot harm.
    if (::mknod(native(path(u"device")).c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.push_back({u"device", "a character device"});
    for (const Case& c : std::vector<Case>(cases)) {
        const std::u16string linkName = u"link-to-" + c.name;
        ASSERT_TRUE(link(path(c.name), path(linkName)));
        cases.push_back({linkName, c.kind});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testText::utf8(c.name));
        const std::u16string name = path(c.name);
        const std::vector<std::string> entriesBefore = entries(dir.path().u16string(), false);
        const struct stat before = statusOf(name);
        try {
            save(name, u"text");
            ADD_FAILURE() << "saved over " << c.kind;
        } catch (const platform::RuntimeError& error) {
            EXPECT_TRUE(contains(error.message(), name)) << error.what();
            EXPECT_TRUE(contains(error.message(), testText::latin1(c.kind))) << error.what();
        }
        const struct stat after = statusOf(name);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(entries(dir.path().u16string(), false), entriesBefore);
    }
    ::close(sock);
}

// A folder that takes no new file (immutable, or not writable to the user) still lets a writable
// file in it be saved, in place; where the file refuses too, the message names both.
TEST_F(TextFile, AFolderThatTakesNoNewFileHasItsFileWrittenInPlace)
{
    std::filesystem::create_directory(dir.path() / "folder");
    const std::u16string folder = path(u"folder");
    const std::u16string file = folder + u"/notes";
    save(file, u"old content");
    const ino_t inode = statusOf(file).st_ino;
    std::optional<Immutable> immutableFolder;
    if (::getuid() == 0) {
        immutableFolder.emplace(folder);
        if (!immutableFolder->held())
            GTEST_SKIP() << "this file system cannot make a folder immutable";
    } else {
        ASSERT_EQ(::chmod(native(folder).c_str(), S_IRUSR | S_IXUSR), 0);
    }
    for (const std::u16string_view text : {u"a much longer new content", u"short"}) {
        save(file, text);
        EXPECT_EQ(platform::readFileBytes(file), testText::utf8(text));
    }
    EXPECT_EQ(statusOf(file).st_ino, inode);
    EXPECT_EQ(entries(folder, true), std::vector<std::string>{"notes"});

    std::optional<Immutable> immutableFile;
    if (::getuid() == 0)
        immutableFile.emplace(file);
    else
        ::chmod(native(file).c_str(), S_IRUSR);
    try {
        save(file, u"refused");
        ADD_FAILURE() << "saved into a file that refuses";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(contains(error.message(), u"the folder " + folder + u" does not take a new file")) << error.what();
        EXPECT_TRUE(contains(error.message(), u"the file cannot be written")) << error.what();
    }
    EXPECT_EQ(platform::readFileBytes(file), std::string("short"));
    immutableFile.reset();
    immutableFolder.reset();
    ::chmod(native(folder).c_str(), S_IRWXU);
}

// A name that is not UTF-8 is the name of its own file, written and read by its bytes.
TEST_F(TextFile, ANameThatIsNotUtf8IsItsOwnFile)
{
    const std::u16string latin1 = platform::fileNameFromNative(dir.path().string() + "/caf\xe9");
    save(latin1, u"latin");
    save(path(u"caf\ufffd"), u"other");
    EXPECT_TRUE(platform::fileExists(latin1));
    EXPECT_EQ(platform::readFileBytes(latin1), std::string("latin"));
    struct stat status {};
    EXPECT_EQ(::stat((dir.path().string() + "/caf\xe9").c_str(), &status), 0);
    std::int64_t size = -1;
    platform::readFileBytes(latin1, [&size](std::int64_t told) { size = told; });
    EXPECT_EQ(size, 5);
    platform::deleteFile(latin1);
}
