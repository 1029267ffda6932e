/*
 * Checks that a script dropped on the main window opens as the Open command would, and that
 * dropped text is inserted like typing. dropOn sends a drag-enter event and then a drop event
 * straight to a widget. The single test drops a file-manager style payload on the editor viewport
 * and then on the window. It then checks droppedScript on payloads without a local script, and
 * drops plain text.
 */
#include "app/gui/dropopener.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "support/files.h"
#include "support/scriptedfiles.h"

#include <Qsci/qsciscintilla.h>

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Drags `mime` over `target` and drops it there, as a file manager would;
// returns whether the drop was accepted.
bool dropOn(QWidget *target, const QMimeData &mime)
{
    // The centre of the widget is used so the point falls inside the area that takes drops. The
    // drop is only sent after an accepted enter, as in a real drag.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

TEST(DropFiles, ADroppedScriptOpensAsOpenDoesAndDroppedTextIsTyped)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(u"dropped.gml"_s);
    writeBytes(script, "instance_destroy();\n");

    MainWindow window;
    ScriptedFiles files { window };
    window.show();
    window.editor()->setText(u"mine"_s);
    files.unsaved = UnsavedAnswer::Discard;

    QMimeData fromFileManager;
    // The folder URL comes first, so the script has to be picked out of the list rather than taken
    // from its front.
    fromFileManager.setUrls({ QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(script) });
    fromFileManager.setText(script); // file managers add the path as text too
    EXPECT_TRUE(dropOn(window.editor()->viewport(), fromFileManager));
    // QTRY_COMPARE processes events while waiting, so the open need not be finished when the drop
    // event returns.
    QTRY_COMPARE(window.fileCommands()->currentFile(), script);
    EXPECT_EQ(window.editor()->text(), u"instance_destroy();"_s);
    // The unsaved "mine" text is asked about under the name Untitled, and Discard lets the open go
    // ahead.
    EXPECT_EQ(files.askedAbout, QStringList { u"Untitled"_s });

    // Onto the palette side of the window, too.
    window.editor()->setText(u"again"_s);
    // Marked unmodified, so the replaced text is not unsaved when the second drop opens the
    // script.
    window.editor()->setModified(false);
    EXPECT_TRUE(dropOn(&window, fromFileManager));
    QTRY_COMPARE(window.editor()->text(), u"instance_destroy();"_s);

    // Text and folders are no scripts to open.
    QMimeData folderOnly;
    folderOnly.setUrls({ QUrl::fromLocalFile(dir.path()) });
    EXPECT_TRUE(droppedScript(folderOnly).isEmpty());
    QMimeData web;
    web.setUrls({ QUrl(u"https://example.org/a.gml"_s) });
    EXPECT_TRUE(droppedScript(web).isEmpty());
    QMimeData text;
    text.setText(u"x = 1;"_s);
    // The text drop goes into the cleared editor, and the current file stays the script opened
    // earlier.
    window.editor()->setText(QString());
    dropOn(window.editor()->viewport(), text);
    EXPECT_EQ(window.editor()->text(), u"x = 1;"_s);
    EXPECT_EQ(window.fileCommands()->currentFile(), script);
    EXPECT_TRUE(files.errors.isEmpty());
}
