#include "platform/win32/win32_files.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <vector>

namespace platform::win32 {
namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close()
    {
        const bool closed = !valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

bool writeAll(HANDLE file, std::string_view bytes)
{
    constexpr std::size_t piece = 1 << 20;
    for (std::size_t at = 0; at < bytes.size();) {
        const DWORD size = DWORD(std::min(piece, bytes.size() - at));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + at, size, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

std::u16string folderOf(const std::u16string& path)
{
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? u"." : path.substr(0, slash);
}

constexpr DWORD settableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void failSaving(const std::u16string& path, const std::u16string& reason)
{
    fail(u"Cannot save " + path + u": " + reason);
}

// The folder takes no new file: the file itself gets the new text. The file is first made as long
// as the new text, which on Windows' file systems takes the room for it, so that a full disk
// fails before an old byte is overwritten; a crash during the write itself can leave the old text
// partly overwritten.
void replaceInPlace(const std::u16string& path, std::initializer_list<std::string_view> pieces,
                    const std::u16string& folderReason)
{
    FileHandle file(CreateFileW(wideText(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        failSaving(path, u"no new file can be made in its folder (" + folderReason + u")");
    LARGE_INTEGER size{};
    for (const std::string_view piece : pieces)
        size.QuadPart += LONGLONG(piece.size());
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file.get(), &before))
        failSaving(path, lastErrorMessage());
    // A shorter text is cut to its length only once it is written.
    if (size.QuadPart > before.QuadPart &&
        (!SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()) ||
         !SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN)))
        failSaving(path, lastErrorMessage());
    for (const std::string_view piece : pieces) {
        if (!writeAll(file.get(), piece))
            failSaving(path, lastErrorMessage());
    }
    if (!SetEndOfFile(file.get()) || !FlushFileBuffers(file.get()) || !file.close())
        failSaving(path, lastErrorMessage());
}

// A new file's security that lets in the calling user alone: a list of one entry, protected from
// what the folder would pass on to the files made in it.
class UsersAlone {
public:
    UsersAlone() = default;
    UsersAlone(const UsersAlone&) = delete;
    UsersAlone& operator=(const UsersAlone&) = delete;

    // Gives false, with the system's error set, where the user or the list cannot be had.
    bool make()
    {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return false;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const bool got = size > 0 && GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        CloseHandle(token);
        if (!got)
            return false;
        const PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        list_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid));
        ACL* list = reinterpret_cast<ACL*>(list_.data());
        return InitializeAcl(list, DWORD(list_.size()), ACL_REVISION) &&
               AddAccessAllowedAce(list, ACL_REVISION, FILE_ALL_ACCESS, sid) &&
               InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
               SetSecurityDescriptorDacl(&descriptor_, TRUE, list, FALSE) &&
               SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    }
    SECURITY_ATTRIBUTES* attributes()
    {
        attributes_ = {sizeof attributes_, &descriptor_, FALSE};
        return &attributes_;
    }

private:
    std::vector<unsigned char> user_;
    std::vector<unsigned char> list_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
};

} // namespace

bool fileExists(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(wideText(path));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string readFileBytes(const std::u16string& path, const SizeCheck& checkSize)
{
    FileHandle file(CreateFileW(wideText(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        fail(u"Cannot open " + path + u": " + lastErrorMessage());
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        size.QuadPart = 0; // a device, which tells no size
    if (checkSize)
        checkSize(size.QuadPart);
    std::string bytes;
    bytes.reserve(std::size_t(size.QuadPart));
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            fail(u"Cannot read " + path + u": " + lastErrorMessage());
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

void replaceFileAtomically(const std::u16string& path, std::initializer_list<std::string_view> pieces)
{
    wchar_t temporary[MAX_PATH + 1];
    // Wine names a temporary file without making it where the folder refuses one, so the file
    // is opened as made before the folder counts as taking it.
    const bool named = GetTempFileNameW(wideText(folderOf(path)), L"qlt", 0, temporary) != 0;
    FileHandle file(named ? CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)
                          : INVALID_HANDLE_VALUE);
    if (!file.valid()) {
        const std::u16string reason = lastErrorMessage();
        if (named)
            DeleteFileW(temporary);
        replaceInPlace(path, pieces, reason);
        return;
    }
    const auto discard = [&](const std::u16string& reason) {
        DeleteFileW(temporary);
        failSaving(path, reason);
    };
    for (const std::string_view piece : pieces) {
        if (!writeAll(file.get(), piece))
            discard(lastErrorMessage());
    }
    if (!FlushFileBuffers(file.get()) || !file.close())
        discard(lastErrorMessage());
    const DWORD attributes = GetFileAttributesW(wideText(path));
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    const bool replaced =
        existed
            ? ReplaceFileW(wideText(path), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            : MoveFileExW(temporary, wideText(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        discard(lastErrorMessage());
    // Not every file system merges the attributes on replacing (Wine's does not), so they are
    // set again.
    if (existed)
        SetFileAttributesW(wideText(path), attributes & settableAttributes);
}

void writeNewFile(const std::u16string& path, std::string_view bytes)
{
    UsersAlone security;
    if (!security.make())
        fail(u"Cannot write " + path + u": " + lastErrorMessage());
    // CREATE_NEW fails on any entry at the name; a link is never followed to another file.
    FileHandle file(CreateFileW(wideText(path), GENERIC_WRITE, 0, security.attributes(), CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid())
        fail(u"Cannot write " + path + u": " + lastErrorMessage());
    if (!writeAll(file.get(), bytes) || !file.close())
        fail(u"Cannot write " + path + u": " + lastErrorMessage());
}

void deleteFile(const std::u16string& path)
{
    if (!DeleteFileW(wideText(path)))
        fail(u"Cannot delete " + path + u": " + lastErrorMessage());
}

std::u16string pathInDirectory(const std::u16string& directory, const std::u16string& fileName)
{
    return directory + u'\\' + fileName;
}

} // namespace platform::win32
