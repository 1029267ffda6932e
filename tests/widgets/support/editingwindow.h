#pragma once

#include "app/gui/editingaids.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <memory>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zarvane {

// The main window, shown and active, with the editor focused and the
// settings of a first start. Keys go to whatever has the focus, as a
// keyboard's would, so menu short-cuts fire as they do for the user.
class EditingWindow : public ::testing::Test {
protected:
    using Sci = QsciScintillaBase;

    void SetUp() override
    {
        QSettings().clear();
        startWindow();
    }

    void startWindow()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        script = window->editor();
        aids = window->editingAids();
        script->setFocus();
        QApplication::processEvents();
    }

    QWidget *focused() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget : window.get();
    }
    // Each key is followed by the painting it causes: the editor reports
    // caret moves and changes to its listeners when it paints.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();
    }
    void type(const QString &text)
    {
        for (QChar c : text) {
            QTest::keyClicks(focused(), QString(c));
            QApplication::processEvents();
        }
    }

    // The selection as text offsets, and the caret's line (0-based).
    std::pair<long, long> selection() const
    {
        return { script->SendScintilla(Sci::SCI_GETSELECTIONSTART),
            script->SendScintilla(Sci::SCI_GETSELECTIONEND) };
    }
    int caretLine() const
    {
        int line = 0, index = 0;
        script->getCursorPosition(&line, &index);
        return line;
    }

    std::unique_ptr<MainWindow> window;
    QsciScintilla *script = nullptr;
    EditingAids *aids = nullptr;
};

} // namespace zarvane
