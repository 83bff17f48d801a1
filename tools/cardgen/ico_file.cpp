/*
 * Encodes 16-colour icons into one icon file. splitImage turns each picture into a 4-bit colour
 * bitmap of palette indexes and a 1-bit transparency mask. Both are stored bottom row first, with
 * rows padded to 32-bit words. It fails on any pixel that is neither fully transparent nor an
 * opaque palette colour. encodeIco splits every image before writing anything, so one bad image
 * yields no file. It then writes the directory with precomputed offsets, and for each image the
 * header, palette, colour bitmap and mask in that order.
 */
#include "ico_file.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vantor::cardgen {

namespace {

constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kPaletteSize = 16 * 4;
constexpr quint32 kDirectorySize = 6;
constexpr quint32 kEntrySize = 16;

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    // For width 16, the colour row is (64 + 31) / 32 × 4 = 8 bytes and the mask row is (16 + 31) /
    // 32 × 4 = 4 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

struct Bitmaps {
    QByteArray colour; // 4 bits a pixel, bottom row first
    QByteArray mask;   // 1 bit a pixel, set where transparent, bottom row first
};

std::optional<Bitmaps> splitImage(const QImage& source, const std::array<QRgb, 16>& palette)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int colourRow = rowBytes(image.width(), 4);
    const int maskRow = rowBytes(image.width(), 1);
    // Both bitmaps start zeroed, so a transparent pixel keeps colour index 0 and an opaque one
    // keeps its mask bit clear.
    Bitmaps bitmaps{QByteArray(colourRow * image.height(), '\0'), QByteArray(maskRow * image.height(), '\0')};

    for (int y = 0; y < image.height(); ++y) {
        // Source row y lands in stored row height - 1 - y.
        const int row = image.height() - 1 - y;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                // Pixel x's mask bit sits in byte x / 8, with the leftmost pixel in the most
                // significant bit.
                bitmaps.mask[row * maskRow + x / 8] = static_cast<char>(bitmaps.mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const auto* found = std::find(palette.begin(), palette.end(), pixel);
            // A partly transparent pixel or a colour missing from the palette makes the whole
            // encode fail.
            if (qAlpha(pixel) != 255 || found == palette.end())
                return std::nullopt;
            const int index = static_cast<int>(found - palette.begin());
            // Even pixels go in the high nibble and odd ones in the low. For example, x = 3 lands
            // in byte 1, low nibble.
            const int shift = x % 2 == 0 ? 4 : 0;
            char& byte = bitmaps.colour[row * colourRow + x / 2];
            byte = static_cast<char>(byte | (index << shift));
        }
    }
    return bitmaps;
}

} // namespace

std::optional<QByteArray> encodeIco(std::span<const QImage> images, const std::array<QRgb, 16>& palette)
{
    std::vector<Bitmaps> bitmaps;
    for (const QImage& image : images) {
        // The directory stores width and height in one byte each, so 256 is the most it can hold.
        if (image.width() > 256 || image.height() > 256 || image.isNull())
            return std::nullopt;
        std::optional<Bitmaps> split = splitImage(image, palette);
        if (!split)
            return std::nullopt;
        bitmaps.push_back(*std::move(split));
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    const auto count = static_cast<quint16>(images.size());
    out << quint16(0) << quint16(1) << count;

    // The first image's data follows the 6-byte header and one 16-byte entry per image; for two
    // images it starts at 38.
    quint32 offset = kDirectorySize + kEntrySize * count;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto size = static_cast<quint32>(kInfoHeaderSize + kPaletteSize + bitmaps[i].colour.size() + bitmaps[i].mask.size());
        // A width or height of 256 is written as 0.
        out << static_cast<quint8>(images[i].width() % 256) << static_cast<quint8>(images[i].height() % 256)
            << quint8(16) << quint8(0) << quint16(1) << quint16(4) << size << offset;
        // Each image's data starts where the previous one's ends, in the same order as the second
        // loop writes them.
        offset += size;
    }

    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        // The height counts the colour bitmap and the mask together.
        out << kInfoHeaderSize << qint32(image.width()) << qint32(image.height() * 2) << quint16(1) << quint16(4)
            << quint32(0) << static_cast<quint32>(bitmaps[i].colour.size() + bitmaps[i].mask.size()) << qint32(0)
            << qint32(0) << quint32(16) << quint32(0);
        // Each palette entry is stored as blue, green, red and a zero byte.
        for (const QRgb colour : palette)
            out << static_cast<quint8>(qBlue(colour)) << static_cast<quint8>(qGreen(colour))
                << static_cast<quint8>(qRed(colour)) << quint8(0);
        // The colour bitmap and then the mask, whose sizes are the ones already summed into the
        // directory entry.
        out.writeRawData(bitmaps[i].colour.constData(), static_cast<int>(bitmaps[i].colour.size()));
        out.writeRawData(bitmaps[i].mask.constData(), static_cast<int>(bitmaps[i].mask.size()));
    }
    return file;
}

} // namespace vantor::cardgen
