#pragma once

#include <QByteArrayView>
#include <QString>

namespace zarvane {

// The argument counts a built-in function of the host accepts: a set of
// counts from 0 to 31, or any number.
struct GmlArity {
    quint32 counts = 0; // bit n: n arguments
    bool anyCount = false;

    bool accepts(int count) const
    {
        return anyCount || (count >= 0 && count < 32 && (counts >> count) & 1);
    }
};

// The arity of a built-in function of the completion catalogue (exact,
// case-sensitive name), or nullptr for any other name: scripts, and the
// functions the catalogue does not list, are the game's business.
const GmlArity *builtinArity(QByteArrayView name);

// "1 argument", "no arguments", "6 or 8 arguments".
QString describeArity(const GmlArity &arity);

} // namespace zarvane
