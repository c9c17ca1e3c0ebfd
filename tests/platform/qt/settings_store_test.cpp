/*
 * Tests the settings store on real files in a temporary folder: where the INI file lies, what
 * bytes it holds, what survives a write, and which files are left alone. The fixture's read and
 * write fix the application and the section, so most tests deal in keys and values. Results are
 * also checked along other paths than the store that wrote them: a second store on the same
 * folder, QSettings, the INI parser, or the file's own status. Calls that could block run on a
 * thread with a time limit, and the last test replaces environment variables to find the default
 * folder.
 */
#include "platform/ini_text.h"
#include "platform/qt/ini_file_settings_store.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/scoped_variable.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using platform::qt::IniFileSettingsStore;

namespace {

// As root, a file's mode stops no read; without these two capabilities of the thread (and of the
// threads it starts) it does, as for any other user.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        // Version 3 of the capability call spreads 64 capabilities over two 32-bit words, hence
        // the arrays of two; saved_ stays untouched for the destructor, which puts it back.
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        // The two capabilities are numbers 1 and 2, so both fall in word 0, as masks 0x2 and 0x4.
        // Just the effective set is cut; the permitted set stays, and that lets the destructor
        // raise them again.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped[capability / 32].effective &= ~(1u << (capability % 32));
        syscall(SYS_capset, &header_, dropped);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    // Process number 0 means the calling thread, so the object must be destroyed on the thread
    // that made it.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// Runs the call on a thread of its own and fails the test when it has not returned within a few
// seconds, as a call that waits for a FIFO's writer would not. The FIFO at the path, if there is
// one, is then opened for writing and closed, which ends that wait and lets the test end too.
void withinSeconds(const QString& path, const std::function<void()>& call)
{
    // launch::async forces a new thread; a deferred call would not start until get and so could
    // not time out here.
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "still running after 5 s";
        // A write-only open of a FIFO would itself wait for a reader; O_NONBLOCK makes it fail at
        // once when there is none.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // Waits for the call to end and rethrows in the test whatever it threw.
    done.get();
}

// What tells one version of a directory entry from another: its own and its target's type,
// inode, size and time of change.
std::string entryStamp(const QString& path)
{
    std::string stamp;
    struct stat status {};
    // lstat looks at the entry itself and stat at what a link leads to, so a link replaced by a
    // file shows as well as a changed target. For a dangling link the stamp describes the link and
    // ends in absent.
    for (const auto get : {::lstat, ::stat}) {
        if (get(QFile::encodeName(path).constData(), &status) != 0)
            return stamp + " absent";
        stamp += " " + std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " " +
                 std::to_string(status.st_size) + " " + std::to_string(status.st_ctim.tv_nsec);
    }
    return stamp;
}

// Holds a store on a temporary folder. The folder comes first because the store's initialiser
// needs its path, and so it is also deleted after the store is gone.
class SettingsFile : public ::testing::Test {
protected:
    // The fallback text default is stored by none of the tests, so that a missing key can be told
    // from one stored empty.
    QString read(const QString& key, const QString& fallback = QStringLiteral("default")) const
    {
        return platform::qt::toQString(
            store.read(u"Quillet", u"Screen Layout", platform::qt::toStdText(key), platform::qt::toStdText(fallback)));
    }
    void write(const QString& key, const QString& value)
    {
        store.write(u"Quillet", u"Screen Layout", {{platform::qt::toStdText(key), platform::qt::toStdText(value)}});
    }

    QTemporaryDir root;
    IniFileSettingsStore store{root.path()};
};

} // namespace

TEST_F(SettingsFile, LivesInOneIniFilePerApplicationInTheUsersConfigDirectory)
{
    EXPECT_EQ(store.fileFor("Quillet"), QDir(root.path()).filePath("Quillet/Quillet.ini"));
    EXPECT_EQ(read("WindowTop", "300"), QStringLiteral("300"));
    EXPECT_FALSE(QFile::exists(store.fileFor("Quillet"))) << "a read must not create the file";
    write("WindowTop", "1500");
    QFile file(store.fileFor("Quillet"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("WindowTop=1500")) << content.toStdString();
    EXPECT_EQ(platform::qt::toQString(IniFileSettingsStore(root.path()).read(u"Quillet", u"Screen Layout", u"WindowTop", u"300")),
              QStringLiteral("1500"));
}

TEST_F(SettingsFile, TextValuesComeBackAsWritten)
{
    // Besides plain words these hold what an INI reader may take for syntax: a comma, outer
    // spaces, an equals sign, a semicolon and a quote.
    for (const QString& value : {QStringLiteral(""), QStringLiteral("Yes"), QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("1,5"), QStringLiteral(" padded "), QStringLiteral("a=b;c\"d"),
                                 QStringLiteral("caf\u00e9")}) {
        write("Font", value);
        EXPECT_EQ(platform::qt::toQString(IniFileSettingsStore(root.path()).read(u"Quillet", u"Screen Layout", u"Font", u"default")), value);
    }
}

// The store writes the file itself (QSettings misses a failed write on a full disk), in the very
// form that QSettings writes and reads.
TEST_F(SettingsFile, WritesWhatQSettingsWouldAndReadsBackEveryText)
{
    // Two of the texts are split into adjacent literals so that the digits after an escape stay
    // characters: the one starting with nul holds a null, then 0 and x. The length of 6 given to
    // fromUtf16 carries that text past its null.
    const QString values[] = {
        QStringLiteral(""), QStringLiteral("MS Sans Serif"), QStringLiteral("1,5"), QStringLiteral(" padded "),
        QStringLiteral("a=b;c\"d"), QStringLiteral("caf\u00e9 \u65e5\U0001f600"), QStringLiteral("back\\slash"),
        QStringLiteral("tab\tline\nreturn\r"), QString::fromUtf16(u"nul\0" "0x", 6), QStringLiteral("\x01" "a\x1f" "F9"),
        QStringLiteral("@at"), QStringLiteral("@@"), QStringLiteral("@Invalid()"), QStringLiteral("@ByteArray(x)"),
        QStringLiteral("#hash"), QStringLiteral(";comment"), QStringLiteral("[Screen%20Layout]"), QStringLiteral("\"quoted\""),
        QStringLiteral("\x7f\u0080\u009f"), QStringLiteral("end\\"), QStringLiteral("  "),
    };
    const QString qtFile = QDir(root.path()).filePath("qt.ini");
    for (const QString& value : values) {
        const QString printable = QString::fromLatin1(value.toUtf8().toHex());
        QFile::remove(qtFile);
        {
            // The block ends the QSettings object, whose destructor writes the file, before the
            // bytes are compared.
            QSettings qt(qtFile, QSettings::IniFormat);
            qt.setValue("Screen Layout/Font", value);
            qt.setValue("Screen Layout/WindowTop", "300");
        }
        QFile::remove(store.fileFor("Quillet"));
        write("Font", value);
        write("WindowTop", "300");
        EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(store.fileFor("Quillet"))), platform::readFileBytes(platform::qt::stdView(qtFile))) << qPrintable(printable);
        EXPECT_EQ(platform::qt::toQString(IniFileSettingsStore(root.path()).read(u"Quillet", u"Screen Layout", u"Font", u"default")), value)
            << qPrintable(printable);
        // The parser is given the file that QSettings wrote, so it is tested apart from the
        // store's writing; its keys come decoded, with Screen%20Layout as Screen Layout.
        const platform::IniValues parsed =
            platform::parseIniText(platform::qt::stdView(QString::fromUtf8(platform::readFileBytes(platform::qt::stdView(qtFile)))));
        const auto font = parsed.find(u"Screen Layout/Font");
        ASSERT_NE(font, parsed.end()) << qPrintable(printable);
        EXPECT_EQ(platform::qt::toQString(font->second), value) << qPrintable(printable);
    }
}

TEST_F(SettingsFile, AWriteKeepsTheOtherGroupsAndKeysOfTheFile)
{
    QDir(root.path()).mkpath("Quillet");
    {
        QSettings qt(store.fileFor("Quillet"), QSettings::IniFormat);
        // QSettings keeps keys without a group under [General], and so writes a group really named
        // General differently; a write that merged the two would lose the distinction.
        qt.setValue("TopLevel", "top");
        qt.setValue("General/Inner", "general");
        qt.setValue("Other Group/Key With Space", "a, b");
        qt.setValue("Other Group/Nested/Key", "nested");
        qt.setValue("Screen Layout/WindowTop", "300");
    }
    write("WindowLeft", "1000");
    const QSettings after(store.fileFor("Quillet"), QSettings::IniFormat);
    EXPECT_EQ(after.status(), QSettings::NoError);
    EXPECT_EQ(after.allKeys().size(), 6) << after.allKeys().join(' ').toStdString();
    EXPECT_EQ(after.value("TopLevel").toString(), QStringLiteral("top"));
    EXPECT_EQ(after.value("General/Inner").toString(), QStringLiteral("general"));
    EXPECT_EQ(after.value("Other Group/Key With Space").toString(), QStringLiteral("a, b"));
    EXPECT_EQ(after.value("Other Group/Nested/Key").toString(), QStringLiteral("nested"));
    EXPECT_EQ(read("WindowTop"), QStringLiteral("300"));
    EXPECT_EQ(read("WindowLeft"), QStringLiteral("1000"));
}

TEST_F(SettingsFile, AGarbageFileReadsAsDefaultsAndIsReplacedByTheNextWrite)
{
    // The first text needs its length spelled out because it begins with a null. The second has
    // the right group, but WindowTop without an equals sign, so it gives no value and the fallback
    // 300 comes back.
    for (const QByteArray& garbage : {QByteArray("\x00\xff[[[\n=\n\x01WindowTop\n", 20),
                                      QByteArray("[Screen%20Layout]\n[broken\nWindowTop\n")}) {
        QDir(root.path()).mkpath("Quillet");
        QFile file(store.fileFor("Quillet"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();
        EXPECT_EQ(read("WindowTop", "300"), QStringLiteral("300"));
        write("WindowTop", "1500");
        EXPECT_EQ(platform::qt::toQString(IniFileSettingsStore(root.path()).read(u"Quillet", u"Screen Layout", u"WindowTop", u"300")),
                  QStringLiteral("1500"));
    }
}

TEST_F(SettingsFile, AWriteThatCannotReachTheFileFailsNamingIt)
{
    // A plain file in the folder's place stops even root, whom a read-only folder would not.
    QFile blocker(QDir(root.path()).filePath("Quillet"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    try {
        write("WindowTop", "1500");
        FAIL() << "the write succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(store.fileFor("Quillet"))) << error.what();
    }
}

// Only an ordinary file of sane size is read, so that neither a FIFO (which would wait for a
// writer) nor a device (which would never end) nor a huge file holds up the start. A file that is
// there but is not read is never written over, nor is a file written that would not be read: the
// write fails naming the file and leaves it as it was.
TEST_F(SettingsFile, OnlyAnOrdinaryFileOfSaneSizeIsReadOrWritten)
{
    const QByteArray settings = "\n[Screen%20Layout]\nWindowTop=1500\n";
    // A file in the very form the store writes, so that a write of a value of the same length
    // keeps its size.
    const auto ofSize = [&](qint64 size) {
        // The 1 taken off is the line break after the padding: group, padding, break and settings
        // add up to the size exactly.
        const QByteArray group = "[Own]\nPadding=";
        return group + QByteArray(size - group.size() - 1 - settings.size(), 'x') + "\n" + settings;
    };
    const auto make = [](const QByteArray& bytes) {
        return [bytes](const QString& file) { platform::writeNewFile(platform::qt::stdView(file), platform::qt::bytesView(bytes)); };
    };
    // 1600 is as long as the 1500 it replaces, so a file at the limit stays at it, while the last
    // case adds a WindowLeft line and would go over.
    const platform::SettingsEntry sameSize{u"WindowTop", u"1600"};
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        platform::SettingsEntry written;
        bool isRead, isStored;
    } cases[] = {
        {"a FIFO", [](const QString& file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
         sameSize, false, false},
        {"a link to /dev/zero", [](const QString& file) { ASSERT_TRUE(QFile::link("/dev/zero", file)); }, sameSize,
         false, false},
        {"a link to a file whose reads fail",
         [](const QString& file) { ASSERT_TRUE(QFile::link("/proc/self/mem", file)); }, sameSize, false, false},
        {"a write-only file",
         [&](const QString& file) {
             platform::writeNewFile(platform::qt::stdView(file), platform::qt::bytesView(settings));
             ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));
         },
         sameSize, false, false},
        {"a file one byte over the limit", make(ofSize(IniFileSettingsStore::maximumFileSize + 1)), sameSize, false, false},
        {"a file of just the limit", make(ofSize(IniFileSettingsStore::maximumFileSize)), sameSize, true, true},
        {"a file of just the limit, a write adding to it", make(ofSize(IniFileSettingsStore::maximumFileSize)),
         {u"WindowLeft", u"1000"}, true, false},
    };
    const QString file = store.fileFor("Quillet");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        c.make(file);
        // Dropped after the file is made and until the end of the round; the threads started below
        // inherit the lack, which makes the write-only file unreadable even to a test run as root.
        const WithoutPermissionOverride asAnyUser;
        const std::string before = entryStamp(file);

        QString top;
        withinSeconds(file, [&] { top = read("WindowTop", "300"); });
        EXPECT_EQ(top, c.isRead ? QStringLiteral("1500") : QStringLiteral("300"));
        // Set on the other thread, and read here only after withinSeconds has waited for that
        // thread to finish.
        std::optional<QString> failure;
        withinSeconds(file, [&] {
            try {
                write(platform::qt::toQString(c.written.key), platform::qt::toQString(c.written.value));
            } catch (const platform::RuntimeError& error) {
                failure = platform::qt::toQString(error.message());
            }
        });

        if (c.isStored) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(read(platform::qt::toQString(c.written.key)), platform::qt::toQString(c.written.value));
            continue;
        }
        EXPECT_TRUE(failure) << "the write was stored";
        EXPECT_TRUE(failure.value_or(QString()).contains(file)) << qPrintable(failure.value_or(QString()));
        EXPECT_EQ(entryStamp(file), before);
    }
}

TEST_F(SettingsFile, OneWriteStoresAllItsKeysAndTheLastOfOneKey)
{
    // WindowLeft comes twice in one call, and the later 8000 wins over 7965; StayOnTop is stored
    // as an empty text, which the read below tells from the fallback.
    store.write(u"Quillet", u"Screen Layout",
                {{u"WindowLeft", u"7965"}, {u"Font", u"Courier New"}, {u"WindowLeft", u"8000"}, {u"StayOnTop", u""}});
    const QSettings after(store.fileFor("Quillet"), QSettings::IniFormat);
    EXPECT_EQ(after.allKeys(), (QStringList{"Screen Layout/Font", "Screen Layout/StayOnTop", "Screen Layout/WindowLeft"}));
    EXPECT_EQ(read("WindowLeft"), QStringLiteral("8000"));
    EXPECT_EQ(read("Font"), QStringLiteral("Courier New"));
    EXPECT_EQ(read("StayOnTop"), QString());
}

// A start reads the file once for all its keys; without a hold, after a write and after the hold,
// a read sees the file as it is then.
TEST_F(SettingsFile, AHoldReadsTheFileOnceAndAWriteOrItsEndShowsTheFileAgain)
{
    // Writes around the store, as another program would, so the store is not told of the change.
    const auto replaceFile = [this](const QByteArray& text) {
        QFile file(store.fileFor("Quillet"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("WindowTop", "300");
    EXPECT_EQ(read("WindowTop"), QStringLiteral("300"));
    replaceFile("[Screen%20Layout]\nWindowTop=1500\nFont=Courier New\n");
    EXPECT_EQ(read("WindowTop"), QStringLiteral("1500")) << "without a hold every read sees the file";
    {
        const IniFileSettingsStore::Hold hold(store);
        EXPECT_EQ(read("WindowTop"), QStringLiteral("1500"));
        replaceFile("[Screen%20Layout]\nWindowTop=2000\nFont=Arial\n");
        EXPECT_EQ(read("Font"), QStringLiteral("Courier New")) << "a hold reads the file once";
        // The write starts from the file as it now is and not from the held copy, or it would
        // bring back Courier New over Arial.
        write("WindowLeft", "10");
        EXPECT_EQ(read("Font"), QStringLiteral("Arial")) << "a write shows the file again";
        EXPECT_EQ(read("WindowLeft"), QStringLiteral("10"));
        // Replaced while the hold still lasts, so the 2500 read afterwards shows that nothing held
        // outlives it.
        replaceFile("[Screen%20Layout]\nWindowTop=2500\n");
    }
    EXPECT_EQ(read("WindowTop"), QStringLiteral("2500")) << "the end of a hold shows the file again";
}

// As the base directory convention has it, a relative $XDG_CONFIG_HOME is no configuration folder.
TEST(SettingsLocation, IsAnAbsoluteXdgConfigHomeOrElseDotConfigInTheHomeFolder)
{
    QTemporaryDir home;
    const ScopedVariable homeVariable("HOME", home.path().toUtf8().constData());
    const QString inHome = home.path() + "/.config/Quillet/Quillet.ini";
    const struct {
        const char* xdgConfigHome;
        QString file;
    } cases[] = {
        {"/srv/config", "/srv/config/Quillet/Quillet.ini"},
        {"", inHome},
        {"config", inHome},
        {"./config", inHome},
        {"../config", inHome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdgConfigHome);
        // Set before the store below is built, since that store is given no folder and has to find
        // one from the environment. An empty value leads to the home folder just as the relative
        // ones do.
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.xdgConfigHome);
        EXPECT_EQ(IniFileSettingsStore().fileFor("Quillet"), c.file);
    }
}
