#include "platform/posix/file_name.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <optional>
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

void save(const QString& path, QStringView text)
{
    platform::saveTextAtomically(platform::qt::stdView(path), {platform::qt::stdView(text)}, platform::TextEncoding::Utf8);
}

class TextFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

struct stat statusOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << qPrintable(path);
    return status;
}

std::string attribute(const QString& path, const char* name)
{
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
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
    explicit Immutable(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY)) { set(true); }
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
    save(path("notes"), u"x");
    QDir(dir.path()).mkdir("folder");
    EXPECT_TRUE(platform::fileExists(platform::qt::stdView(path("notes"))));
    EXPECT_FALSE(platform::fileExists(platform::qt::stdView(path("folder"))));
    EXPECT_FALSE(platform::fileExists(platform::qt::stdView(path("missing"))));
}

TEST_F(TextFile, WriteReplacesTheContentAndKeepsThePermissions)
{
    const QString file = path("notes");
    save(file, u"old content that is longer");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(file);
    save(file, u"new");
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), std::string("new"));
    EXPECT_EQ(QFile::permissions(file), before);
    EXPECT_FALSE(QFile::permissions(file).testFlag(QFile::ReadOther));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes"});
}

TEST_F(TextFile, SavesThePartsInOneEncodingEvenWhenACharacterFallsBetweenPieces)
{
    const QString file = path("notes");
    // A surrogate pair straddles the boundary between two pieces of the encoder.
    QString big(1 << 18, u'a');
    big[(1 << 18) - 1] = QChar(0xd83d);
    big += QChar(0xde00);
    EXPECT_EQ(platform::saveTextAtomically(platform::qt::stdView(file), {platform::qt::stdView(big), u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Utf8);
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), (big + QStringLiteral("\r\n")).toUtf8().toStdString());
    EXPECT_EQ(platform::saveTextAtomically(platform::qt::stdView(file), {u"caf\u00e9 \u20ac", u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Windows1252);
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), std::string("caf\xe9 \x80\r\n"));
}

TEST_F(TextFile, FailuresNameTheFileAndTheReason)
{
    QDir(dir.path()).mkdir("folder");
    try {
        save(path("folder"), u"x");
        FAIL() << "writing over a directory succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(path("folder"))) << error.what();
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    try {
        platform::readFileBytes(platform::qt::stdView(path("missing")));
        FAIL() << "reading a missing file succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(path("missing"))) << error.what();
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains("No such file")) << error.what();
    }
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
    const QString file = path("notes");
    save(file, u"old");
    const QByteArray name = QFile::encodeName(file);
    const gid_t group = ::getuid() == 0 ? 4242 : ::getgid(); // root may give any group
    ASSERT_EQ(::chown(name.constData(), ::getuid(), group), 0);
    if (::setxattr(name.constData(), "user.origin", "shared", 6, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    ASSERT_EQ(::setxattr(name.constData(), "system.posix_acl_access", accessAcl().data(), accessAcl().size(), 0), 0);
    const struct stat before = statusOf(file);
    save(file, u"new");
    const struct stat after = statusOf(file);
    EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(attribute(file, "user.origin"), "shared");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), accessAcl());
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), std::string("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes"});
}

// Replacing one name of a file with other links would part them: the file is written in place,
// and a longer or a shorter text leaves nothing of the old one behind.
TEST_F(TextFile, AFileWithOtherLinksIsWrittenInPlace)
{
    const QString file = path("notes");
    save(file, u"old content");
    ASSERT_TRUE(QFile::link(file, path("unused")));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("other")).constData()), 0);
    const ino_t inode = statusOf(file).st_ino;
    for (const QStringView text : {u"a much longer new content", u"short"}) {
        SCOPED_TRACE(text.toString().toStdString());
        save(file, text);
        EXPECT_EQ(statusOf(file).st_ino, inode);
        EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(path("other"))), text.toUtf8().toStdString());
    }
}

// A link is saved through: the file it leads to gets the text and the link stays.
TEST_F(TextFile, ALinkToAFileIsSavedThrough)
{
    save(path("target"), u"old");
    ASSERT_TRUE(QFile::link(path("target"), path("notes")));
    save(path("notes"), u"new");
    EXPECT_TRUE(QFileInfo(path("notes")).isSymLink());
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(path("target"))), std::string("new"));
}

// Only a regular file is replaced: a device, FIFO, socket or folder at the name, or behind a
// link there, stays what it was and the save says why.
TEST_F(TextFile, OnlyARegularFileIsReplaced)
{
    const QByteArray folder = QFile::encodeName(path("folder"));
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path("socket"));
    ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        QString name;
        const char* kind;
    };
    std::vector<Case> cases = {{"folder", "a folder"}, {"fifo", "a FIFO"}, {"socket", "a socket"}};
    // A device of the test's own, the same as /dev/null, which a fault here cannot harm.
    if (::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.push_back({"device", "a character device"});
    for (const Case& c : std::vector<Case>(cases)) {
        const QString link = QStringLiteral("link-to-") + c.name;
        ASSERT_TRUE(QFile::link(path(c.name), path(link)));
        cases.push_back({link, c.kind});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString name = path(c.name);
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        const struct stat before = statusOf(name);
        try {
            save(name, u"text");
            ADD_FAILURE() << "saved over " << c.kind;
        } catch (const platform::RuntimeError& error) {
            EXPECT_TRUE(platform::qt::toQString(error.message()).contains(name)) << error.what();
            EXPECT_TRUE(platform::qt::toQString(error.message()).contains(QLatin1String(c.kind))) << error.what();
        }
        const struct stat after = statusOf(name);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }
    ::close(sock);
}

// A folder that takes no new file (immutable, or not writable to the user) still lets a writable
// file in it be saved, in place; where the file refuses too, the message names both.
TEST_F(TextFile, AFolderThatTakesNoNewFileHasItsFileWrittenInPlace)
{
    QDir(dir.path()).mkdir("folder");
    const QString folder = path("folder");
    const QString file = QDir(folder).filePath("notes");
    save(file, u"old content");
    const ino_t inode = statusOf(file).st_ino;
    std::optional<Immutable> immutableFolder;
    if (::getuid() == 0) {
        immutableFolder.emplace(folder);
        if (!immutableFolder->held())
            GTEST_SKIP() << "this file system cannot make a folder immutable";
    } else {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    for (const QStringView text : {u"a much longer new content", u"short"}) {
        save(file, text);
        EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), text.toUtf8().toStdString());
    }
    EXPECT_EQ(statusOf(file).st_ino, inode);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"notes"});

    std::optional<Immutable> immutableFile;
    if (::getuid() == 0)
        immutableFile.emplace(file);
    else
        QFile::setPermissions(file, QFile::ReadOwner);
    try {
        save(file, u"refused");
        ADD_FAILURE() << "saved into a file that refuses";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(QStringLiteral("the folder %1 does not take a new file").arg(folder))) << error.what();
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(QStringLiteral("the file cannot be written"))) << error.what();
    }
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(file)), std::string("short"));
    immutableFile.reset();
    immutableFolder.reset();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A name that is not UTF-8 is the name of its own file, written and read by its bytes.
TEST_F(TextFile, ANameThatIsNotUtf8IsItsOwnFile)
{
    const QString latin1 = platform::qt::toQString(platform::fileNameFromNative(QFile::encodeName(dir.path()).toStdString() + "/caf\xe9"));
    save(latin1, u"latin");
    save(path(QStringLiteral("caf\ufffd")), u"other");
    EXPECT_TRUE(platform::fileExists(platform::qt::stdView(latin1)));
    EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(latin1)), std::string("latin"));
    struct stat status {};
    EXPECT_EQ(::stat((QFile::encodeName(dir.path()).toStdString() + "/caf\xe9").c_str(), &status), 0);
    EXPECT_EQ(platform::fileSize(platform::qt::stdView(latin1)), 5);
    platform::deleteFile(platform::qt::stdView(latin1)); // the toolkit cannot name it to remove it
}
