#pragma once

#include <QByteArray>
#include <QImage>

#include <QString>

#include <span>
#include <vector>

// The file formats the generator writes, byte for byte under its own control.

namespace vantor::cardart {

// A baseline JPEG without chroma subsampling, so that small red marks keep sharp edges.
QByteArray encodeJpeg(const QImage& image, int quality);

// A Windows icon file of 4-bit images with a 16-colour palette and a transparency mask. Every
// pixel of every image must be fully transparent or one colour of the palette.
QByteArray encodeIcon(std::span<const QImage> images, std::span<const QRgb, 16> palette);

// One file of the assets folder: its name there (as in picture_names.h) and its bytes.
struct PictureFile {
    QString name;
    QByteArray bytes;
};

// Every file the generator writes: the faces and the add card at each scale, the icon, and last
// the resource list "pictures.qrc" that names all the others.
std::vector<PictureFile> pictureFiles();

} // namespace vantor::cardart
