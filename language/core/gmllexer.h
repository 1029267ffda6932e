#pragma once

#include "language/core/gmltoken.h"

#include <QByteArrayView>

#include <vector>

namespace zarvane {

// Splits GML source (UTF-8 bytes) into tokens, comments included; blanks
// and line breaks separate tokens but are none. Token starts are byte
// offsets in the text. Every byte has a token or is a blank, so the lexer
// never fails: what does not belong to GML becomes an Unknown token, and a
// string or block comment left open runs to the end of the text with
// TokenUnterminated set.
class GmlLexer {
public:
    // Lexing may start at any token start or blank; what came before the
    // start on its line decides whether "#define" there begins a script.
    explicit GmlLexer(QByteArrayView text, qsizetype from = 0);

    // Appends up to `count` further tokens to `out`; false once the text is
    // used up (then nothing more is appended).
    bool lex(std::vector<GmlToken> &out, qsizetype count);

    qsizetype position() const { return m_pos; }

    // The reserved word that `word` is, or Name.
    static GmlTokenKind kindOfWord(QByteArrayView word);

    // "0" to "9", "A" to "Z", "a" to "z" and "_".
    static bool isNameByte(uchar c);

private:
    GmlTokenKind lexOne(quint8 &flags);
    GmlTokenKind lexNumber(quint8 &flags);
    GmlTokenKind lexString(char quote, quint8 &flags);
    GmlTokenKind lexSlash(quint8 &flags);
    GmlTokenKind lexBracket();
    GmlTokenKind lexOperator(uchar c);
    GmlTokenKind lexHash();
    GmlTokenKind lexUnknown();
    bool skipBlanks(); // true when a line break was passed

    const char *m_text;
    qsizetype m_size;
    qsizetype m_pos;
    bool m_atLineStart;
};

} // namespace zarvane
