#pragma once

#include "actions/core/descriptor.h"

#include <QList>

namespace zarvane {

// One function per palette family; each returns its dialogs' descriptors.
QList<ActionDescriptor> codeActions(); // Execute script, variables, comment
QList<ActionDescriptor> moveActions(); // the eight "Move" dialogs
QList<ActionDescriptor> jumpReactActions(); // "Jump" and "React"
QList<ActionDescriptor> objectActions(); // objects, sounds, rooms
QList<ActionDescriptor> timingActions(); // timing, message, game
QList<ActionDescriptor> questionActions(); // questions and repeat
QList<ActionDescriptor> drawingActions(); // images, drawing, settings
QList<ActionDescriptor> scoreActions(); // score and lives
QList<ActionDescriptor> healthActions(); // health, health bar, caption
QList<ActionDescriptor> fontAction(); // the font dialog of "Set the font for drawing text"

} // namespace zarvane
