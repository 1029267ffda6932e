#pragma once

#include "common/fontchoice.h"

#include <optional>

class QWidget;

namespace zarvane {

// What action dialogs need from the main window: its one colour dialog and
// one font dialog, which all actions share so that a choice made in one is
// offered in the others.
class ActionHost {
public:
    virtual ~ActionHost() = default;

    // nullopt when the user cancels.
    virtual std::optional<Rgb> chooseColor(QWidget *parent) = 0;
    virtual std::optional<FontSpec> chooseFont(QWidget *parent) = 0;
};

} // namespace zarvane
