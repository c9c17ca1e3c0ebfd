#include "platform/text_file.h"

#include "platform/posix/file_descriptor.h"
#include "platform/posix/file_name.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {
namespace {

// The system's text, in the locale's encoding, which is UTF-8.
std::u16string reason(int error)
{
    return displayFileName(fileNameFromNative(std::strerror(error)));
}

std::u16string shown(const std::string& nativeName)
{
    return displayFileName(fileNameFromNative(nativeName));
}

[[noreturn]] void fail(std::u16string_view what, std::u16string_view path, std::u16string_view why)
{
    std::u16string message(what);
    message.append(u" ").append(displayFileName(path)).append(u": ").append(why);
    throw RuntimeError(message);
}

int writeAll(int fd, const char* data, std::int64_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(std::min<std::int64_t>(size, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

// Writes the text from the file's current offset, encoded piece by piece; gives the error or 0.
int writeText(int fd, std::initializer_list<std::u16string_view> parts, TextEncoding encoding, std::int64_t& written)
{
    constexpr std::size_t piece = 1 << 18;
    TextEncoder encoder(encoding);
    written = 0;
    for (const std::u16string_view part : parts) {
        // Each part is encoded at least once, so that even an empty text gets its mark.
        std::size_t at = 0;
        do {
            const std::string bytes = encoder.encode(part.substr(at, piece));
            if (const int error = writeAll(fd, bytes.data(), std::int64_t(bytes.size())))
                return error;
            written += std::int64_t(bytes.size());
            at += piece;
        } while (at < part.size());
    }
    const std::string rest = encoder.finish();
    written += std::int64_t(rest.size());
    return writeAll(fd, rest.data(), std::int64_t(rest.size()));
}

std::u16string_view kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return u"a folder";
    if (S_ISCHR(mode))
        return u"a character device";
    if (S_ISBLK(mode))
        return u"a block device";
    if (S_ISFIFO(mode))
        return u"a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return u"a socket";
    return u"not a regular file";
}

// The file a save writes: the regular file at the path or the one a link there leads to, or
// nothing yet.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat status {};
};

SaveTarget saveTarget(std::u16string_view path)
{
    SaveTarget target{nativeFileName(path)};
    if (::lstat(target.path.c_str(), &target.status) != 0) {
        if (errno != ENOENT)
            fail(u"Cannot save", path, reason(errno));
        return target;
    }
    if (S_ISLNK(target.status.st_mode)) {
        char* real = ::realpath(target.path.c_str(), nullptr);
        if (real == nullptr)
            fail(u"Cannot save", path, u"it is a link that leads to nothing (" + reason(errno) + u"); nothing was written");
        target.path = real;
        std::free(real);
        if (::stat(target.path.c_str(), &target.status) != 0)
            fail(u"Cannot save", path, reason(errno));
    }
    if (!S_ISREG(target.status.st_mode)) {
        const std::u16string leadsTo =
            target.path == nativeFileName(path) ? std::u16string() : u" a link to " + shown(target.path) + u",";
        fail(u"Cannot save", path,
             u"it is" + leadsTo + u" " + std::u16string(kindOf(target.status.st_mode)) + u", not a file; nothing was written");
    }
    target.exists = true;
    return target;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string names(ssize_t (*list)(const char*, char*, std::size_t), const char* path)
{
    for (;;) {
        const ssize_t size = list(path, nullptr, 0);
        if (size <= 0)
            return {};
        std::string buffer(std::size_t(size), '\0');
        const ssize_t got = list(path, buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(std::size_t(got));
            return buffer;
        }
        if (errno != ERANGE)
            return {};
    }
}

// Gives the new file the old one's extended attributes, its ACL among them, and no others (a
// folder's default ACL gives a new file one of its own). False where one cannot be given.
bool copyExtendedAttributes(const std::string& from, int to)
{
    errno = 0;
    if (::listxattr(from.c_str(), nullptr, 0) < 0)
        return errno == ENOTSUP; // no attributes on this file system
    const std::string oldNames = names(&::listxattr, from.c_str());
    for (std::size_t at = 0; at < oldNames.size(); at += std::strlen(oldNames.c_str() + at) + 1) {
        const char* name = oldNames.c_str() + at;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0)
            return false;
        std::string value(std::size_t(size), '\0');
        if (::getxattr(from.c_str(), name, value.data(), value.size()) != size)
            return false;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0) {
            // A label that the system gives every new file may be refused yet already be the same.
            std::string present(value.size(), '\0');
            if (::fgetxattr(to, name, present.data(), present.size()) != size || present != value)
                return false;
        }
    }
    const std::string procPath = "/proc/self/fd/" + std::to_string(to);
    const std::string newNames = names(&::listxattr, procPath.c_str());
    for (std::size_t at = 0; at < newNames.size(); at += std::strlen(newNames.c_str() + at) + 1) {
        const std::string name = newNames.c_str() + at;
        const bool old = (std::string(1, '\0') + oldNames).find('\0' + name + '\0') != std::string::npos;
        if (!old && ::fremovexattr(to, name.c_str()) != 0)
            return false;
    }
    return true;
}

// A new file beside the given path, named after it; a file that is new to the folder is created
// as any file would be (the umask applies), one that replaces another for its owner alone until
// it has the other's attributes.
int createTemporary(std::string& name, const std::string& path, bool replacing)
{
    static std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0;; ++attempt) {
        name = path + "." + std::to_string(random() % 1000000000u) + ".new";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 100)
            return fd;
    }
}

// The new file gets the old one's owner, group, mode and extended attributes; false where the
// system does not let this user give one of them.
bool takeAttributes(int fd, const SaveTarget& target)
{
    if (!target.exists)
        return true;
    return ::fchown(fd, target.status.st_uid, target.status.st_gid) == 0 &&
        ::fchmod(fd, target.status.st_mode & 07777) == 0 && copyExtendedAttributes(target.path, fd);
}

bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Writes a new file beside the old one and renames it over it, so that the old content stays
// whole until the new one is complete on disk. Gives 0 when done; otherwise the error of a
// folder that refuses a new file, or -1 where the new file cannot have the old one's attributes,
// and nothing has changed.
int replaceFile(std::u16string_view path, const SaveTarget& target, std::initializer_list<std::u16string_view> parts,
                TextEncoding encoding)
{
    const std::string folder = folderOf(target.path);
    std::string temporary;
    FileDescriptor file(createTemporary(temporary, target.path, target.exists));
    if (!file.valid()) {
        const int error = errno;
        if (target.exists && folderRefuses(error))
            return error;
        fail(u"Cannot save", path, u"the folder " + shown(folder) + u" does not take a new file: " + reason(error));
    }
    const auto discard = [&] {
        file.close();
        ::unlink(temporary.c_str());
    };
    if (!takeAttributes(file.get(), target)) {
        discard();
        return -1;
    }
    std::int64_t written = 0;
    int error = writeText(file.get(), parts, encoding, written);
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    if (error == 0)
        error = file.close();
    if (error != 0) {
        discard();
        fail(u"Cannot save", path, reason(error));
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        error = errno;
        discard();
        // A mount on the name, or a sticky folder with another user's file.
        if (target.exists && (folderRefuses(error) || error == EBUSY))
            return error;
        fail(u"Cannot save", path, reason(error));
    }
    return 0;
}

// Overwrites the file itself, for where a new file cannot take its place. The room for the new
// text is reserved first, so that a full disk fails before an old byte is overwritten.
void writeInPlace(std::u16string_view path, const SaveTarget& target, std::initializer_list<std::u16string_view> parts,
                  TextEncoding encoding, std::u16string_view whyNotReplaced)
{
    FileDescriptor file(::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.valid())
        fail(u"Cannot save", path, std::u16string(whyNotReplaced) + u", and the file cannot be written: " + reason(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || status.st_dev != target.status.st_dev ||
        status.st_ino != target.status.st_ino)
        fail(u"Cannot save", path, u"the file was replaced while it was being saved; nothing was written");
    const std::int64_t size = TextEncoder(encoding).encodedSize(parts);
    if (const int error = size > 0 ? ::posix_fallocate(file.get(), 0, size) : 0) {
        // A reservation that failed part way may have made the file longer.
        const bool restored = ::ftruncate(file.get(), status.st_size) == 0;
        fail(u"Cannot save", path, reason(error) + (restored ? u"; the file is as it was" : u"; the file may have grown"));
    }
    std::int64_t written = 0;
    int error = ::lseek(file.get(), 0, SEEK_SET) == 0 ? 0 : errno;
    if (error == 0)
        error = writeText(file.get(), parts, encoding, written);
    if (error == 0 && ::ftruncate(file.get(), written) != 0)
        error = errno;
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    if (error == 0)
        error = file.close();
    if (error != 0)
        fail(u"Cannot save", path, reason(error) + u"; the file may hold part of the new text");
}

} // namespace

bool fileExists(std::u16string_view path)
{
    struct stat status {};
    return ::stat(nativeFileName(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string readFileBytes(std::u16string_view path, const SizeCheck& checkSize)
{
    FileDescriptor file(::open(nativeFileName(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid())
        fail(u"Cannot open", path, reason(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(u"Cannot read", path, reason(errno));
    if (checkSize)
        checkSize(status.st_size);
    // Files such as those of /proc give no size: the buffer grows as they are read.
    std::string bytes(std::size_t(std::max<off_t>(status.st_size, 0)) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(u"Cannot read", path, reason(errno));
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return bytes;
}

TextEncoding saveTextAtomically(std::u16string_view path, std::initializer_list<std::u16string_view> parts,
                                TextEncoding known)
{
    const TextEncoding encoding = encodingToWrite(parts, known);
    const SaveTarget target = saveTarget(path);
    std::u16string whyNotReplaced;
    if (target.exists && target.status.st_nlink > 1) {
        whyNotReplaced = u"the file has other links";
    } else {
        const int refused = replaceFile(path, target, parts, encoding);
        if (refused == 0)
            return encoding;
        whyNotReplaced = refused < 0
            ? u"a new file cannot have this one's owner, group, extended attributes or ACL"
            : u"the folder " + shown(folderOf(target.path)) + u" does not take a new file (" + reason(refused) + u")";
    }
    writeInPlace(path, target, parts, encoding, whyNotReplaced);
    return encoding;
}

bool fileEntryExists(std::u16string_view path)
{
    struct stat status {};
    return ::lstat(nativeFileName(path).c_str(), &status) == 0 &&
        (S_ISLNK(status.st_mode) || S_ISREG(status.st_mode));
}

void deleteFile(std::u16string_view path)
{
    if (::unlink(nativeFileName(path).c_str()) != 0)
        fail(u"Cannot delete", path, reason(errno));
}

void writeNewFile(std::u16string_view path, std::string_view bytes)
{
    // An exclusive create, which does not follow a link at the name.
    FileDescriptor file(::open(nativeFileName(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.valid())
        fail(u"Cannot write", path, reason(errno));
    int error = writeAll(file.get(), bytes.data(), std::int64_t(bytes.size()));
    if (error == 0)
        error = file.close();
    if (error != 0)
        fail(u"Cannot write", path, reason(error));
}

std::u16string pathInDirectory(std::u16string_view directory, std::u16string_view fileName)
{
    std::u16string path(directory);
    path.append(u"/").append(fileName);
    return path;
}

} // namespace platform
