#include "editor/filestore.h"

#include "editor/filenames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Owns one file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now, so that an error of the last write can still be reported.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

bool failWithErrno(QString *reason, int error)
{
    return fail(reason, QString::fromLocal8Bit(std::strerror(error)) + u'.');
}

// Why a file over kMaxReadSize is not read, as a sentence.
QString tooLargeReason()
{
    return u"It is larger than %1 MB."_s.arg(kMaxReadSizeMB);
}

// Why a file of this kind and size is not read, or an empty text.
QString refusalOf(const struct stat &info)
{
    if (S_ISDIR(info.st_mode))
        return u"It is a folder."_s;
    if (!S_ISREG(info.st_mode))
        return u"It is not a regular file."_s;
    if (info.st_size > kMaxReadSize)
        return tooLargeReason();
    return {};
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The file a symbolic link finally names, so that saving keeps the link.
QByteArray resolvedTarget(const QByteArray &target)
{
    struct stat info { };
    if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    char *real = ::realpath(target.constData(), nullptr);
    if (!real)
        return target;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QByteArray folderOf(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return "."_ba;
    return slash == 0 ? "/"_ba : target.left(slash);
}

// Rewrites an existing file where it is. Its space is reserved first, so a
// full disk fails before any byte of the old content changes.
bool writeInPlace(const QByteArray &target, const QByteArray &bytes, QString *reason)
{
    Descriptor fd(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failWithErrno(reason, errno);
    if (!bytes.isEmpty() && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return failWithErrno(reason, errno);
    if (!writeAll(fd.get(), bytes) || ::ftruncate(fd.get(), off_t(bytes.size())) != 0
        || ::fsync(fd.get()) != 0 || !fd.close())
        return failWithErrno(reason, errno);
    return true;
}

mode_t modeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Reads the descriptor to its end rather than to a size seen before: a file
// may grow or shrink meanwhile, and a pipe has no size. Going past the
// limit is refused, so an endless stream ends in an error.
std::optional<QByteArray> readToEnd(int fd, qsizetype sizeHint, QString *reason)
{
    constexpr qsizetype kChunk = 1 << 16;
    QByteArray bytes;
    bytes.reserve(sizeHint + kChunk);
    for (;;) {
        const qsizetype done = bytes.size();
        if (done > kMaxReadSize) {
            fail(reason, tooLargeReason());
            return std::nullopt;
        }
        bytes.resize(done + kChunk);
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(kChunk));
        if (n < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (n < 0) {
            failWithErrno(reason, errno);
            return std::nullopt;
        }
        bytes.resize(done + n);
        if (n == 0)
            return bytes;
    }
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path, QString *reason)
{
    if (path.isEmpty()) {
        fail(reason, u"No file name was given."_s);
        return std::nullopt;
    }
    // Opening without blocking: a FIFO with no writer would otherwise hang
    // here, before its kind can be checked.
    Descriptor fd(
        ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info { };
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        failWithErrno(reason, errno);
        return std::nullopt;
    }
    if (const QString refusal = refusalOf(info); !refusal.isEmpty()) {
        fail(reason, refusal);
        return std::nullopt;
    }
    return readToEnd(fd.get(), qsizetype(info.st_size), reason);
}

std::optional<QByteArray> readStandardInput(QString *reason)
{
    return readToEnd(STDIN_FILENO, 0, reason);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (path.isEmpty())
        return fail(reason, u"No file name was given."_s);
    const QByteArray target = resolvedTarget(encodeFileName(path));
    struct stat old { };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(reason, u"It is a folder."_s);
    if (exists && !S_ISREG(old.st_mode))
        return fail(reason, u"It is not a regular file."_s);

    QByteArray temporary = folderOf(target) + "/.zarvane-XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        // A writable file in a folder the user cannot write to: no file
        // can be made beside it, but it can still be rewritten.
        const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
        if (exists && folderClosed && ::access(target.constData(), W_OK) == 0)
            return writeInPlace(target, bytes, reason);
        return failWithErrno(reason, error);
    }
    if (exists) {
        // Best effort: only root may give a file away.
        [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : modeForNewFile();
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0
        || !fd.close() || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failWithErrno(reason, error);
    }
    return true;
}

} // namespace zarvane
