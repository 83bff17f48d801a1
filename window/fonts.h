#pragma once

#include "layout.h"

#include <QFont>
#include <QString>
#include <QWidget>

// The window's heavy face: "Arial Black" where the system has it, otherwise the heavy face built
// into the program.

namespace vantor {

// The family of the built-in heavy face. The fonts are built under this name, so a font can name
// it before they are registered.
inline constexpr char kBuiltInHeavyFamily[] = VANTOR_HEAVY_FAMILY;

// Registers both built-in faces with the font database, once; later calls do nothing. GUI thread
// only.
void registerBuiltInFonts();

// Where the program carries a text face of its own (the browser's build, in which Qt finds no
// face of the system's), makes it the application's font, at the size the platform gave that
// font. Before any control is made. GUI thread only.
void useBuiltInTextFace();

// Registers the built-in faces if that has not been done, and gives the family they were
// registered under: kBuiltInHeavyFamily (also if registering failed).
QString builtInHeavyFamily();

// Settles which family every heavy font names from here on, once the window has been asked to
// show and before its first text is drawn: "Arial Black" where the system has it, otherwise the
// built-in face, which it registers. Reading the system's font list need not hold up the window's
// showing, only its first text. The window's controls made before then are given the settled
// font. GUI thread only.
void settleHeavyFamilyWhenShown(QWidget& window);

// The font a control of the given role uses; Default is the application's own. It reads no font:
// building a window of these fonts costs nothing until their text is measured or drawn. A heavy
// font made before the family is settled names both families in order: that resolves to the same
// face, but only after Qt has listed the system's fallbacks for a family it may not find, which
// costs more than all the rest of the first text.
QFont fontFor(FontRole role);

// The application's font at its own size, or smaller where that is what it takes for the text to
// fit the width.
QFont fittedFont(const QString& text, int width);

// Whether the role is one of the heavy face's.
bool isHeavy(FontRole role);

// Pixel size and italics of each heavy role, as the layout gives them.
int pixelSizeOf(FontRole role);
bool isItalic(FontRole role);

} // namespace vantor
