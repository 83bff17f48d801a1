// vantor-decode-pictures: decodes the 1x pictures that every start shows (the 52 faces, then the
// add card) and writes their pixels as a C++ source file, so that the game shows them straight
// from its own read-only data instead of decoding 53 JPEGs, and a private copy of each, at start.
//
// Usage: vantor-decode-pictures ASSETS-FOLDER OUTPUT.cpp

#include "picture_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kCards = 52;
constexpr int kWidth = 60;
constexpr int kHeight = 92;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vantor-decode-pictures ASSETS-FOLDER OUTPUT.cpp\n");
        return 2;
    }
    QStringList files;
    for (int card = 0; card < kCards; ++card)
        files << vantor::pictures::faceFile(card, 1);
    files << vantor::pictures::addCardFile(1);

    QByteArray out;
    out += "// Written by vantor-decode-pictures at build time from the 1x JPEGs.\n"
           "#include \"decoded_pictures.h\"\n\n"
           "namespace vantor::pictures {\n\n"
           "extern const std::uint32_t kDecodedPictures[kDecodedPictureCount * kDecodedPixels] = {\n";
    for (const QString& file : files) {
        QImageReader reader(args.at(1) + QLatin1Char('/') + file);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        if (image.size() != QSize(kWidth, kHeight)) {
            std::fprintf(stderr, "vantor-decode-pictures: %s: %s\n", qPrintable(file),
                         image.isNull() ? qPrintable(reader.errorString()) : "not 60 x 92");
            return 1;
        }
        out += "// " + file.toUtf8() + "\n";
        for (int y = 0; y < kHeight; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < kWidth; ++x)
                out += QByteArray::number(line[x], 16).prepend("0x") + (x % 12 == 11 ? ",\n" : ",");
        }
    }
    out += "};\n\n} // namespace vantor::pictures\n";

    QFile target(args.at(2));
    if (!target.open(QIODevice::WriteOnly) || target.write(out) != out.size()) {
        std::fprintf(stderr, "vantor-decode-pictures: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
