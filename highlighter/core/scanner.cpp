/*
 * Gives the GML scanner's fixed descriptions and its token-at-a-time entry: StartLine points the
 * scanner at a line and scans its first token, and the token's text and attribute are then read
 * from the positions NextToken leaves.
 */
#include "highlighter/core/scanner.h"

namespace zarvane {

using namespace Qt::StringLiterals;

TSynGMLSyn::TSynGMLSyn() = default;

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
    // The range is left as it is, so a block comment still open at the previous line's end
    // continues here.
    m_run = 0;
    NextToken();
}

QByteArray TSynGMLSyn::TokenText() const
{
    return TokenView().toByteArray();
}

const GmlAttribute *TSynGMLSyn::TokenAttribute() const
{
    const auto id = attributeIdOf(m_kind);
    // Kinds without an attribute id, such as LineEnd, give null.
    return id ? &gmlAttributes()[quint8(*id)] : nullptr;
}

} // namespace zarvane
