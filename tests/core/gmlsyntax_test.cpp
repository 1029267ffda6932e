#include "bench/gmlcorpus.h"
#include "language/core/gmlsyntax.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

QByteArray realisticScripts()
{
    const QDir folder(QStringLiteral(ZARVANE_GML_INPUT_DIR));
    QByteArray all;
    for (const QString &name : folder.entryList({ u"*.gml"_s }, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll() + '\n';
    }
    return all;
}

// Pieces that change the most when typed or deleted: quotes and comment
// marks that swallow the rest, brackets, words that join statements, and
// "#define" lines.
const char *const kPieces[] = { "\"", "'", "/*", "*/", "//", "\n", " ", "{", "}", "(", ")", "[",
    "]", ";", "else ", "if ", "begin", "end", "#define s\n", "x", "1", "e", "=", "+", "++",
    "case 1:", "do ", "until ", "$" };

void expectSameAsFreshParse(const GmlSyntax &edited, const std::string &context)
{
    const GmlSyntax fresh(edited.text());
    const GmlParse a = edited.flatParse();
    const GmlParse b = fresh.flatParse();
    ASSERT_EQ(a.chunks, b.chunks) << context;
    ASSERT_EQ(a.tokens, b.tokens) << context;
    ASSERT_EQ(a.nodes, b.nodes) << context;
    ASSERT_EQ(a.problems, b.problems) << context;
}

// After any edit the model equals a parse of the whole new text: same
// chunks, tokens, nodes and problems, byte for byte.
TEST(GmlSyntax, EditsGiveTheSameParseAsAFreshOne)
{
    GmlCorpusOptions options;
    options.maxLines = 600;
    options.longLines = false;
    const QByteArray texts[] = { realisticScripts(), gmlCorpus(options) };
    std::mt19937 random(7);
    for (const QByteArray &start : texts) {
        GmlSyntax syntax(start);
        for (int edit = 0; edit < 400; ++edit) {
            const qsizetype size = syntax.text().size();
            const qsizetype offset = qsizetype(random() % quint32(size + 1));
            // Mostly a piece typed or a few bytes deleted; now and then a
            // stretch of the text pasted or a few lines deleted.
            const bool large = random() % 8 == 0;
            const qsizetype removed = random() % 3 == 0
                ? 0
                : std::min<qsizetype>(random() % (large ? 300 : 12), size - offset);
            QByteArray inserted;
            if (large)
                inserted = syntax.text().mid(random() % quint32(size + 1), random() % 300);
            else if (random() % 4 != 0)
                inserted = kPieces[random() % std::size(kPieces)];
            syntax.applyEdit(offset, removed, inserted);
            expectSameAsFreshParse(syntax,
                "edit " + std::to_string(edit) + " at " + std::to_string(offset) + ": -"
                    + std::to_string(removed) + " +'" + inserted.toStdString() + "'");
            if (HasFatalFailure())
                return;
        }
    }
}

// A keystroke in one statement parses that statement again, not the text.
TEST(GmlSyntax, AKeystrokeParsesLittleAgain)
{
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "x" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\n";
    GmlSyntax syntax(text);
    const qsizetype middle = text.indexOf("x100 ");
    GmlReparse r = syntax.applyEdit(middle + 1, 0, "9");
    EXPECT_LE(r.chunks, 2);
    EXPECT_LE(r.end - r.start, 40);
    r = syntax.applyEdit(syntax.text().size(), 0, "y");
    EXPECT_LE(r.chunks, 2); // the last statement and the new one
    // An opening quote changes everything after it, and the parse says so.
    r = syntax.applyEdit(middle, 0, "\"");
    EXPECT_EQ(r.end, syntax.text().size());
    EXPECT_EQ(syntax.diagnostics().size(), 1);
}

TEST(GmlSyntax, TellsCodeFromStringsAndComments)
{
    const QByteArray text = "x = \"ab\" // c\ny = 'd' /* e */ + z /* open";
    const GmlSyntax syntax(text);
    struct Case {
        const char *before; // the offset is where this text ends
        bool inCode;
    };
    const Case cases[] = {
        { "x", true }, { "x = ", true }, // before the quote
        { "x = \"", false }, { "x = \"ab", false },
        { "x = \"ab\"", true }, // after the closing quote
        { "x = \"ab\" /", false }, { "x = \"ab\" // c", false }, // at the end of a line comment
        { "x = \"ab\" // c\n", true }, { "x = \"ab\" // c\ny = 'd' /* e */", true },
        { "x = \"ab\" // c\ny = 'd' /* e */ + z /* open", false }, // open at the end
    };
    for (const Case &c : cases)
        EXPECT_EQ(syntax.isInCode(qsizetype(strlen(c.before))), c.inCode) << c.before;

    const qsizetype at = text.indexOf("// c");
    const qsizetype index = syntax.tokenIndexAt(at + 2);
    ASSERT_GE(index, 0);
    EXPECT_EQ(syntax.token(index).kind, GmlTokenKind::LineComment);
    EXPECT_EQ(syntax.token(index).start, at);
    EXPECT_EQ(syntax.tokenIndexAt(1), -1); // the blank after "x"
}

TEST(GmlSyntax, StatementsDeclarationsAndOccurrences)
{
    const QByteArray text = "#define scr_move\nvar dx, dy = 2;\nglobalvar best;\n"
                            "enum Dir { left, right }\nif (dx > 0) { dx -= 1; }\n"
                            "s = \"dx\"; // dx\n";
    const GmlSyntax syntax(text);

    QStringList statements;
    for (const GmlStatementSpan &s : syntax.statements())
        statements << QString::number(s.depth) + u' '
                + QString::fromUtf8(text.mid(s.start, s.end - s.start));
    EXPECT_EQ(statements,
        QStringList({ u"0 var dx, dy = 2;"_s, u"0 globalvar best;"_s,
            u"0 enum Dir { left, right }"_s, u"0 if (dx > 0) { dx -= 1; }"_s, u"1 { dx -= 1; }"_s,
            u"2 dx -= 1;"_s, u"0 s = \"dx\";"_s }));

    // Only the statements the range touches: the if, its block and the
    // assignment in it.
    const qsizetype inner = text.indexOf("dx -= 1");
    QList<qsizetype> starts;
    for (const GmlStatementSpan &s : syntax.statementsIn(inner, inner + 2))
        starts << s.start;
    EXPECT_EQ(starts, QList<qsizetype>({ text.indexOf("if ("), text.indexOf("{ dx"), inner }));

    QStringList names;
    for (const GmlDeclaration &d : syntax.declarations())
        names << QString::number(d.kind) + u' ' + QString::fromUtf8(d.name);
    EXPECT_EQ(names,
        QStringList({ u"4 scr_move"_s, u"0 dx"_s, u"0 dy"_s, u"1 best"_s, u"2 Dir"_s, u"3 left"_s,
            u"3 right"_s }));

    QList<qsizetype> expected;
    for (qsizetype at = text.indexOf("dx"); at >= 0; at = text.indexOf("dx", at + 1))
        expected << at;
    expected.removeLast(); // in the comment
    expected.removeLast(); // in the string
    EXPECT_EQ(syntax.occurrences("dx"), expected);
}

TEST(GmlSyntax, FoldRangesAndLineDepths)
{
    const QByteArray text = "#define a\n"
                            "if (x) {\n"
                            "    y = 1\n"
                            "    switch (y) {\n"
                            "        case 1:\n"
                            "            z = 2\n"
                            "            break\n"
                            "    }\n"
                            "}\n"
                            "while (x)\n"
                            "    x -= 1\n"
                            "/* two\n"
                            "   lines */\n"
                            "begin x = 1 end\n";
    const GmlSyntax syntax(text);
    QStringList folds;
    for (const GmlFoldRange &f : syntax.foldRanges())
        folds << QString::number(f.kind) + u' '
                + QString::fromUtf8(text.mid(f.start, 12)).replace(u'\n', u'|');
    EXPECT_EQ(folds,
        QStringList({ u"2 #define a|if"_s, u"0 {|    y = 1|"_s, u"0 switch (y) {"_s,
            u"1 /* two|   li"_s }));
    EXPECT_EQ(syntax.lineDepths(), QList<int>({ 0, 0, 1, 1, 2, 3, 3, 1, 0, 0, 1, 0, 0, 0, 0 }));
}

} // namespace
