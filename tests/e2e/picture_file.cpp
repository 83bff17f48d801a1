// Prints where, inside the assets folder, the picture the test expects to see lies:
// "face N" for the face of card N, "addcard" for the add card (both at 1x).

#include "picture_names.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char* argv[])
{
    QString file;
    if (argc == 3 && std::strcmp(argv[1], "face") == 0)
        file = vantor::pictures::faceFile(std::stoi(argv[2]), 1);
    else if (argc == 2 && std::strcmp(argv[1], "addcard") == 0)
        file = vantor::pictures::addCardFile(1);
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: %s face N | addcard\n", argv[0]);
        return 2;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}
