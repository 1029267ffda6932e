#include "editor/gui/editnotices.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;
using Sci = QsciScintillaBase;

constexpr int kKinds = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;
constexpr int kPerformers
    = Sci::SC_PERFORMED_USER | Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO;

// What a listener learns from one notice, and the text it sees right then.
struct Notice {
    int type;
    int position;
    std::string text;
    int linesAdded;
    std::string document;
    bool operator==(const Notice &) const = default;
};

void PrintTo(const Notice &n, std::ostream *os)
{
    *os << "{type " << n.type << " at " << n.position << " \"" << n.text << "\" lines "
        << n.linesAdded << " doc \"" << n.document << "\"}";
}

// An editor as the program sets it up, recording the insertions, deletions
// and typed characters its listeners hear of, in order.
struct Recorded {
    QsciScintilla editor;
    std::vector<Notice> notices;
    std::vector<std::string> events;

    Recorded()
    {
        editor.setEolMode(QsciScintilla::EolUnix);
        limitEditorNotices(editor);
        QObject::connect(&editor, &Sci::SCN_MODIFIED, &editor,
            [this](int position, int type, const char *text, int length, int linesAdded, int, int,
                int, int, int) {
                if (!(type & kKinds))
                    return;
                notices.push_back({ type & (kKinds | kPerformers), position,
                    std::string(text, size_t(length)), linesAdded, editor.text().toStdString() });
                events.push_back("modified");
            });
        QObject::connect(&editor, &Sci::SCN_CHARADDED, &editor,
            [this](int c) { events.push_back("char " + std::string(1, char(c))); });
        QObject::connect(&editor, &QsciScintilla::textChanged, &editor,
            [this] { events.push_back("textChanged"); });
        editor.resize(300, 200);
        editor.show();
    }
};

struct EditCase {
    const char *name;
    const char *before;
    std::function<void(QsciScintilla &)> edit;
};

void select(QsciScintilla &e, long from, long to)
{
    e.SendScintilla(Sci::SCI_SETSEL, from, to);
}

// Inside a scope the listeners hear of every edit exactly as without one:
// the same notices, in the same order, each with the document as the edit
// left it, and before the typed character is reported.
TEST(EditNotices, QuietScopeRelaysEveryEditAsScintillaReportsIt)
{
    const EditCase cases[] = {
        { "typed character", "ab\ncd",
            [](QsciScintilla &e) {
                e.SendScintilla(Sci::SCI_GOTOPOS, 5L);
                QTest::keyClick(&e, Qt::Key_X);
            } },
        { "typed line break", "ab\ncd",
            [](QsciScintilla &e) {
                e.SendScintilla(Sci::SCI_GOTOPOS, 1L);
                QTest::keyClick(&e, Qt::Key_Return);
            } },
        { "LF after a lone CR joins it", "ab\rcd",
            [](QsciScintilla &e) { e.SendScintilla(Sci::SCI_INSERTTEXT, 3UL, "\n"); } },
        { "text between CR and LF splits them", "ab\r\ncd",
            [](QsciScintilla &e) { e.SendScintilla(Sci::SCI_INSERTTEXT, 3UL, "x"); } },
        { "backspace joins two lines", "ab\r\ncd",
            [](QsciScintilla &e) {
                e.SendScintilla(Sci::SCI_GOTOPOS, 4L);
                e.SendScintilla(Sci::SCI_DELETEBACK);
            } },
        { "selection over lines replaced", "one\ntwo\nthree",
            [](QsciScintilla &e) {
                select(e, 2, 9);
                e.replaceSelectedText(u"X\nY\nZ"_s);
            } },
        { "undo and redo of a replacement", "one\ntwo\nthree",
            [](QsciScintilla &e) {
                select(e, 2, 9);
                e.replaceSelectedText(u"X\nY"_s);
                e.undo();
                e.redo();
            } },
        { "whole text replaced", "old\ntext",
            [](QsciScintilla &e) { e.setText(u"n\u00e9w\r\n\r\nlines"_s); } },
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        Recorded plain;
        Recorded quiet;
        for (Recorded *r : { &plain, &quiet }) {
            r->editor.setText(QString::fromUtf8(c.before));
            r->editor.setFocus();
            r->notices.clear();
            r->events.clear();
        }
        c.edit(plain.editor);
        {
            QuietEditScope scope(quiet.editor);
            c.edit(quiet.editor);
        }
        EXPECT_FALSE(plain.notices.empty());
        EXPECT_EQ(quiet.notices, plain.notices);
        EXPECT_EQ(quiet.events, plain.events);
        EXPECT_EQ(quiet.editor.text(), plain.editor.text());
    }
}

// QScintilla's accessibility support walks the document to count
// characters for every announced edit and, through its accessible object,
// for every view update. While assistive technology is inactive the editor
// has Qt's plain widget interface, and Scintilla itself reports no insertion
// or deletion inside a quiet scope (the relay does).
TEST(EditNotices, InactiveAccessibilityIsSparedTheWalks)
{
    if (QAccessible::isActive())
        GTEST_SKIP() << "assistive technology is active";
    Recorded r;
    r.editor.setText(u"abc\ndef"_s);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&r.editor);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->textInterface(), nullptr);
    {
        QuietEditScope scope(r.editor);
        EXPECT_EQ(r.editor.SendScintilla(Sci::SCI_GETMODEVENTMASK) & kKinds, 0);
    }
    EXPECT_EQ(r.editor.SendScintilla(Sci::SCI_GETMODEVENTMASK) & kKinds, kKinds);
}

} // namespace
} // namespace zarvane
