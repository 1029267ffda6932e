#include "completion/gui/completion.h"

namespace zarvane {

void installCompletion(QsciScintilla &)
{
}

}  // namespace zarvane
