#include "highlighter/core/scanner.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// For a UTF-8 lead byte, how many continuation bytes its character has.
constexpr std::array<quint8, 256> continuationCounts()
{
    std::array<quint8, 256> n {};
    for (int c = 0xc0; c < 0x100; ++c)
        n[c] = c < 0xe0 ? 1 : c < 0xf0 ? 2 : c < 0xf8 ? 3 : 0;
    return n;
}

constexpr std::array<quint8, 256> kContinuations = continuationCounts();

// Bytes that stop the run of a comment body or a string body: the line's
// end, a line break, and the byte that may close the construct.
constexpr std::array<bool, 256> stopsAt(char closer)
{
    std::array<bool, 256> stop {};
    stop[0] = stop['\r'] = stop['\n'] = true;
    stop[uchar(closer)] = true;
    return stop;
}

constexpr std::array<bool, 256> kCommentStops = stopsAt('*');
constexpr std::array<bool, 256> kStringStops = stopsAt('"');
// A line comment has no closer: it runs to the line's end or break.
constexpr std::array<bool, 256> kLineCommentStops = stopsAt('\0');

} // namespace

TSynGMLSyn::TSynGMLSyn()
{
    for (int c = 0; c < 256; ++c) {
        Step step = &TSynGMLSyn::otherStep;
        if (c == 0)
            step = &TSynGMLSyn::lineEndStep;
        else if (c == '\n')
            step = &TSynGMLSyn::lfStep;
        else if (c == '\r')
            step = &TSynGMLSyn::crStep;
        else if (c <= 32)
            step = &TSynGMLSyn::spaceStep;
        else if (c == '"')
            step = &TSynGMLSyn::stringStep;
        else if (c == '/')
            step = &TSynGMLSyn::slashStep;
        else if (gmlCharTables.IsIdentChar[c] && !(c >= '0' && c <= '9'))
            step = &TSynGMLSyn::identifierStep;
        m_dispatch[c] = step;
    }
}

QString TSynGMLSyn::LanguageName()
{
    return u"GML"_s;
}

QString TSynGMLSyn::DefaultFilter()
{
    return u"All files (*.*)|*.*"_s;
}

QString TSynGMLSyn::SampleText()
{
    return u"{ Sample source for the demo highlighter }\r\n"
           u"\r\n"
           u"This highlighter will recognize gml code as keywords. \r\n"
           u"It will also highlight \"Strings\".\r\n"
           u"\r\n"
           u"\r\n"
           u"/* This style of comments is also highlighted */"_s;
}

QByteArrayView TSynGMLSyn::IdentifierChars()
{
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

void TSynGMLSyn::StartLine(const char *lineText, int lineIndex)
{
    m_line = lineText;
    m_lineIndex = lineIndex;
    m_run = 0;
    NextToken();
}

void TSynGMLSyn::NextToken()
{
    m_tokenStart = m_run;
    if (m_range == TGMLRange::BlockComment) {
        commentBodyStep();
        return;
    }
    // An InString left by the last token or line ends here: strings never
    // continue past their line.
    m_range = TGMLRange::Normal;
    (this->*m_dispatch[at(m_run)])();
}

QByteArray TSynGMLSyn::TokenText() const
{
    return TokenView().toByteArray();
}

const GmlAttribute *TSynGMLSyn::TokenAttribute() const
{
    const auto id = attributeIdOf(m_kind);
    return id ? &gmlAttributes()[quint8(*id)] : nullptr;
}

void TSynGMLSyn::lineEndStep()
{
    m_kind = TGMLTokenKind::LineEnd;
}

void TSynGMLSyn::spaceStep()
{
    m_kind = TGMLTokenKind::Space;
    ++m_run;
    while (at(m_run) >= 1 && at(m_run) <= 32)
        ++m_run;
}

void TSynGMLSyn::lfStep()
{
    m_kind = TGMLTokenKind::Space;
    ++m_run;
}

void TSynGMLSyn::crStep()
{
    m_kind = TGMLTokenKind::Space;
    ++m_run;
    if (at(m_run) == '\n')
        ++m_run;
}

void TSynGMLSyn::slashStep()
{
    ++m_run;
    if (at(m_run) == '/') {
        // "//" comments out the rest of the line; the range stays Normal,
        // so the next line is code again.
        m_kind = TGMLTokenKind::Comment;
        while (!kLineCommentStops[at(m_run)])
            ++m_run;
        return;
    }
    if (at(m_run) != '*') {
        m_kind = TGMLTokenKind::Identifier;
        return;
    }
    // The search for "*/" starts at this "*", so "/*/" closes itself.
    m_range = TGMLRange::BlockComment;
    commentBodyStep();
    m_kind = TGMLTokenKind::Comment;
}

void TSynGMLSyn::commentBodyStep()
{
    switch (at(m_run)) {
    case 0:
        return lineEndStep();
    case '\n':
        return lfStep();
    case '\r':
        return crStep();
    }
    m_kind = TGMLTokenKind::Comment;
    for (;;) {
        while (!kCommentStops[at(m_run)])
            ++m_run;
        if (at(m_run) != '*')
            return; // the line ends inside the comment
        if (at(m_run + 1) == '/') {
            m_run += 2;
            m_range = TGMLRange::Normal;
            return;
        }
        ++m_run;
    }
}

void TSynGMLSyn::stringStep()
{
    ++m_run;
    m_range = TGMLRange::InString;
    m_kind = TGMLTokenKind::String;
    while (!kStringStops[at(m_run)])
        ++m_run;
    if (at(m_run) == '"') {
        ++m_run;
        m_range = TGMLRange::Normal;
    }
}

void TSynGMLSyn::identifierStep()
{
    qsizetype length = 0;
    m_kind = m_keywords.ClassifyIdentifier(m_line + m_run, length);
    m_run += length;
}

void TSynGMLSyn::otherStep()
{
    m_kind = TGMLTokenKind::Other;
    int more = kContinuations[at(m_run)];
    ++m_run;
    // Continuation bytes are 0x80..0xBF, so this never passes the zero.
    while (more-- > 0 && (at(m_run) & 0xc0) == 0x80)
        ++m_run;
}

} // namespace zarvane
