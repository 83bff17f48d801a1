// Prints where, inside the assets folder, the picture the test expects to see lies:
// "face N" for the face of card N, "addcard" for the add card; at 1x, or at the scale (1 or 2)
// given last.

#include "picture_names.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The scale asked for by the argument at index, 1 if there is none, 0 if it is not one we have.
int scaleAt(int argc, char* argv[], int index)
{
    if (argc == index)
        return 1;
    if (argc == index + 1 && (std::strcmp(argv[index], "1") == 0 || std::strcmp(argv[index], "2") == 0))
        return argv[index][0] - '0';
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QString file;
    if (argc >= 3 && std::strcmp(argv[1], "face") == 0 && scaleAt(argc, argv, 3) != 0)
        file = vantor::pictures::faceFile(std::stoi(argv[2]), scaleAt(argc, argv, 3));
    else if (argc >= 2 && std::strcmp(argv[1], "addcard") == 0 && scaleAt(argc, argv, 2) != 0)
        file = vantor::pictures::addCardFile(scaleAt(argc, argv, 2));
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: %s face N [SCALE] | addcard [SCALE]\n", argv[0]);
        return 2;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}
