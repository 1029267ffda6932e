// Writes the benchmark script: `gmlcorpus [--seed N] [--lines N] [--bytes N]
// FILE` (FILE "-" for standard output). The defaults give the 20 MB script
// of about 200,000 lines that the benchmarks read.

#include "bench/gmlcorpus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a generated GML script."));
    parser.addHelpOption();
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("At most N lines."),
        QStringLiteral("N"), QStringLiteral("200000"));
    const QCommandLineOption bytes(QStringLiteral("bytes"), QStringLiteral("At most N bytes."),
        QStringLiteral("N"), QStringLiteral("20000000"));
    parser.addOptions({ seed, lines, bytes });
    parser.addPositionalArgument(
        QStringLiteral("FILE"), QStringLiteral("Where to write, - for standard output."));
    // Handles --help and rejects unknown options, exiting inside process.
    parser.process(app);
    // showHelp prints the usage and exits with code 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    zarvane::GmlCorpusOptions options;
    // Non-numeric values convert to zero rather than failing. A line limit of zero gives an empty
    // script.
    options.seed = parser.value(seed).toUInt();
    options.maxLines = parser.value(lines).toLongLong();
    options.maxBytes = parser.value(bytes).toLongLong();
    const QByteArray text = zarvane::gmlCorpus(options);

    const QString path = parser.positionalArguments().first();
    QFile out;
    // "-" opens standard output through QFile's FILE overload. Any other path is named first, by
    // the comma operator, and then opened.
    const bool opened = path == u"-" ? out.open(stdout, QIODevice::WriteOnly)
                                     : (out.setFileName(path), out.open(QIODevice::WriteOnly));
    // A failed open, a short write or a failed flush all exit with code 2, the same code as a
    // usage error.
    if (!opened || out.write(text) != text.size() || !out.flush()) {
        std::fprintf(stderr, "gmlcorpus: cannot write %s: %s\n", qPrintable(path),
            qPrintable(out.errorString()));
        return 2;
    }
    return 0;
}
