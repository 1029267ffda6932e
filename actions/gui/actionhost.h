#pragma once

#include "common/fontchoice.h"

#include <QString>
#include <optional>

class QWidget;

namespace zarvane {

// What action dialogs need from the main window: the staging text with
// InsertCode, and the window's one colour dialog and one font dialog, which
// all actions share so that a choice made in one is offered in the others.
class ActionHost {
public:
    virtual ~ActionHost() = default;

    // Sets the staging text and inserts it at the editor's caret.
    virtual void insertGeneratedCode(const QString &stagingText) = 0;

    // nullopt when the user cancels.
    virtual std::optional<Rgb> chooseColor(QWidget *parent) = 0;
    virtual std::optional<FontSpec> chooseFont(QWidget *parent) = 0;
};

} // namespace zarvane
