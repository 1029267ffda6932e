/*
 * Tests readWholeFile and writeFileAtomically on real files in a temporary folder, along with the
 * file-name pair decodeFileName and encodeFileName, and oneLine. Test files are made and inspected
 * with POSIX calls on byte names. Failures hand back a reason string through an optional
 * out-parameter. Permission cases use asOrdinaryUser, which gives up root in a forked child.
 */
#include "cli/errorline.h"
#include "editor/filenames.h"
#include "editor/filestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// Test files are made with plain system calls on byte names, so that the
// code under test is the only place that turns names into text.
void writeRaw(const QByteArray &name, const QByteArray &bytes, mode_t mode = 0644)
{
    // O_TRUNC empties an existing file before the new bytes go in.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0) << name.constData();
    ASSERT_EQ(::fchmod(fd, mode), 0); // whatever the umask
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

// Reads in 4096-byte blocks until read returns 0 or an error. A file that cannot be opened reads
// as a marker text, so any comparison with it fails.
QByteArray readRaw(const QByteArray &name)
{
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return "<unreadable>";
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// The names in a folder, as bytes.
QList<QByteArray> entriesOf(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    // A null dir, for a missing folder, ends the loop at once and gives an empty list.
    while (dirent *entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    if (dir)
        ::closedir(dir);
    // Sorting lets the expected lists be written in byte order, whatever order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the permission and special bits and drops the file-type bits. If stat fails, the zeroed
// struct gives 0.
mode_t modeOf(const QByteArray &name)
{
    struct stat info { };
    ::stat(name.constData(), &info);
    return info.st_mode & 07777;
}

class FileStore : public ::testing::Test {
protected:
    // raw builds the byte path under the temporary folder, and path decodes it, so the code under
    // test gets the name as it would from a user.
    QByteArray raw(const char *name) const { return QFile::encodeName(dir.path()) + '/' + name; }
    QString path(const char *name) const { return decodeFileName(raw(name)); }
    QTemporaryDir dir;
};

// Each case must fail with its exact reason text. A file of exactly kMaxReadSize bytes is still
// read whole, so the limit allows that size and refuses one byte more.
TEST_F(FileStore, RefusesWhatIsNotAnOrdinaryFileBeforeReadingIt)
{
    ASSERT_EQ(::mkfifo(raw("fifo").constData(), 0644), 0);
    ASSERT_EQ(::mkdir(raw("folder").constData(), 0755), 0);
    // A sparse file just over the limit costs no disk space.
    writeRaw(raw("huge"), {});
    ASSERT_EQ(::truncate(raw("huge").constData(), kMaxReadSize + 1), 0);
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        { path("fifo"), u"It is not a regular file."_s }, // would block for ever
        { u"/dev/zero"_s, u"It is not a regular file."_s }, // would never end
        { u"/dev/null"_s, u"It is not a regular file."_s },
        { path("folder"), u"It is a folder."_s },
        { path("huge"), u"It is larger than 256 MB."_s },
        { path("missing"), u"No such file or directory."_s },
        { QString(), u"No file name was given."_s },
    };
    for (const auto &c : cases) {
        QString reason;
        EXPECT_FALSE(readWholeFile(c.path, &reason)) << c.path.toStdString();
        EXPECT_EQ(reason, c.reason) << c.path.toStdString();
    }
    writeRaw(raw("limit"), {});
    ASSERT_EQ(::truncate(raw("limit").constData(), kMaxReadSize), 0);
    EXPECT_EQ(readWholeFile(path("limit")).value_or(QByteArray()).size(), kMaxReadSize);
}

// Writing through link.gml must change real.gml's content while link.gml stays a symbolic link and
// the 0640 mode is kept. A new file takes its mode from the umask: 0666 less 027 gives 0640. The
// final listing shows that no temporary file was left.
TEST_F(FileStore, SavingKeepsPermissionsAndSymbolicLinksAndLeavesNoTemporaryFile)
{
    writeRaw(raw("real.gml"), "old", 0640);
    ASSERT_EQ(::symlink("real.gml", raw("link.gml").constData()), 0);
    EXPECT_TRUE(writeFileAtomically(path("link.gml"), "new"));
    EXPECT_EQ(readRaw(raw("real.gml")), "new");
    EXPECT_EQ(modeOf(raw("real.gml")), 0640u);
    struct stat info { };
    ASSERT_EQ(::lstat(raw("link.gml").constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    // umask returns the previous mask, which is restored right after the write.
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(writeFileAtomically(path("fresh.gml"), ""));
    ::umask(mask);
    EXPECT_EQ(modeOf(raw("fresh.gml")), 0640u);
    EXPECT_EQ(readRaw(raw("fresh.gml")), "");
    EXPECT_EQ(entriesOf(raw("")), (QList<QByteArray> { "fresh.gml", "link.gml", "real.gml" }));
}

// Each refusal must give a reason and leave everything as it was: the folder stays empty, the fifo
// is not replaced, and no temporary file remains.
TEST_F(FileStore, RefusesToWriteOverAFolderOrASpecialFile)
{
    ASSERT_EQ(::mkfifo(raw("fifo").constData(), 0644), 0);
    ASSERT_EQ(::mkdir(raw("folder").constData(), 0755), 0);
    for (const char *name : { "fifo", "folder", "missing/x.gml" }) {
        QString reason;
        EXPECT_FALSE(writeFileAtomically(path(name), "x", &reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
    }
    EXPECT_EQ(entriesOf(raw("")), (QList<QByteArray> { "fifo", "folder" }));
    EXPECT_TRUE(entriesOf(raw("folder")).isEmpty());
}

// Runs `step` as the user "nobody" when the test runs as root (who may write
// in any folder), or as the present user otherwise; returns its result.
bool asOrdinaryUser(const std::function<bool()> &step)
{
    if (::geteuid() != 0)
        return step();
    // Only the child gives up root, so the test process keeps its rights. The group is set first,
    // because after setresuid drops root the process can no longer change its group.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped
            = ::setresgid(65534, 65534, 65534) == 0 && ::setresuid(65534, 65534, 65534) == 0;
        ::_exit(dropped && step() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Counts as success only when the child exited normally with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The read-only folder allows no new file beside mine.gml, yet writing the writable file must
// succeed, and the shorter text must leave no old bytes. For read-only theirs.gml, the step
// returns false only when the write fails with exactly Permission denied., which EXPECT_FALSE
// requires.
TEST_F(FileStore, RewritesAWritableFileInAFolderThatCannotBeWritten)
{
    ASSERT_EQ(::mkdir(raw("closed").constData(), 0755), 0);
    writeRaw(raw("closed/mine.gml"), "old text that is longer", 0666);
    writeRaw(raw("closed/theirs.gml"), "kept", 0444);
    ASSERT_EQ(::chmod(raw("closed").constData(), 0555), 0);
    // The temporary folder is opened to other users so that the dropped user can reach closed/.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);

    EXPECT_TRUE(
        asOrdinaryUser([&] { return writeFileAtomically(path("closed/mine.gml"), "new"); }));
    EXPECT_EQ(readRaw(raw("closed/mine.gml")), "new");
    EXPECT_FALSE(asOrdinaryUser([&] {
        QString reason;
        return writeFileAtomically(path("closed/theirs.gml"), "lost", &reason)
            || reason != u"Permission denied."_s;
    }));
    EXPECT_EQ(readRaw(raw("closed/theirs.gml")), "kept");
    EXPECT_EQ(entriesOf(raw("closed")), (QList<QByteArray> { "mine.gml", "theirs.gml" }));
    ::chmod(raw("closed").constData(), 0755);
}

// decodeFileName maps the non-UTF-8 bytes to a QString that encodes back to the same bytes.
// Reading and saving therefore reach this file, and no second file with another name appears.
TEST_F(FileStore, FileNamesThatAreNotUtf8OpenAndSaveUnderTheirOwnBytes)
{
    const QByteArray name = "caf\xE9 \xFF\xC3.gml";
    writeRaw(raw(name.constData()), "x = 1;\n");
    const QString decoded = decodeFileName(raw(name.constData()));
    EXPECT_EQ(readWholeFile(decoded).value_or("<failed>"), "x = 1;\n");
    EXPECT_TRUE(writeFileAtomically(decoded, "y = 2;\n"));
    EXPECT_EQ(entriesOf(raw("")), QList<QByteArray> { name });
    EXPECT_EQ(readRaw(raw(name.constData())), "y = 2;\n");
    ::unlink(raw(name.constData()).constData()); // QTemporaryDir cannot name it
}

// Decoding then encoding must give back the input bytes exactly, whether or not they are valid
// UTF-8. For valid UTF-8 the decoded text is ordinary UTF-8 text.
TEST(FileNames, DecodeAndEncodeGiveBackEveryByte)
{
    const QByteArray cases[] = {
        "plain.gml",
        "caf\xC3\xA9.gml",
        "\xEF\xBB\xBF"
        "bom.gml", // a leading U+FEFF is a character like any other
        "caf\xE9",
        "a\xE2\x82",
        "\xED\xA0\x80", // an encoded surrogate is not UTF-8
        "\xC0\x80", // nor an overlong zero
        "\xF0\x9F\x8E\xAE\xFF",
    };
    for (const QByteArray &bytes : cases) {
        const QString name = decodeFileName(bytes);
        EXPECT_EQ(encodeFileName(name), bytes) << bytes.toHex().constData();
        if (QByteArrayView(bytes).isValidUtf8())
            EXPECT_EQ(name.toUtf8(), bytes);
    }
    // A fixed seed makes the 2000 random names the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        // Names are 0 to 11 bytes long and each byte is 1 to 255, since a zero byte cannot appear
        // in a file name.
        QByteArray bytes(int(random() % 12), '\0');
        for (char &c : bytes)
            c = char(1 + random() % 255);
        EXPECT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << bytes.toHex().constData();
    }
    // A real character outside the BMP is two surrogates, not escaped bytes.
    EXPECT_EQ(encodeFileName(u"\U0001F3AE"_s), "\xF0\x9F\x8E\xAE");
}

// Line breaks, tabs and control characters become backslash escapes, and an undecodable file-name
// byte shows as \x and two hex digits. Ordinary non-ASCII text, emoji included, is left as it is.
TEST(ErrorLine, StaysOneReadableLine)
{
    const struct {
        QString text;
        QString line;
    } cases[] = {
        { u"colour takes #RRGGBB, not \"#12\n34\""_s, u"colour takes #RRGGBB, not \"#12\\n34\""_s },
        { u"a\r\tb\x01\x7F"_s, u"a\\r\\tb\\x01\\x7F"_s },
        { decodeFileName("Cannot open file caf\xE9."), u"Cannot open file caf\\xE9."_s },
        { u"caf\u00e9 \U0001F3AE"_s, u"caf\u00e9 \U0001F3AE"_s },
    };
    for (const auto &c : cases)
        EXPECT_EQ(oneLine(c.text), c.line);
}

} // namespace
} // namespace zarvane
