/*
 * Tests the file functions on real files in a temporary folder that the fixture makes and removes
 * for each test. The tests save, read, create and delete through the functions under test, then
 * look at the outcome with direct Win32 calls: which names the folder holds, which attributes a
 * file has and whom its access list admits. Listing the folder after a save is what reveals a
 * temporary file left behind.
 */
#include "platform/win32/win32_files.h"

#include "platform/runtime_error.h"
#include "platform/win32/windows_api.h"

#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>

namespace files = platform::win32;

namespace {

// On Windows wchar_t and char16_t are both 16 bits wide, so only the pointer type changes and no
// text is converted.
std::u16string u16(const std::wstring& text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The pointer is good only as long as the string is. A temporary passed here lives until the end
// of the full expression, which is enough for a call's argument.
const wchar_t* w(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// A folder of the test's own, removed with what it holds.
class Win32FilesTest : public testing::Test {
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // reuse the same name in turn, which works because each removes the folder at its end.
    // GetTempPathW ends its path with a backslash, so the name is appended directly.
    Win32FilesTest()
    {
        wchar_t base[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, base);
        folder = u16(base) + u"quillet-files-" + u16(std::to_wstring(GetCurrentProcessId()));
        CreateDirectoryW(w(folder), nullptr);
    }
    ~Win32FilesTest() override
    {
        // RemoveDirectoryW refuses a folder that is not empty, so the files go first. Only files
        // are deleted: a test that made a subfolder would leave both behind.
        for (const std::u16string& name : entries())
            DeleteFileW(w(files::pathInDirectory(folder, name)));
        RemoveDirectoryW(w(folder));
    }

    std::vector<std::u16string> entries() const
    {
        std::vector<std::u16string> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(w(folder + u"\\*"), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        // FindFirstFileW has already filled in the first entry, so it is handled before
        // FindNextFileW is asked for another.
        do {
            const std::u16string name = u16(found.cFileName);
            if (name != u"." && name != u"..")
                names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

    std::u16string path(const char16_t* name) const { return files::pathInDirectory(folder, name); }

    std::u16string folder;
};

// All 256 values, with null, CR, LF and 0x1A among them, so that text-mode translation or stopping
// at a null would show.
std::string everyByte()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes.push_back(char(value));
    return bytes;
}

std::u16string sidText(PSID sid)
{
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return u"(no SID)";
    const std::u16string result = u16(text);
    LocalFree(text);
    return result;
}

std::u16string userSid()
{
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    // This call has no buffer and is meant to fail; it only reports the size needed.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    const bool got = GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    // The SID lies inside the user buffer, so it is turned into text before that buffer goes.
    return got ? sidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) : u"(no user)";
}

// Whom the file's access list lets in, as SIDs, in its order.
std::vector<std::u16string> allowedTo(const std::u16string& file)
{
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(w(file), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return {u"(no security information)"};
    std::vector<std::u16string> sids;
    // A missing list lets everybody in, while an empty one lets nobody in, so the two must not
    // look the same to a test.
    if (list == nullptr)
        sids.push_back(u"(no list: everybody)");
    for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
        void* entry = nullptr;
        // SidStart is the first part of the SID itself, so its address serves as the SID pointer.
        // Entries of other types, such as denials, are passed over.
        if (GetAce(list, i, &entry) && static_cast<ACE_HEADER*>(entry)->AceType == ACCESS_ALLOWED_ACE_TYPE)
            sids.push_back(sidText(&static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart));
    }
    // The list points into the descriptor, so this frees both and must come after the loop.
    LocalFree(descriptor);
    return sids;
}

} // namespace

TEST_F(Win32FilesTest, NewFileHoldsThePiecesAndNothingElseIsLeft)
{
    const std::u16string notes = path(u"quillet.txt");
    files::replaceFileAtomically(notes, {"first\r\n", everyByte(), std::string(3 << 20, 'z')});
    EXPECT_EQ(files::readFileBytes(notes), "first\r\n" + everyByte() + std::string(3 << 20, 'z'));
    EXPECT_EQ(entries(), std::vector<std::u16string>{u"quillet.txt"});
}

TEST_F(Win32FilesTest, ReplacingKeepsTheAttributesAndLeavesNoTemporaryFile)
{
    const std::u16string notes = path(u"quillet.txt");
    // Longer than its replacement, so any tail left from the old text would show in the bytes read
    // back.
    files::replaceFileAtomically(notes, {"old text that is longer\r\n"});
    // CreateFileW with CREATE_ALWAYS refuses to overwrite a hidden file unless the call names that
    // attribute too, so a hidden file is a real test of replacing.
    ASSERT_TRUE(SetFileAttributesW(w(notes), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    files::replaceFileAtomically(notes, {"new\r\n"});
    EXPECT_EQ(files::readFileBytes(notes), "new\r\n");
    EXPECT_TRUE(GetFileAttributesW(w(notes)) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(entries(), std::vector<std::u16string>{u"quillet.txt"});
}

TEST_F(Win32FilesTest, FailuresNameTheFileAndLeaveTheOldOneWhole)
{
    const std::u16string notes = path(u"quillet.txt");
    files::replaceFileAtomically(notes, {"kept\r\n"});
    const std::u16string missing = folder + u"\\no such folder\\quillet.txt";
    struct Row {
        const char* what;
        std::function<void()> step;
        std::u16string names;
    };
    const Row rows[] = {
        {"save into a missing folder", [&] { files::replaceFileAtomically(missing, {"x"}); }, missing},
        {"read a missing file", [&] { files::readFileBytes(missing); }, missing},
        {"create over a file", [&] { files::writeNewFile(notes, "x"); }, notes},
        {"delete a missing file", [&] { files::deleteFile(missing); }, missing},
    };
    // Each step must throw, and the message must contain the full path. The checks after the loop
    // then show that none of the four failures touched the notes or left another file.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            row.step();
            ADD_FAILURE() << "no failure";
        } catch (const platform::RuntimeError& error) {
            EXPECT_NE(error.message().find(row.names), std::u16string::npos);
        }
    }
    EXPECT_EQ(files::readFileBytes(notes), "kept\r\n");
    EXPECT_EQ(entries(), std::vector<std::u16string>{u"quillet.txt"});
}

TEST_F(Win32FilesTest, ExistsIsForFilesOnly)
{
    const std::u16string spool = path(u"$quillet.tmp");
    EXPECT_FALSE(files::fileExists(spool));
    files::writeNewFile(spool, everyByte());
    EXPECT_TRUE(files::fileExists(spool));
    EXPECT_EQ(files::readFileBytes(spool), everyByte());
    // The folder does exist, but it is not a file.
    EXPECT_FALSE(files::fileExists(folder));
    files::deleteFile(spool);
    EXPECT_FALSE(files::fileExists(spool));
}

// The spool file holds the notes: nobody but the user may open it, whatever the folder gives the
// files made in it. Wine shows LocalSystem in every file's list, as the owner of the system.
TEST_F(Win32FilesTest, ANewFileIsTheUsersAlone)
{
    const std::u16string spool = path(u"$quillet.tmp");
    files::writeNewFile(spool, "notes\r\n");
    std::vector<std::u16string> others = allowedTo(spool);
    std::erase(others, u"S-1-5-18");
    // The whole list is compared, so a further entry of any kind that grants access fails the
    // test, even a second one for the user.
    EXPECT_EQ(others, std::vector<std::u16string>{userSid()});
    EXPECT_EQ(files::readFileBytes(spool), "notes\r\n");
    files::deleteFile(spool);
    EXPECT_FALSE(files::fileExists(spool));
}
