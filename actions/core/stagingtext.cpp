/*
 * Appends lines to an action's staging text under its CR LF rule, and splits a finished text back
 * into lines after dropping at most one trailing break.
 */
#include "actions/core/stagingtext.h"

namespace zarvane {

void StagingText::appendLine(const QString &line)
{
    if (m_text.isEmpty() || m_text.endsWith(u'\n') || m_text.endsWith(u'\r')) {
        m_text += line;
        m_text += LineBreak;
    } else {
        m_text += LineBreak;
        m_text += line;
    }
}

QStringList linesOfActionText(QString text)
{
    if (text.endsWith(StagingText::LineBreak))
        text.chop(StagingText::LineBreak.size());
    return text.split(StagingText::LineBreak.toString());
}

} // namespace zarvane
