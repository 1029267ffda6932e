#pragma once

// Realistic generated GML for benchmarks and tests. The same options give
// the same text on every machine: all randomness comes from the seed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>

namespace zarvane {

struct GmlCorpusOptions {
    quint32 seed = 1;
    qsizetype maxLines = 200000; // the script stops at whichever limit it reaches first
    qsizetype maxBytes = 20'000'000;
    bool blockComments = true; // "/* ... */" over one to six lines
    bool actionTexts = true; // what palette actions write, with varied values
    bool longLines = true; // now and then a line of 1,000 to 4,000 characters
};

// A GML script: statements in nested blocks with keywords, built-in and user
// names, numbers, strings, line and block comments, long lines and, among
// them, the texts of palette actions written by their own generators (each
// on lines of its own, often indented). Lines end with LF.
QByteArray gmlCorpus(const GmlCorpusOptions &options = {});

// One palette action with random values, as `zarvane --action` takes them.
struct RandomAction {
    QString action; // a dialog name, or an icon name for a fixed text
    QStringList assignments; // CONTROL=VALUE, in the order they were applied
    QString text; // what the action writes (lines separated by CR LF)
};

// Picks an action of the palette that writes something and gives each of
// its controls, now and then, a random value of the kind the control takes:
// names, numbers, expressions, texts with blanks, empty texts, menu choices,
// check boxes, direction buttons, colours and fonts. Values never hold a
// tab or a line break.
RandomAction randomAction(std::mt19937 &random);

} // namespace zarvane
