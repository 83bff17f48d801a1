#pragma once

#include <QString>
#include <QStringList>

// Where the game's pictures live in assets/: the 52 faces and the add card, each at 1x (60 x 92
// px, the size of a slot) and at 2x for high-density screens, and the icon, as a 16-colour .ico
// and as PNGs for the desktop's icon theme. These functions are the one place the file names are
// spelled: the generator (vantor-cardgen) writes the files and the resource list by them, the
// build decodes the 1x ones and the icon by them, and the game loads the 2x ones by them.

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

// The scale the program reads from its resources when a screen asks for it; the 1x pictures and
// the window icon come decoded with the program (decoded_pictures.h).
inline constexpr int kResourceScale = 2;

// The resource list, and the files it builds into the program: the faces and the add card at
// kResourceScale, and nothing the program does not read at run time.
QString resourceListFile();
QStringList resourceFiles();

// The resource path of a file above: ":/" followed by its path.
QString resourcePath(const QString& file);

} // namespace vantor::pictures
