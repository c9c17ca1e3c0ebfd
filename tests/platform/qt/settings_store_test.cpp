#include "platform/ini_text.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::qt::QtSettingsStore;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    QString read(const QString& key, const QString& fallback = QStringLiteral("default")) const
    {
        return store.read("Quillet", "Screen Layout", key, fallback);
    }
    void write(const QString& key, const QString& value) { store.write("Quillet", "Screen Layout", key, value); }

    QTemporaryDir root;
    QtSettingsStore store{root.path()};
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
    EXPECT_EQ(QtSettingsStore(root.path()).read("Quillet", "Screen Layout", "WindowTop", "300"),
              QStringLiteral("1500"));
}

TEST_F(SettingsFile, TextValuesComeBackAsWritten)
{
    for (const QString& value : {QStringLiteral(""), QStringLiteral("Yes"), QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("1,5"), QStringLiteral(" padded "), QStringLiteral("a=b;c\"d"),
                                 QStringLiteral("caf\u00e9")}) {
        write("Font", value);
        EXPECT_EQ(QtSettingsStore(root.path()).read("Quillet", "Screen Layout", "Font", "default"), value);
    }
}

// The store writes the file itself (QSettings misses a failed write on a full disk), in the very
// form that QSettings writes and reads.
TEST_F(SettingsFile, WritesWhatQSettingsWouldAndReadsBackEveryText)
{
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
            QSettings qt(qtFile, QSettings::IniFormat);
            qt.setValue("Screen Layout/Font", value);
            qt.setValue("Screen Layout/WindowTop", "300");
        }
        QFile::remove(store.fileFor("Quillet"));
        write("Font", value);
        write("WindowTop", "300");
        EXPECT_EQ(platform::readFileBytes(store.fileFor("Quillet")), platform::readFileBytes(qtFile)) << qPrintable(printable);
        EXPECT_EQ(QtSettingsStore(root.path()).read("Quillet", "Screen Layout", "Font", "default"), value)
            << qPrintable(printable);
        EXPECT_EQ(platform::parseIniText(QString::fromUtf8(platform::readFileBytes(qtFile))).value("Screen Layout/Font"),
                  value) << qPrintable(printable);
    }
}

TEST_F(SettingsFile, AWriteKeepsTheOtherGroupsAndKeysOfTheFile)
{
    QDir(root.path()).mkpath("Quillet");
    {
        QSettings qt(store.fileFor("Quillet"), QSettings::IniFormat);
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
    for (const QByteArray& garbage : {QByteArray("\x00\xff[[[\n=\n\x01WindowTop\n", 20),
                                      QByteArray("[Screen%20Layout]\n[broken\nWindowTop\n")}) {
        QDir(root.path()).mkpath("Quillet");
        QFile file(store.fileFor("Quillet"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();
        EXPECT_EQ(read("WindowTop", "300"), QStringLiteral("300"));
        write("WindowTop", "1500");
        EXPECT_EQ(QtSettingsStore(root.path()).read("Quillet", "Screen Layout", "WindowTop", "300"),
                  QStringLiteral("1500"));
    }
}

TEST_F(SettingsFile, AWriteThatCannotReachTheFileFailsNamingIt)
{
    QFile blocker(QDir(root.path()).filePath("Quillet"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    try {
        write("WindowTop", "1500");
        FAIL() << "the write succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(error.message().contains(store.fileFor("Quillet"))) << error.what();
    }
}
