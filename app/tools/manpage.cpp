#include "app/core/startoptions.h"

#include <QFile>

#include <cstdio>

// Writes the manual page zarvane.1 to the path it is given; the build
// installs what it writes.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarvane_manpage OUTPUT\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray page = zarvane::manPage().toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.flush()) {
        std::fprintf(stderr, "zarvane_manpage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
