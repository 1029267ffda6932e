/*
 * Tests the GML parser through three views of its result: diagnostics rendered as "line:column:
 * severity: message" text, the node tree rendered as nested kind names, and the byte spans and
 * scripts it records. problemsOf pairs a GmlSyntax with a GmlLineMap over the same bytes, so each
 * diagnostic offset becomes a line and a character column. shape walks a node and its children
 * recursively, and shapeOf joins the shapes of all top-level nodes. Broken snippets must give
 * exactly the listed problems in text order, while valid snippets and the folder of realistic
 * scripts must give none.
 */
#include "language/core/gmllinemap.h"
#include "language/core/gmlsyntax.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// "LINE:COLUMN: error: MESSAGE" for each problem, one per line.
std::string problemsOf(const QByteArray &text)
{
    // Both objects read the same bytes, so every offset a diagnostic carries indexes into the text
    // the line map splits.
    const GmlSyntax syntax(text);
    const GmlLineMap lines(text);
    std::string out;
    for (const GmlDiagnostic &d : syntax.diagnostics()) {
        // Lines and columns start at 1 and columns count characters, not bytes. In "x = (a + b;"
        // the ';' at offset 10 is 1:11, and in "s = \"é\" é" the second 'é' is column 9 although
        // it starts at byte 10. Any severity other than Error is written as a warning.
        out += std::to_string(lines.lineOf(d.offset)) + ':'
            + std::to_string(lines.columnOf(d.offset))
            + (d.severity == GmlSeverity::Error ? ": error: " : ": warning: ")
            + d.message.toStdString() + '\n';
    }
    // No diagnostics give an empty string, which is what the valid-snippet and realistic-script
    // tests compare against.
    return out;
}

// One broken snippet: a label for failure messages, the source, and the whole expected output,
// including every trailing newline.
struct ProblemCase {
    const char *name;
    const char *text;
    const char *problems;
};

// Each kind of mistake once, where it is reported and what it says.
const ProblemCase kBrokenSnippets[] = {
    { "missing )", "x = (a + b;", "1:11: error: missing ')'\n" },
    { "missing ) of a call at the line's end", "draw_text(x, y, \"a\"\nx = 1",
        "1:20: error: missing ')'\n" },
    { "unmatched )", "x = a + b)", "1:10: error: unmatched ')'\n" },
    { "missing ]", "a[1] = b[2;", "1:11: error: missing ']'\n" },
    { "unmatched ]", "x = 1]", "1:6: error: unmatched ']'\n" },
    { "{ never closed", "if (a) {\n  x = 1\n", "1:8: error: '{' is never closed\n" },
    { "begin never closed", "x = 1\nbegin y = 2", "2:1: error: 'begin' is never closed\n" },
    { "unmatched }", "{ x = 1 }\n}", "2:1: error: unmatched '}'\n" },
    { "unmatched end", "x = 1 end", "1:7: error: unmatched 'end'\n" },
    { "unterminated string", "s = \"abc\nx = 1", "1:5: error: unterminated string\n" },
    { "unterminated single-quoted string", "show_message('hi)",
        "1:14: error: unterminated string\n" },
    { "unterminated comment", "x = 1 /* note\n y = 2", "1:7: error: unterminated comment\n" },
    { "missing operand", "x = * 2;", "1:5: error: expected an expression\n" },
    { "empty condition", "if () {}", "1:5: error: expected an expression\n" },
    { "operator at the end", "x = 3 +\n", "1:8: error: expected an expression\n" },
    { "else without if", "x = 1\nelse x = 2", "2:1: error: 'else' without 'if'\n" },
    { "case outside switch", "case 1: x = 2", "1:1: error: 'case' outside 'switch'\n" },
    { "default outside switch", "default: x = 2", "1:1: error: 'default' outside 'switch'\n" },
    { "until without do", "x = 1 until x > 3", "1:7: error: 'until' without 'do'\n" },
    { "missing until", "do x += 1\ny = 2", "1:10: error: missing 'until'\n" },
    { "glued actions", "hspeed*=-1vspeed*=-1",
        "1:11: error: number runs into the name 'vspeed'\n" },
    { "bare name", "x;", "1:1: error: expected an assignment or a call\n" },
    { "comparison as a statement", "y = 2\n  x == 1;",
        "2:3: error: expected an assignment or a call\n" },
    { "unexpected token", "x = 1 then", "1:7: error: unexpected 'then'\n" },
    { "unexpected operator", "* 2", "1:1: error: unexpected '*'\n" },
    { "unexpected character", "x = 1 @ 2", "1:7: error: unexpected character '@'\n" },
    { "character counted, not bytes", "s = \"é\" é", "1:9: error: unexpected character 'é'\n" },
    { "$ without digits", "c = $;", "1:5: error: '$' without hexadecimal digits\n" },
    { "var without a name", "var ;", "1:5: error: expected a name\n" },
    { "member without a name", "x = a.;", "1:7: error: expected a name\n" },
    { "#define without a name", "#define\nx = 1", "1:8: error: expected a name\n" },
    { "missing body", "if (a) x = 1; else", "1:19: error: expected a statement\n" },
    { "switch without braces", "switch (x) x = 1", "1:11: error: missing '{'\n" },
    { "missing comma", "f(a b)", "1:4: error: missing ','\n" },
    { "quotes inside a string", "draw_text(x, y, \"say \"hi\"\" + s)",
        "1:23: error: missing ','\n" },
    { "assignment to a call", "f() = 3", "1:1: error: cannot assign to this\n" },
    { "17 arguments", "f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)",
        "1:42: error: too many arguments (at most 16)\n" },
    { "wrong argument count", "sound_play(snd_a, 1)",
        "1:1: warning: sound_play takes 1 argument, not 2\n" },
    { "none expected", "game_end(1)", "1:1: warning: game_end takes no arguments, not 1\n" },
    { "two forms", "sprite_add(a, 1)", "1:1: warning: sprite_add takes 6 or 8 arguments, not 2\n" },
    { "problems in text order", "x = )\ny = (",
        "1:5: error: expected an expression\n2:6: error: expected an expression\n" },
};

// The whole output is compared, so an extra, duplicated or reordered problem fails as surely as a
// missing one.
TEST(GmlParser, EachMistakeIsReportedOnceAtItsPlace)
{
    for (const ProblemCase &c : kBrokenSnippets)
        EXPECT_EQ(problemsOf(c.text), c.problems) << c.name;
}

// The mistake is reported and the next statement read as usual: a second
// mistake further on is reported too, and nothing in between.
TEST(GmlParser, RecoversAtTheNextStatement)
{
    EXPECT_EQ(problemsOf("x = (1 + ;\ny = 2\nz = 3 +\n"),
        "1:10: error: expected an expression\n3:8: error: expected an expression\n");
    EXPECT_EQ(problemsOf("if (a > b {\n  x = 1\n}\nfoo(1,, 2)\n"),
        "1:10: error: missing ')'\n4:7: error: expected an expression\n");
    // Only the first of the three stray ')' is reported: further closers in the same statement add
    // nothing.
    EXPECT_EQ(problemsOf("x = 1 ) ) )\ny = 2 ]"),
        "1:7: error: unmatched ')'\n2:7: error: unmatched ']'\n");
    // An unterminated string swallows the rest: the brace it hides is the
    // same mistake.
    EXPECT_EQ(problemsOf("if (a) {\n  s = \"abc\n}\n"), "2:7: error: unterminated string\n");
}

// Nesting no person writes is reported once, not by running out of stack.
TEST(GmlParser, DeepNestingIsOneProblem)
{
    // Parentheses, braces, unary minus and indexing each recurse in their own way, so each is
    // nested 5000 deep.
    for (const char *open : { "(", "{", "-", "a[" }) {
        // A valid first statement comes before the nesting, so the depth limit is the only thing
        // wrong in the text.
        QByteArray text = "x = 1\n";
        for (int i = 0; i < 5000; ++i)
            text += open;
        const GmlSyntax syntax(text);
        const QList<GmlDiagnostic> problems = syntax.diagnostics();
        ASSERT_FALSE(problems.isEmpty()) << open;
        EXPECT_EQ(problems.first().message, u"nested too deeply"_s) << open;
        // Besides the depth problem, at most one further problem may be reported for the text that
        // follows.
        EXPECT_LE(problems.size(), 2) << open;
    }
}

// Each must parse without a problem. They cover braces mixed with begin/end, "then" and
// "not"/"and"/"or" keywords, statements with no separator, "$" and "0x" hexadecimal, the accessor
// indexes, and a UTF-8 byte-order mark before "#define".
const char *const kValidSnippets[] = {
    "{ x = 1; }",
    "begin x = 1 end",
    "{ x = 1 end",
    "if (a) x = 1 else x = 2",
    "if a then x = 1",
    "if (a) then { x = 1 } else begin x = 2 end",
    "if a > 1 and not b or c xor d then exit",
    "while (i < 10) i += 1",
    "do { i += 1 } until (i > 10)",
    "do i += 1 until i > 10;",
    "for (i = 0; i < 10; i += 1) total += i",
    "for (var i = 0; i < 10; i++) {}",
    "for (;;) break",
    "repeat (5) instance_create(random(640), 0, obj_rock)",
    "with (obj_enemy) instance_destroy()",
    "with other { hp -= 1 }",
    "switch (s) { case 0: case 1: x = 1; break; default: x = 2 }",
    "switch s begin case \"a\": exit end",
    "while (true) { if (done) break; continue; }",
    "exit",
    "return",
    "return x + 1;",
    "var a, b;",
    "var a = 1, b = 2, c;",
    "globalvar score_table, level;",
    "enum Color { red, green = 5, blue, }",
    "x = 1; y := 2; a += 1; b -= 1; c *= 2; d /= 2; e |= 1; f &= 2; g ^= 3",
    "i++; i--; ++i; --i",
    "x=1 y=2",
    "x = 1\n++y",
    "#define scr_a\nreturn 1\n#define scr_b\nexit",
    "n = $1F + $ff + 1.5 + .5 + 10 + 0x1F",
    "s = \"it's\" + 'say \"hi\"' + \"a // b /* c\"",
    "s = \"two\nlines\"",
    "x = -a + +b - !c + ~d",
    "other.x = self.y + global.z + all.visible + noone",
    "obj_player.hp = obj_player.hp - 1",
    "a[i] = b[i, j] + c[| 0] + d[? \"key\"] + e[# 1, 2]; f[@ 3] = 4",
    "a[| 0] += 1",
    "x = (a == b) + (a = b) + (a != b) + (a <> b)",
    "x = a < b && c <= d || e > f ^^ g >= h",
    "x = a * b / c div d mod e % f",
    "x = a << 2 | b >> 1 & c ^ d",
    "x = a ? b : c",
    "x = f(a, (b), c[0], g(h(i)))",
    "f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16)",
    "x = max(1, 2, 3, 4) + min(a, b, c) + mean(1, 2, 3) + choose(1, 2, 3)",
    "external_call(fn); external_call(fn, 1, 2, 3, 4)",
    "draw_rectangle(0, 0, 10, 10, false); draw_circle(x, y, 4, true)",
    "// only a comment",
    "/* a comment\n over lines */",
    "x = 1 // the rest of the line\ny = 2",
    "x = 1 /* inside */ + 2",
    ";;",
    "",
    "\xEF\xBB\xBF#define with_bom\nx = 1",
};

TEST(GmlParser, ValidConstructsGiveNoProblem)
{
    for (const char *text : kValidSnippets)
        EXPECT_EQ(problemsOf(text), "") << text;
}

QString inputFolder()
{
    return QStringLiteral(ZARVANE_GML_INPUT_DIR);
}

// Real scripts as game authors write them must get no problem at all:
// a false alarm is worse than a missed mistake.
TEST(GmlParser, RealisticScriptsGiveNoProblem)
{
    // At least 20 files are required, so a wrong or empty folder fails instead of passing with
    // nothing checked.
    const QStringList names = QDir(inputFolder()).entryList({ u"*.gml"_s }, QDir::Files);
    ASSERT_GE(names.size(), 20);
    for (const QString &name : names) {
        QFile file(QDir(inputFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray text = file.readAll();
        const GmlSyntax syntax(text);
        // More than three statements per file shows the parse read the script, not just an early
        // part of it.
        EXPECT_GT(syntax.statements().size(), 3) << name.toStdString();
        EXPECT_EQ(problemsOf(text), "") << name.toStdString();
    }
}

// The tree as "Kind(child, child)" for the first top-level node.
QString shape(const GmlNode &node)
{
    // Indexed by int(node.kind()), so the order must match the GmlNodeKind enumerators; a new kind
    // needs its name inserted at the same position.
    static const char *const names[] = { "Define", "Block", "If", "While", "DoUntil", "For",
        "Repeat", "With", "Switch", "Case", "Default", "Break", "Continue", "Exit", "Return", "Var",
        "GlobalVar", "Declarator", "Enum", "EnumMember", "Assign", "Statement", "Empty", "Skipped",
        "Number", "String", "Name", "Member", "Index", "Call", "Unary", "Postfix", "Binary",
        "Conditional", "Paren", "Missing" };
    QString out = QString::fromLatin1(names[int(node.kind())]);
    // Name and Number nodes get their source text. Binary and Unary get only a space, so operators
    // do not appear in the shape.
    if (node.kind() == GmlNodeKind::Name || node.kind() == GmlNodeKind::Number
        || node.kind() == GmlNodeKind::Binary || node.kind() == GmlNodeKind::Unary)
        out += u' '
            + QString::fromUtf8(
                node.kind() == GmlNodeKind::Binary || node.kind() == GmlNodeKind::Unary
                    ? QByteArray()
                    : node.text().toByteArray());
    const QList<GmlNode> children = node.children();
    if (!children.isEmpty()) {
        QStringList inner;
        for (const GmlNode &child : children)
            inner << shape(child);
        out += u'(' + inner.join(u", "_s) + u')';
    }
    // Drops the space left after "Binary" or "Unary" before their children, and trimmed() drops it
    // when they have none.
    return out.replace(u" ("_s, u"("_s).trimmed();
}

QString shapeOf(const QByteArray &text)
{
    const GmlSyntax syntax(text);
    QStringList roots;
    for (const GmlNode &node : syntax.topLevelNodes())
        roots << shape(node);
    // Several top-level nodes are joined with " | ", as in "Define(Name s) | Exit".
    return roots.join(u" | "_s);
}

TEST(GmlParser, TreeFollowsPrecedenceAndStatementForms)
{
    struct Case {
        const char *text;
        const char *shape;
    };
    // Each expected shape fixes both precedence and nesting. In "x = a + b * c" the product is the
    // inner Binary.
    const Case cases[] = {
        { "x = a + b * c", "Assign(Name x, Binary(Name a, Binary(Name b, Name c)))" },
        // "=" inside an expression compares; bitwise binds tighter than it.
        { "x = a = b | c", "Assign(Name x, Binary(Name a, Binary(Name b, Name c)))" },
        { "x = -a.b[1]", "Assign(Name x, Unary(Index(Member(Name a, Name b), Number 1)))" },
        { "if a x = 1 else y = 2",
            "If(Name a, Assign(Name x, Number 1), Assign(Name y, Number 2))" },
        { "x=1 y=2", "Assign(Name x, Number 1) | Assign(Name y, Number 2)" },
        { "i++", "Statement(Postfix(Name i))" },
        { "var a = 1, b", "Var(Declarator(Name a, Number 1), Declarator(Name b))" },
        { "#define s\nexit", "Define(Name s) | Exit" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(shapeOf(c.text).toStdString(), c.shape) << c.text;
}

TEST(GmlParser, NodesKnowTheirBytes)
{
    // The line comment after "x = 1;", the 'é' (two bytes) and the final newline test where spans
    // start and end.
    const QByteArray text = "x = 1; // note\nif (a) {\n  y = \"é\";\n}\n";
    const GmlSyntax syntax(text);
    const QList<GmlNode> roots = syntax.topLevelNodes();
    ASSERT_EQ(roots.size(), 2);
    // A node's text ends at its last token: the comment after the ';' is not part of the
    // statement.
    EXPECT_EQ(roots[0].text(), "x = 1;");
    EXPECT_EQ(roots[1].text(), "if (a) {\n  y = \"é\";\n}");
    // The If's children are the condition, then the block; the block's first child is the
    // assignment.
    const GmlNode assignment = roots[1].children()[1].children()[0];
    EXPECT_EQ(assignment.text(), "y = \"é\";");
    EXPECT_EQ(assignment.children()[1].text(), "\"é\"");
}

// Text before the first "#define" forms an unnamed script, and an indented "#define" still starts
// one. A "#define" inside a string does not, so there are three scripts.
TEST(GmlParser, ScriptsAreSplitAtDefineLines)
{
    const QByteArray text = "x = 1\n#define first\ny = 2\nz = 3\n  #define second\nexit\n"
                            "s = \"#define not_a_script\"";
    const GmlSyntax syntax(text);
    const QList<GmlScript> scripts = syntax.scripts();
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_EQ(scripts[0].name, "");
    EXPECT_EQ(scripts[0].statements.size(), 1);
    EXPECT_EQ(scripts[1].name, "first");
    EXPECT_EQ(scripts[1].statements.size(), 3);
    EXPECT_EQ(scripts[2].name, "second");
    // The last script runs to the end of the text, and each earlier one ends where the next
    // begins.
    EXPECT_EQ(scripts[2].end, text.size());
    EXPECT_EQ(scripts[1].end, scripts[2].start);
    // A "#define" inside a line is no script, and a block left open ends
    // where the next script begins.
    EXPECT_EQ(problemsOf("x = 1 #define s"), "1:7: error: unexpected character '#'\n");
    // The open '{' is cut off by the "#define" line and reported at its own place, 1:1.
    EXPECT_EQ(problemsOf("{\n#define s\nx = 1"), "1:1: error: '{' is never closed\n");
}

} // namespace
