#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void save(const QString& path, QStringView text)
{
    platform::saveTextAtomically(path, {text}, platform::TextEncoding::Utf8);
}

class TextFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(TextFile, ExistsOnlyForOrdinaryFiles)
{
    save(path("notes"), u"x");
    QDir(dir.path()).mkdir("folder");
    EXPECT_TRUE(platform::fileExists(path("notes")));
    EXPECT_FALSE(platform::fileExists(path("folder")));
    EXPECT_FALSE(platform::fileExists(path("missing")));
}

TEST_F(TextFile, WriteReplacesTheContentAndKeepsThePermissions)
{
    const QString file = path("notes");
    save(file, u"old content that is longer");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(file);
    save(file, u"new");
    EXPECT_EQ(platform::readFileBytes(file), QByteArray("new"));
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
    EXPECT_EQ(platform::saveTextAtomically(file, {big, u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Utf8);
    EXPECT_EQ(platform::readFileBytes(file), (big + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(platform::saveTextAtomically(file, {u"caf\u00e9 \u20ac", u"\r\n"}, platform::TextEncoding::Windows1252),
              platform::TextEncoding::Windows1252);
    EXPECT_EQ(platform::readFileBytes(file), QByteArray("caf\xe9 \x80\r\n"));
}

TEST_F(TextFile, FailuresNameTheFileAndTheReason)
{
    QDir(dir.path()).mkdir("folder");
    try {
        save(path("folder"), u"x");
        FAIL() << "writing over a directory succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(error.message().contains(path("folder"))) << error.what();
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    try {
        platform::readFileBytes(path("missing"));
        FAIL() << "reading a missing file succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(error.message().contains(path("missing"))) << error.what();
        EXPECT_TRUE(error.message().contains("No such file")) << error.what();
    }
}

TEST_F(TextFile, AReadErrorIsReportedNotTakenForAnEmptyFile)
{
    // Reading /proc/self/mem at its start fails with an I/O error, even for root.
    EXPECT_TRUE(platform::fileExists("/proc/self/mem"));
    EXPECT_THROW(platform::readFileBytes("/proc/self/mem"), platform::RuntimeError);
}
