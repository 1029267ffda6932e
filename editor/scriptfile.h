#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace zarvane {

// The line break that a script file is written with.
enum class LineBreak { CrLf, Lf, Cr };

// How a script file's bytes map to text. Valid UTF-8 is read as UTF-8; any
// other file is read byte for byte as Latin-1, so that writing it back in the
// same encoding reproduces every byte.
enum class TextEncoding { Utf8, Latin1 };

// A script file as the editor sees it: its lines without their breaks, plus
// what is needed to write it back the way it was read.
struct ScriptFile {
    QStringList lines;
    LineBreak lineBreak = LineBreak::CrLf;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Splits the bytes into lines at CR LF, lone LF, lone CR and NUL. A break at
// the very end starts no further line, and an empty file has no lines. The
// style is CR for a file with CR but no LF, LF for one with LF but no CR,
// and CR LF for anything else.
ScriptFile readScriptFile(const QByteArray &bytes);

// UTF-8 bytes as text, a leading byte-order mark kept as U+FEFF (which
// QString::fromUtf8 drops).
QString decodeUtf8(QByteArrayView utf8);

// Every line, the last included, followed by the line break. A Latin-1
// document holding a character that Latin-1 cannot store is written as UTF-8
// instead, so that no character is lost; encodingToWrite() tells which.
QByteArray writeScriptFile(const QStringList &lines, LineBreak lineBreak, TextEncoding encoding);
TextEncoding encodingToWrite(const QStringList &lines, TextEncoding encoding);

// Cuts every line longer than maxLength characters to that length (one less
// where the cut would split a character outside the BMP); true when any line
// was cut.
bool cutLongLines(QStringList &lines, qsizetype maxLength);

// The editor's text as lines: split at every line break, a break at the end
// leaving an empty last line; an empty text has no lines.
QStringList linesOfText(const QString &text);

// The same rules over bytes, for the editor, which holds its text as UTF-8:
// no list of lines and no UTF-16 copy of a big script is ever built.

// A script file as the editor's text: its lines as UTF-8, "\n" between
// them and none after the last, plus how to write it back.
struct ScriptText {
    QByteArray utf8;
    LineBreak lineBreak = LineBreak::CrLf;
    TextEncoding encoding = TextEncoding::Utf8;
};

// readScriptFile() with its lines joined by "\n", in one pass over the
// bytes. A UTF-8 file is converted where it lies, so pass the bytes in by
// move to spare a copy. The text never holds a NUL byte (NUL is a break).
ScriptText readScriptText(QByteArray bytes);

// cutLongLines() on the editor's UTF-8 text, lengths counted in UTF-16
// units as there.
bool cutLongLines(QByteArray &utf8, qsizetype maxLength);

// The bytes writeScriptFile() gives for the lines of the editor's UTF-8
// text, in one pass, and the encoding they are in (see encodingToWrite()).
struct ScriptBytes {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};
ScriptBytes writeScriptText(QByteArrayView utf8, LineBreak lineBreak, TextEncoding encoding);

} // namespace zarvane
