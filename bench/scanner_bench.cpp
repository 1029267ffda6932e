// The highlighter's speed, each figure against its anchor in the same run:
//
// - the scanner alone over the big script's lines, token by token and as
//   the editor runs it (whole lines turned into style bytes), against a loop
//   that only counts line ends (the least any pass over the bytes does);
// - the first styling of the whole big script in an editor set up as
//   Zarvane's, against the same editor styled by QScintilla's C++ lexer.

#include "gmlbench.h"

#include "editor/gui/editorsettings.h"
#include "highlighter/core/scanner.h"
#include "highlighter/gui/gmllexer.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <memory>

namespace {

using namespace zarvane;
using Sci = QsciScintillaBase;

// The big script with every line break replaced by the zero that ends a
// scanner line, so that the scanner works in place, as on an editor's line.
const QByteArray &zeroTerminatedLines()
{
    static const QByteArray lines = [] {
        QByteArray b = bench::bigScript();
        b.replace('\n', '\0');
        return b;
    }();
    return lines;
}

qsizetype scanAll(TSynGMLSyn &scanner, const QByteArray &lines)
{
    scanner.ClearRange();
    qsizetype tokens = 0;
    for (const char *p = lines.constData(), *end = p + lines.size(); p < end;) {
        scanner.StartLine(p, 0);
        for (; !scanner.AtLineEnd(); scanner.NextToken())
            ++tokens;
        p += scanner.TokenStart() + 1;
    }
    return tokens;
}

qsizetype countLineEnds(const QByteArray &lines)
{
    qsizetype ends = 0;
    for (char c : lines)
        ends += c == '\0';
    return ends;
}

// Whole lines at once, as the editor's highlighter styles them: each line's
// styles written to one buffer, with the room the scanner needs around it.
qsizetype scanLines(TSynGMLSyn &scanner, const QByteArray &lines)
{
    // Made on the first call, which the timings leave out.
    static QByteArray styles(scan::kStyleRoom + lines.size() + scan::kStyleRoom, '\0');
    const scan::StyleOfKind &styleOfKind = GmlLexer::styleOfKinds();
    char *to = styles.data() + scan::kStyleRoom;
    scanner.ClearRange();
    qsizetype lineCount = 0;
    if (lines.isEmpty())
        return 0;
    // The lines in one call, each starting right after the last one's zero.
    scanner.StyleLines(lines.constData(), 0, to, styleOfKind, [&](qsizetype end, int) {
        ++lineCount;
        return end + 1 < lines.size() ? end + 1 : qsizetype(-1);
    });
    return lineCount + to[lines.size() / 2];
}

// One way of scanning every line against the byte loop, in CPU time.
void scanAgainstByteLoop(
    benchmark::State &state, qsizetype (*scan)(TSynGMLSyn &, const QByteArray &))
{
    const QByteArray &lines = zeroTerminatedLines();
    TSynGMLSyn scanner;
    bench::Paired paired(state, bench::Clock::Cpu);
    paired.setBytes(lines.size());
    benchmark::DoNotOptimize(scan(scanner, lines));
    for (auto _ : state) {
        paired.run([&] { benchmark::DoNotOptimize(scan(scanner, lines)); },
            [&] { benchmark::DoNotOptimize(countLineEnds(lines)); });
    }
}

void BM_ScannerAgainstByteLoop(benchmark::State &state)
{
    scanAgainstByteLoop(state, scanAll);
}
BENCHMARK(BM_ScannerAgainstByteLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LineScanAgainstByteLoop(benchmark::State &state)
{
    scanAgainstByteLoop(state, scanLines);
}
BENCHMARK(BM_LineScanAgainstByteLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh editor holding the big script, its text not yet styled.
std::unique_ptr<QsciScintilla> editorWith(bool gml, QsciLexer *&lexer)
{
    auto editor = std::make_unique<QsciScintilla>();
    editor->setUtf8(true);
    if (gml) {
        configureEditor(*editor);
        installGmlHighlighter(*editor);
    } else {
        lexer = new QsciLexerCPP(editor.get());
        editor->setLexer(lexer);
    }
    editor->SendScintilla(Sci::SCI_SETTEXT, 0UL, bench::bigScript().constData());
    return editor;
}

// Styling every line of a freshly loaded script, as when the user jumps to
// its end right after opening it. CPU time of this thread.
void BM_FirstStyling(benchmark::State &state)
{
    std::unique_ptr<QsciScintilla> editor;
    QsciLexer *lexer = nullptr;
    bench::Paired paired(state, bench::Clock::Cpu);
    paired.setBytes(bench::bigScript().size());
    const auto styleAll = [&] { editor->SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L); };
    for (auto _ : state) {
        paired.run(styleAll, styleAll, [&](bool ours) {
            editor.reset();
            editor = editorWith(ours, lexer);
        });
    }
    const long end = editor->SendScintilla(Sci::SCI_GETENDSTYLED);
    if (end != editor->SendScintilla(Sci::SCI_GETLENGTH))
        state.SkipWithError("the script was not styled to its end");
}
BENCHMARK(BM_FirstStyling)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
