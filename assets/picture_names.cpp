/*
 * Spells the pictures' file names and resource paths as strings, without touching any file.
 */
#include "picture_names.h"

namespace vantor::pictures {

namespace {

QString scaled(const QString& stem, int scale)
{
    // Scale 1 appends ".jpg"; any other scale N appends "@Nx.jpg".
    return scale == 1 ? stem + QStringLiteral(".jpg") : QStringLiteral("%1@%2x.jpg").arg(stem).arg(scale);
}

} // namespace

QString faceFile(int card, int scale)
{
    return scaled(QStringLiteral("faces/card%1").arg(card, 2, 10, QLatin1Char('0')), scale);
}

QString addCardFile(int scale)
{
    return scaled(QStringLiteral("addcard"), scale);
}

QString iconFile()
{
    return QStringLiteral("vantor.ico");
}

QString resourcePath(const QString& file)
{
    return QStringLiteral(":/vantor/") + file;
}

} // namespace vantor::pictures
