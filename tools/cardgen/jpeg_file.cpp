/*
 * Compresses a picture to JPEG with libjpeg into a memory buffer. It converts to packed 24-bit RGB
 * so each scan line can be handed to libjpeg as is. It then sets the defaults, the quality and 1×1
 * sampling on every component so colour keeps full resolution. Finally it writes the rows one at a
 * time and copies the buffer out before freeing it.
 */
#include "jpeg_file.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace vantor::cardgen {

QByteArray encodeJpeg(const QImage& source, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_CreateCompress(&info, JPEG_LIB_VERSION, sizeof(info));

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set first. They also overwrite the
    // sampling factors, so those are changed only afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    // Integer arithmetic throughout, so every machine writes the same bytes.
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    // jpeg_mem_dest allocated the buffer with malloc, so it is released with free once the bytes
    // are copied.
    std::free(buffer);
    return bytes;
}

} // namespace vantor::cardgen
