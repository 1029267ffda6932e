// Scanner throughput over a generated GML corpus, next to two references
// over the same bytes in the same run: a plain byte-counting loop, and
// QScintilla's own C++ lexer styling the same text in an editor.

#include "gmlbench.h"

#include "highlighter/core/scanner.h"
#include "highlighter/gui/gmllexer.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <array>

namespace {

using namespace zarvane;

constexpr int kCorpusLines = 100000;

const QByteArray &corpus()
{
    static const QByteArray text = bench::gmlCorpus(kCorpusLines);
    return text;
}

// The corpus with every LF replaced by the zero that ends a scanner line, so
// that the scanner works in place, as it does on an editor's line.
const QByteArray &zeroTerminatedLines()
{
    static const QByteArray lines = [] {
        QByteArray b = corpus();
        b.replace('\n', '\0');
        return b;
    }();
    return lines;
}

void BM_Scanner(benchmark::State &state)
{
    const QByteArray &lines = zeroTerminatedLines();
    TSynGMLSyn scanner;
    for (auto _ : state) {
        scanner.ClearRange();
        qsizetype tokens = 0;
        for (const char *p = lines.constData(), *end = p + lines.size(); p < end;) {
            scanner.StartLine(p, 0);
            for (; !scanner.AtLineEnd(); scanner.NextToken())
                ++tokens;
            p += scanner.TokenStart() + 1;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_Scanner)->Unit(benchmark::kMillisecond);

// Counts how often each byte value occurs: one table update per byte, the
// least a table-driven scanner does.
void BM_ByteHistogram(benchmark::State &state)
{
    const QByteArray &lines = zeroTerminatedLines();
    for (auto _ : state) {
        std::array<qsizetype, 256> counts {};
        for (char c : lines)
            ++counts[uchar(c)];
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_ByteHistogram)->Unit(benchmark::kMillisecond);

// Counts the line ends: a loop the compiler vectorises, the upper bound of
// any byte-at-a-time pass.
void BM_ByteCountLineEnds(benchmark::State &state)
{
    const QByteArray &lines = zeroTerminatedLines();
    for (auto _ : state) {
        qsizetype ends = 0;
        for (char c : lines)
            ends += c == '\0';
        benchmark::DoNotOptimize(ends);
    }
    state.SetBytesProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_ByteCountLineEnds)->Unit(benchmark::kMillisecond);

// Styling the whole document in an editor, as the editor does when a file
// is opened and shown all at once: with QScintilla's C++ lexer and with ours.
void styleWholeDocument(benchmark::State &state, QsciLexer *lexer)
{
    QsciScintilla editor;
    editor.setUtf8(true);
    if (lexer)
        editor.setLexer(lexer);
    else
        installGmlHighlighter(editor);
    editor.SendScintilla(
        QsciScintillaBase::SCI_ADDTEXT, (unsigned long)corpus().size(), corpus().constData());
    for (auto _ : state)
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    state.SetBytesProcessed(state.iterations() * corpus().size());
}

void BM_EditorStylingQsciLexerCPP(benchmark::State &state)
{
    QsciLexerCPP lexer;
    styleWholeDocument(state, &lexer);
}
BENCHMARK(BM_EditorStylingQsciLexerCPP)->Unit(benchmark::kMillisecond);

void BM_EditorStylingGmlLexer(benchmark::State &state)
{
    styleWholeDocument(state, nullptr);
}
BENCHMARK(BM_EditorStylingGmlLexer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
