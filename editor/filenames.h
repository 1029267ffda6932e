#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zarvane {

// File names are bytes to the system, and need not be valid UTF-8. Qt
// decodes them lossily (every bad byte becomes U+FFFD), so a name given on
// the command line could neither be opened nor saved back. These two keep
// them exactly: valid UTF-8 decodes as usual, and each byte of an invalid
// sequence becomes the lone surrogate U+DC80 + (byte - 0x80), which valid
// UTF-8 never yields, and turns back into that byte when encoded.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(QStringView name);

// The byte that name[i] stands for, or -1 when it is an ordinary character.
int escapedByteAt(QStringView name, qsizetype i);

// The program's arguments (argv[0] included), each decoded as a file name.
QStringList decodeArguments(int argc, const char *const *argv);

} // namespace zarvane
