#pragma once

#include "layout.h"

#include <QFont>
#include <QString>

// The window's heavy face: "Arial Black" where the system has it, otherwise the Lato Black built
// into the program. Qt does not substitute one for the other by itself, so every heavy font names
// both families in order.

namespace vantor {

// The family name of the built-in heavy face, registered with the font database on first use.
QString builtInHeavyFamily();

// The font a control of the given role uses; Default is the application's own.
QFont fontFor(FontRole role);

// The font at its own size, or smaller where that is what it takes for the text to fit the width.
QFont fitted(QFont font, const QString& text, int width);

// Pixel size and italics of each heavy role, as the layout gives them.
int pixelSizeOf(FontRole role);
bool isItalic(FontRole role);

} // namespace vantor
