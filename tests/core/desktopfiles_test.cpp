/*
 * Tests small desktop helpers: the recent-file list and its menu captions, the Save As extension
 * rule, whether a saved window rectangle fits a screen, and settings files that are corrupt or
 * hold values of the wrong type. It also tests DiskState, which compares a file on disk with what
 * was last synced from it. Files are made in a QTemporaryDir, so each test starts from an empty
 * folder.
 */
#include "app/core/filefilters.h"
#include "app/core/recentlist.h"
#include "app/core/settings.h"
#include "app/core/windowplace.h"
#include "editor/diskstate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// A failed ASSERT returns only from this helper, so the calling test carries on after the failure
// is recorded.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Changes only the modification time, so a test can move a file's date without touching its bytes.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// Twelve additions leave the ten newest, from 12 down to 3. Names are compared after normalising,
// so /s/x/../5.gml is the same entry as /s/5.gml; it is moved to the top rather than added a
// second time.
TEST(RecentList, NewestFirstEachFileOnceAtMostTen)
{
    QStringList list;
    for (int i = 1; i <= 12; ++i)
        list = withRecentFile(list, u"/s/%1.gml"_s.arg(i));
    ASSERT_EQ(list.size(), kRecentFileCount);
    EXPECT_EQ(list.first(), u"/s/12.gml"_s);
    EXPECT_EQ(list.last(), u"/s/3.gml"_s);

    // Opening one again moves it to the top, also when named another way.
    list = withRecentFile(list, u"/s/x/../5.gml"_s);
    EXPECT_EQ(list.first(), u"/s/5.gml"_s);
    EXPECT_EQ(list.count(u"/s/5.gml"_s), 1);
    EXPECT_EQ(list.size(), kRecentFileCount);

    EXPECT_FALSE(withoutFile(list, u"/s/5.gml"_s).contains(u"/s/5.gml"_s));
    // A hand-edited list: blanks and repeats go, relative names become absolute.
    EXPECT_EQ(tidyRecentFiles({ u""_s, u"/a.gml"_s, u"/b/../a.gml"_s, u"rel.gml"_s }),
        (QStringList { u"/a.gml"_s, QDir::current().absoluteFilePath(u"rel.gml"_s) }));
}

// Indices 0 to 8 put the mnemonic on their single digit. Index 9 is shown as 10 with the ampersand
// before the 0. An ampersand in the path is doubled so that it shows as a character, not a
// mnemonic.
TEST(RecentList, CaptionsNumberTheEntriesAndShowAmpersands)
{
    EXPECT_EQ(recentFileCaption(0, u"/s/a.gml"_s), u"&1 /s/a.gml"_s);
    EXPECT_EQ(recentFileCaption(8, u"/s/a.gml"_s), u"&9 /s/a.gml"_s);
    EXPECT_EQ(recentFileCaption(9, u"/s/a.gml"_s), u"1&0 /s/a.gml"_s);
    EXPECT_EQ(recentFileCaption(0, u"/tom & jerry.gml"_s), u"&1 /tom && jerry.gml"_s);
}

// The three filters are read by position, so their order matters. .gml is added only under the
// first filter, and only when the file name itself, not its folder, has no extension. A trailing
// dot counts as an extension; a leading dot does not.
TEST(FileFilters, SaveAsAddsGmlOnlyToANameWithoutExtensionUnderTheGmlFilter)
{
    const QString gml = scriptNameFilters().at(0);
    const QString text = scriptNameFilters().at(1);
    const QString all = scriptNameFilters().at(2);
    EXPECT_EQ(gml, u"GML scripts (*.gml)"_s);
    EXPECT_EQ(text, u"Text files (*.txt)"_s);
    EXPECT_EQ(all, u"All files (*)"_s);
    struct Case {
        QString typed, filter, written;
    };
    const Case cases[] = {
        { u"/d/player"_s, gml, u"/d/player.gml"_s },
        { u"/d/player.txt"_s, gml, u"/d/player.txt"_s },
        { u"/d/player.gml"_s, gml, u"/d/player.gml"_s },
        { u"/d/player."_s, gml, u"/d/player."_s }, // a dot typed on purpose
        { u"/d/.hidden"_s, gml, u"/d/.hidden.gml"_s }, // a leading dot is no extension
        { u"/d.v2/player"_s, gml, u"/d.v2/player.gml"_s }, // a dotted folder is not either
        { u"/d/player"_s, text, u"/d/player"_s },
        { u"/d/player"_s, all, u"/d/player"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(withScriptExtension(c.typed, c.filter), c.written) << c.typed.toStdString();
}

// A rectangle fits only when it lies wholly inside one screen. Spanning both screens, lying on no
// screen, being larger than every screen, or being null all fail.
TEST(WindowPlace, ASavedPlaceIsUsedOnlyWhereItFitsAScreen)
{
    const QList<QRect> screens { QRect(0, 0, 1024, 740), QRect(1024, 0, 800, 600) };
    struct Case {
        const char *name;
        QRect geometry;
        bool fits;
    };
    const Case cases[] = {
        { "inside the first", QRect(100, 100, 638, 460), true },
        { "filling the first", QRect(0, 0, 1024, 740), true },
        { "inside the second", QRect(1100, 50, 600, 500), true },
        { "across both", QRect(900, 100, 300, 300), false },
        { "on a screen that is gone", QRect(2000, 100, 638, 460), false },
        { "larger than any", QRect(0, 0, 1920, 1080), false },
        { "nothing saved", QRect(), false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitsOnAScreen(c.geometry, screens), c.fits) << c.name;
}

// A readable file gives an empty string and keeps its values. A file with a broken section header
// and control bytes gives one prefixed line naming the file and leaves no keys. A folder standing
// in the file's place gives the cannot be read text.
TEST(Settings, AFileThatCannotBeReadIsDroppedWithOneLine)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.conf"_s);
    writeBytes(good, "[window]\npage=3\n");
    QSettings fine(good, QSettings::IniFormat);
    EXPECT_EQ(dropUnreadableSettings(fine), QString());
    EXPECT_EQ(fine.value(u"window/page"_s).toInt(), 3);

    const QString corrupt = dir.filePath(u"corrupt.conf"_s);
    writeBytes(corrupt, "[window\npage=2\n\x01\xff junk\n");
    QSettings broken(corrupt, QSettings::IniFormat);
    const QString line = dropUnreadableSettings(broken);
    EXPECT_TRUE(line.startsWith(u"zarvane: "_s)) << line.toStdString();
    EXPECT_TRUE(line.contains(corrupt));
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_TRUE(broken.allKeys().isEmpty()); // nothing half-read is used

    QDir(dir.path()).mkdir(u"folder.conf"_s); // a folder where the file should be
    QSettings unreadable(dir.filePath(u"folder.conf"_s), QSettings::IniFormat);
    EXPECT_TRUE(dropUnreadableSettings(unreadable).contains(u"cannot be read"_s));
}

// setPath sends user-scope native settings into the temporary folder, and with the organisation
// and application names set, QSettings() writes the .conf file checked at the end. Strings stored
// where a number and a rectangle are expected read back as the defaults 0 and an empty QRect.
TEST(Settings, AValueOfAnotherTypeReadsAsTheDefault)
{
    QTemporaryDir dir;
    QCoreApplication::setOrganizationName(u"Zarvane"_s);
    QCoreApplication::setApplicationName(u"Zarvane"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings().setValue(u"window/page"_s, u"not a number"_s);
    QSettings().setValue(u"window/geometry"_s, u"garbage"_s);
    EXPECT_EQ(kWindowPage.read(), 0);
    EXPECT_EQ(kWindowGeometry.read(), QRect());
    kWindowPage.write(4);
    EXPECT_EQ(kWindowPage.read(), 4);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Zarvane/Zarvane.conf"_s)));
}

// DiskState judges by content, not by date. change() always compares with the synced file.
// unreportedChange() gives each new state once, and noticed() marks the present state as reported.
TEST(DiskState, TellsChangesFromTouchesAndReportsEachStateOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"s.gml"_s);
    writeBytes(path, "x = 1;\n");
    DiskState state;
    EXPECT_EQ(state.change(), DiskChange::None); // nothing watched yet
    state.synced(path);
    EXPECT_EQ(state.change(), DiskChange::None);

    // Touched: a new time, the same bytes.
    setModified(path, QDateTime::currentDateTime().addSecs(-3600));
    EXPECT_EQ(state.change(), DiskChange::None);

    // Rewritten with the same size, then with another.
    writeBytes(path, "x = 2;\n");
    // The new text has the same size as the synced one and carries an older date, so only the
    // bytes tell them apart.
    setModified(path, QDateTime::currentDateTime().addSecs(-1800));
    EXPECT_EQ(state.change(), DiskChange::Modified);
    EXPECT_EQ(state.unreportedChange(), DiskChange::Modified);
    state.noticed();
    EXPECT_EQ(state.unreportedChange(), DiskChange::None);
    EXPECT_EQ(state.change(), DiskChange::Modified); // still not what was loaded
    // Different bytes make a new state, so it is reported again even though its kind is still
    // Modified.
    writeBytes(path, "x = 22;\n");
    EXPECT_EQ(state.unreportedChange(), DiskChange::Modified);
    state.noticed();

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(state.unreportedChange(), DiskChange::Deleted);
    state.noticed();
    EXPECT_EQ(state.unreportedChange(), DiskChange::None);

    // Put back as it was loaded: no change at all.
    writeBytes(path, "x = 1;\n");
    // Putting back the synced bytes returns change() to None even after a deletion was noticed.
    EXPECT_EQ(state.change(), DiskChange::None);
    state.synced(path);
    writeBytes(path, "y\n");
    EXPECT_EQ(state.unreportedChange(), DiskChange::Modified); // a new sync reports afresh
}
