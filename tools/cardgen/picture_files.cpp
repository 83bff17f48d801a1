/*
 * Builds every generated asset file in memory and returns each with its name. Faces and the add
 * card are drawn by the card art code at each scale and encoded as JPEG through libjpeg. The icon
 * is written byte by byte as a Windows icon file of 4-bit palette bitmaps, using the little-endian
 * helpers for every field. A Qt resource list that names all the other files comes last.
 */
#include "picture_files.h"

#include "card_art.h"
#include "cards.h"
#include "picture_names.h"

#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace vantor::cardart {

QByteArray encodeJpeg(const QImage& image, int quality)
{
    // RGB888 gives three bytes per pixel, matching input_components and JCS_RGB, so each scan line
    // can be handed straight to libjpeg.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    // Only running out of memory can fail here; libjpeg cannot unwind, so stop at once.
    errors.error_exit = [](j_common_ptr failed) {
        failed->err->output_message(failed);
        std::abort();
    };
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer itself, and sets buffer and size only once
    // jpeg_finish_compress has run.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults picks the component layout from in_color_space, so the colour space must
    // be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // A sampling factor of 1 for every component turns off the default chroma subsampling, so
    // colour keeps full resolution.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    // Computes Huffman tables for this image, which gives a smaller file at the cost of an extra
    // pass.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's interface takes a non-const row pointer but only reads the row.
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // The bytes are copied out before the buffer is released with std::free.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

namespace {

// Least significant byte first: putU16(out, 0x1234) appends 0x34, then 0x12.
void putU8(QByteArray& out, unsigned value) { out.append(static_cast<char>(value & 0xFFu)); }

void putU16(QByteArray& out, unsigned value)
{
    putU8(out, value);
    putU8(out, value >> 8);
}

void putU32(QByteArray& out, unsigned value)
{
    putU16(out, value & 0xFFFFu);
    putU16(out, value >> 16);
}

// Bytes of one bitmap row of the given number of bits, padded to whole 32-bit words.
unsigned rowBytes(int width, int bitsPerPixel)
{
    // Width 5 at 4 bits is 20 bits, and (20 + 31) / 32 * 4 = 4 bytes. Width 33 at 1 bit is (33 +
    // 31) / 32 * 4 = 8 bytes.
    return static_cast<unsigned>((width * bitsPerPixel + 31) / 32 * 4);
}

// The header, palette, 4-bit colour rows and 1-bit mask rows of one image, rows bottom first.
QByteArray iconImage(const QImage& source, std::span<const QRgb, 16> palette)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const unsigned colourRow = rowBytes(width, 4);
    const unsigned maskRow = rowBytes(width, 1);

    QByteArray out;
    // A 40-byte bitmap info header: size, width, doubled height, 1 plane, 4 bits, no compression,
    // image bytes, two zero resolutions, 16 colours used, 0 important.
    putU32(out, 40);
    putU32(out, static_cast<unsigned>(width));
    putU32(out, static_cast<unsigned>(height * 2)); // colour rows and mask rows together
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0);
    putU32(out, (colourRow + maskRow) * static_cast<unsigned>(height));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 16);
    putU32(out, 0);
    // Each palette entry is stored as blue, green, red, then a zero byte.
    for (const QRgb colour : palette) {
        putU8(out, static_cast<unsigned>(qBlue(colour)));
        putU8(out, static_cast<unsigned>(qGreen(colour)));
        putU8(out, static_cast<unsigned>(qRed(colour)));
        putU8(out, 0);
    }

    QByteArray colours;
    QByteArray mask;
    // Rows are written bottom first, as the bitmap format stores them.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray colourBits(static_cast<qsizetype>(colourRow), '\0');
        QByteArray maskBits(static_cast<qsizetype>(maskRow), '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            unsigned index = 0;
            // A fully transparent pixel sets its mask bit, most significant bit first, and keeps
            // colour index 0. Any other pixel must be opaque and match a palette entry exactly.
            if (qAlpha(pixel) == 0) {
                maskBits[x / 8] = static_cast<char>(maskBits[x / 8] | (0x80 >> (x % 8)));
            } else {
                const auto found = std::find(palette.begin(), palette.end(), pixel);
                if (qAlpha(pixel) != 255 || found == palette.end())
                    throw std::invalid_argument("icon pixel outside the palette");
                index = static_cast<unsigned>(std::distance(palette.begin(), found));
            }
            // Two pixels share a byte, with the even x in the high nibble. For example, x = 3 with
            // index 5 ORs 5 into the low nibble of byte 1.
            const unsigned shift = x % 2 == 0 ? 4 : 0;
            colourBits[x / 2] = static_cast<char>(static_cast<unsigned char>(colourBits[x / 2]) | (index << shift));
        }
        colours += colourBits;
        mask += maskBits;
    }
    // The header and palette come first, then every colour row, then every mask row.
    return out + colours + mask;
}

} // namespace

QByteArray encodeIcon(std::span<const QImage> images, std::span<const QRgb, 16> palette)
{
    std::vector<QByteArray> bodies;
    for (const QImage& image : images) {
        // The directory stores width and height in one byte each.
        if (image.width() > 255 || image.height() > 255)
            throw std::invalid_argument("icon image too large for a 4-bit icon");
        bodies.push_back(iconImage(image, palette));
    }

    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // an icon, not a cursor
    putU16(out, static_cast<unsigned>(images.size()));
    // The first body starts after the 6-byte header and one 16-byte entry per image. With 3 images
    // that is offset 54.
    auto offset = static_cast<unsigned>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        putU8(out, static_cast<unsigned>(images[i].width()));
        putU8(out, static_cast<unsigned>(images[i].height()));
        // Each entry gives 16 colours, a reserved 0, 1 plane and 4 bits per pixel.
        putU8(out, 16);
        putU8(out, 0);
        putU16(out, 1);
        putU16(out, 4);
        putU32(out, static_cast<unsigned>(bodies[i].size()));
        putU32(out, offset);
        offset += static_cast<unsigned>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out += body;
    return out;
}

namespace {

constexpr int kJpegQuality = 92;

// Names are sorted so the list does not depend on the order the files were made in.
QByteArray resourceList(const std::vector<PictureFile>& files)
{
    QStringList names;
    for (const PictureFile& file : files)
        names << file.name;
    names.sort();
    QByteArray text;
    QTextStream out(&text);
    out << "<!-- Written by vantor-cardgen; regenerate rather than edit. -->\n"
        << "<RCC>\n  <qresource prefix=\"/vantor\">\n";
    for (const QString& name : names)
        out << "    <file>" << name << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    return text;
}

} // namespace

std::vector<PictureFile> pictureFiles()
{
    namespace pictures = vantor::pictures;
    std::vector<PictureFile> files;
    // For each scale, every face in card order is followed by that scale's add card.
    for (const int scale : pictures::kScales) {
        for (int card = 0; card < kCards; ++card)
            files.push_back({pictures::faceFile(card, scale), encodeJpeg(drawFace(card, scale), kJpegQuality)});
        files.push_back({pictures::addCardFile(scale), encodeJpeg(drawAddCard(scale), kJpegQuality)});
    }
    std::vector<QImage> icons;
    for (const int size : pictures::kIconSizes)
        icons.push_back(drawIcon(size));
    files.push_back({pictures::iconFile(), encodeIcon(icons, kIconPalette)});
    // This must be pushed last: resourceList sees only the files already in the vector, so the
    // list never names itself.
    files.push_back({QStringLiteral("pictures.qrc"), resourceList(files)});
    return files;
}

} // namespace vantor::cardart
