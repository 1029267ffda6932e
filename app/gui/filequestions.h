#pragma once

#include "app/gui/filecommands.h"

class QWidget;

namespace zarvane {

// The program's own answers: the open, save and export file dialogs (each
// kept, so it opens on the name last chosen in it), the unsaved-changes
// question and the error box.
FileQuestions dialogQuestions(QWidget &parent);

} // namespace zarvane
