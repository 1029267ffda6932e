/*
 * Shorthand builders that return filled MenuItem and ControlSpec values for the descriptors'
 * control tables. The richer builders start from edit() or choice() and then change the kind or
 * the menu fields, so every spec they return keeps the plain edit's defaults in any field they
 * leave alone.
 */
#pragma once

#include "actions/core/descriptor.h"

#include <initializer_list>

namespace zarvane {

// Short constructors for the descriptors' control tables.

inline MenuItem item(const QString &name, const QString &caption)
{
    // With no separate text to write, the item writes its own caption into the field, and -1 means
    // it stores no number.
    return MenuItem { name, caption, caption, -1 };
}

inline MenuItem item(const QString &name, const QString &caption, const QString &writes)
{
    return MenuItem { name, caption, writes, -1 };
}

inline ControlSpec edit(const QString &name, const QString &label, const QString &defaultText = {})
{
    ControlSpec spec;
    spec.name = name;
    spec.kind = ControlKind::Edit;
    spec.label = label;
    spec.defaultText = defaultText;
    return spec;
}

// A read-only field that only its pop-up menu changes.
inline ControlSpec choice(const QString &name, const QString &label, const QString &defaultText,
    const QString &button, const QString &menuName, std::initializer_list<MenuItem> items)
{
    ControlSpec spec = edit(name, label, defaultText);
    spec.kind = ControlKind::ChoiceEdit;
    spec.buttonName = button;
    spec.menuName = menuName;
    spec.menu = items;
    return spec;
}

// An edit that accepts typing and also offers a pop-up menu.
inline ControlSpec typedChoice(const QString &name, const QString &label,
    const QString &defaultText, const QString &button, const QString &menuName,
    std::initializer_list<MenuItem> items)
{
    // Keeps the button, menu and default text that choice() sets, but turns the kind back to Edit
    // so that the field also accepts typing.
    ControlSpec spec = choice(name, label, defaultText, button, menuName, items);
    spec.kind = ControlKind::Edit;
    return spec;
}

inline ControlSpec check(const QString &name, const QString &caption)
{
    ControlSpec spec;
    spec.name = name;
    spec.kind = ControlKind::CheckBox;
    spec.label = caption;
    return spec;
}

// Only the object name can change; the caption stays "Relative" whatever name is given.
inline ControlSpec relativeBox(const QString &name = QStringLiteral("Relative"))
{
    return check(name, QStringLiteral("Relative"));
}

// Every NOT box gets the object name "_not" and the caption "NOT", whichever dialog uses it.
inline ControlSpec notBox()
{
    return check(QStringLiteral("_not"), QStringLiteral("NOT"));
}

inline ControlSpec colorEdit(
    const QString &name, const QString &label, Rgb initial, const QString &button)
{
    ControlSpec spec = edit(name, label);
    spec.kind = ControlKind::ColorEdit;
    spec.defaultColor = initial;
    spec.buttonName = button;
    return spec;
}

// Takes the spec by value and returns the changed copy, so it can wrap the result of any other
// builder here.
inline ControlSpec withFont(ControlSpec spec, EditFont font)
{
    spec.font = font;
    return spec;
}

} // namespace zarvane
