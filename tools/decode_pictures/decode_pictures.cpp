// vantor-decode-pictures: decodes the pictures that every start shows (the 52 1x faces, then the
// 1x add card, and the window icon's sizes) and writes their pixels as a C++ source file, so that
// the game shows them straight from its own read-only data instead of decoding 53 JPEGs, an icon
// file and a PNG, and keeping a private copy of each, at start.
//
// Usage: vantor-decode-pictures ASSETS-FOLDER OUTPUT.cpp

#include "decoded_pictures.h"
#include "picture_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <cstdio>
#include <iterator>
#include <span>
#include <vector>

namespace {

namespace pictures = vantor::pictures;

struct Picture {
    QString file;
    QImage image;
};

// Every image the file holds, in its order: one for a JPEG or PNG, each size for an icon file.
// Says what is wrong and returns nothing if one cannot be read.
std::vector<Picture> decode(const QString& folder, const QString& file)
{
    std::vector<Picture> images;
    QImageReader reader(folder + QLatin1Char('/') + file);
    do {
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "vantor-decode-pictures: %s: %s\n", qPrintable(file), qPrintable(reader.errorString()));
            return {};
        }
        images.push_back({file, image});
    } while (reader.jumpToNextImage());
    return images;
}

bool hasSize(const Picture& picture, QSize size)
{
    if (picture.image.size() == size)
        return true;
    std::fprintf(stderr, "vantor-decode-pictures: %s: %d x %d, not %d x %d\n", qPrintable(picture.file),
                 picture.image.width(), picture.image.height(), size.width(), size.height());
    return false;
}

// Bytes as a string literal, which a compiler reads far quicker than as many numbers: printable
// characters as they are, the rest as three-digit octal escapes, which a digit after them cannot
// lengthen. A question mark is escaped too, so that no two of them can be read as a trigraph.
void appendString(QByteArray& out, const uchar* bytes, int count)
{
    out += '"';
    for (int i = 0; i < count; ++i) {
        const uchar c = bytes[i];
        if (c >= ' ' && c <= '~' && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            const char escape[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                   static_cast<char>('0' + (c & 7))};
            out.append(escape, std::ssize(escape));
        }
    }
    out += "\"\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vantor-decode-pictures ASSETS-FOLDER OUTPUT.cpp\n");
        return 2;
    }
    const QString& folder = args.at(1);
    QStringList files;
    for (int card = 0; card < pictures::kDecodedAddCard; ++card)
        files << pictures::faceFile(card, 1);
    files << pictures::addCardFile(1);

    QByteArray out;
    out += "// Written by vantor-decode-pictures at build time from the 1x JPEGs and the window icon's files.\n"
           "#include \"decoded_pictures.h\"\n\n"
           "namespace vantor::pictures {\n\n"
           "extern const unsigned char kDecodedPictures[kDecodedPictureCount][kDecodedBytesPerPicture + 1] = {\n";
    for (const QString& file : files) {
        const std::vector<Picture> decoded = decode(folder, file);
        if (decoded.size() != 1 || !hasSize(decoded.front(), QSize(pictures::kDecodedWidth, pictures::kDecodedHeight)))
            return 1;
        const QImage image = decoded.front().image.convertToFormat(QImage::Format_RGB888);
        out += "// " + file.toUtf8() + "\n";
        for (int y = 0; y < pictures::kDecodedHeight; ++y)
            appendString(out, image.constScanLine(y), pictures::kDecodedBytesPerLine);
        out += ",\n";
    }
    out += "};\n\n";

    // The icon file's images as it holds them, then the theme's PNG for each size it lacks.
    std::vector<Picture> icon = decode(folder, pictures::icoFile());
    if (icon.size() != std::size(pictures::kIcoSizes)) {
        std::fprintf(stderr, "vantor-decode-pictures: %s: %zu images, not %zu\n", qPrintable(pictures::icoFile()), icon.size(),
                     std::size(pictures::kIcoSizes));
        return 1;
    }
    for (const int size : std::span(pictures::kDecodedIconSizes).subspan(std::size(pictures::kIcoSizes))) {
        const std::vector<Picture> png = decode(folder, pictures::iconThemeFile(size));
        if (png.size() != 1)
            return 1;
        icon.push_back(png.front());
    }
    out += "extern const std::uint32_t kDecodedIcons[kDecodedIconPixels] = {\n";
    for (std::size_t i = 0; i < icon.size(); ++i) {
        const int size = pictures::kDecodedIconSizes[i];
        if (!hasSize(icon[i], QSize(size, size)))
            return 1;
        const QImage image = icon[i].image.convertToFormat(QImage::Format_ARGB32);
        out += QStringLiteral("// %1, %2 x %2\n").arg(icon[i].file).arg(size).toUtf8();
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out += "0x" + QByteArray::number(line[x], 16) + (x + 1 < size ? "," : ",\n");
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
