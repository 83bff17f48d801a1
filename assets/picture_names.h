#pragma once

#include <QString>

// Where the game's pictures live: the 52 faces and the add card, each at 1x (60 x 92 px, the
// size of a slot) and at 2x for high-density screens, and the icon, as a 16-colour .ico and as
// PNGs for the desktop's icon theme. These functions are the one place the file names are
// spelled: the generator (vantor-cardgen) writes the files and the resource list by them, and
// the game loads them by them.

namespace vantor::pictures {

inline constexpr int kScales[] = {1, 2};
inline constexpr int kIcoSizes[] = {32, 16};
inline constexpr int kIconThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Paths inside the assets folder: "cards/07.jpg", "cards/07@2x.jpg", "addcard.jpg",
// "icon/vantor.ico", "icon/hicolor/48x48/apps/vantor-solitaire.png".
QString faceFile(int card, int scale);
QString addCardFile(int scale);
QString icoFile();
QString iconThemeFile(int size);

// The resource list that builds every one of those files into the program.
QString resourceListFile();

// The resource path of a file above: ":/" followed by its path.
QString resourcePath(const QString& file);

} // namespace vantor::pictures
