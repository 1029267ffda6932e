/*
 * Declares the edit-font and FontSpec–QFont conversion helpers.
 */
#pragma once

#include "actions/core/descriptor.h"

#include <QFont>

namespace zarvane {

QFont dialogEditFont(EditFont font);
QFont toQFont(const FontSpec &spec);
FontSpec fromQFont(const QFont &font, Rgb color);

} // namespace zarvane
