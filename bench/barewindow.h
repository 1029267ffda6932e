#pragma once

// The anchor of the window benchmarks: a plain Qt main window around a
// QScintilla editor, as a program that only wants an editor would write it.
// Files are read as UTF-8 into the editor and coloured by QScintilla's C++
// lexer; saving writes the editor's text back as UTF-8.

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QMainWindow>
#include <QSaveFile>
#include <QStatusBar>

namespace zarvane::bench {

class BareWindow : public QMainWindow {
public:
    BareWindow()
    {
        m_editor = new QsciScintilla(this);
        m_editor->setUtf8(true);
        setCentralWidget(m_editor);
        statusBar();
        resize(638, 460);
    }

    QsciScintilla *editor() const { return m_editor; }

    bool open(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (!m_editor->lexer())
            m_editor->setLexer(new QsciLexerCPP(m_editor));
        m_editor->setText(QString::fromUtf8(file.readAll()));
        return true;
    }

    bool save(const QString &path)
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(m_editor->text().toUtf8());
        return file.commit();
    }

private:
    QsciScintilla *m_editor;
};

} // namespace zarvane::bench
