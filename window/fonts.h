#pragma once

#include "layout.h"

#include <QFont>
#include <QString>

// The window's heavy face: "Arial Black" where the system has it, otherwise the heavy face built
// into the program. Qt does not substitute one for the other by itself, so every heavy font names
// both families in order.

namespace vantor {

// The family of the built-in heavy face. The fonts are built under this name, so a font can name
// it before they are registered.
inline constexpr char kBuiltInHeavyFamily[] = VANTOR_HEAVY_FAMILY;

// Registers both built-in faces with the font database, once; later calls do nothing. GUI thread
// only. It must run before any text in a heavy font is measured or drawn: a heavy font that Qt
// resolves earlier falls back to another face. Registering reads the system's font list, so the
// window calls it as late as that allows, right before its first paint, not while it is built.
void registerBuiltInFonts();

// Registers the built-in faces if that has not been done, and gives the family they were
// registered under: kBuiltInHeavyFamily (also if registering failed).
QString builtInHeavyFamily();

// The font a control of the given role uses; Default is the application's own. It reads no font:
// building a window of these fonts costs nothing until their text is measured or drawn.
QFont fontFor(FontRole role);

// The font at its own size, or smaller where that is what it takes for the text to fit the width.
QFont fitted(QFont font, const QString& text, int width);

// Pixel size and italics of each heavy role, as the layout gives them.
int pixelSizeOf(FontRole role);
bool isItalic(FontRole role);

} // namespace vantor
