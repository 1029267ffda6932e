#pragma once

#include <QObject>

class QLabel;
class QStatusBar;
class QsciScintilla;

namespace zarvane {

class ScriptEditor;

// The right end of the status bar: the caret's line and column ("Ln 12,
// Col 5") and the typing mode ("INS" or "OVR"), kept up to date as the
// caret moves and the mode changes. The path shown at the left stays.
class StatusPosition : public QObject {
    Q_OBJECT
public:
    StatusPosition(ScriptEditor &editor, QStatusBar &bar);

    QString positionText() const;
    QString modeText() const;
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScriptEditor &m_editor;
    QsciScintilla &m_script;
    QLabel *m_position = nullptr;
    QLabel *m_mode = nullptr;
};

} // namespace zarvane
