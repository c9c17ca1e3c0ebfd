#include "platform/qt/qt_settings_store.h"
#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>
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
