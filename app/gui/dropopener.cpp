#include "app/gui/dropopener.h"

#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace zarvane {

namespace {

// Sits in front of the window and the editor's viewport: a drag that
// carries a file is taken here, anything else goes on to the editor.
class DropOpener : public QObject {
public:
    DropOpener(QObject *parent, std::function<void(const QString &)> open)
        : QObject(parent)
        , m_open(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (droppedScript(*drag->mimeData()).isEmpty())
                return false;
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = droppedScript(*drop->mimeData());
            if (path.isEmpty())
                return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // Opened once the drop is over: the unsaved-changes question must
            // not hold the dragging program inside its drag.
            QTimer::singleShot(0, this, [this, path] { m_open(path); });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString &)> m_open;
};

} // namespace

QString droppedScript(const QMimeData &mime)
{
    if (!mime.hasUrls())
        return {};
    for (const QUrl &url : mime.urls()) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        if (!QFileInfo(path).isDir())
            return path;
    }
    return {};
}

void watchForDroppedFiles(MainWindow &window, std::function<void(const QString &path)> open)
{
    auto *opener = new DropOpener(&window, std::move(open));
    window.setAcceptDrops(true);
    window.installEventFilter(opener);
    window.editor()->viewport()->installEventFilter(opener);
}

} // namespace zarvane
