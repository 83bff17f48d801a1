/*
 * Spells every asset path by formatting card numbers, scales and icon sizes into fixed patterns;
 * resourceFiles builds on faceFile and addCardFile to list exactly the files the resource list
 * names.
 */
#include "picture_names.h"

#include "cards.h"

namespace vantor::pictures {

namespace {

QString scaled(const QString& stem, int scale)
{
    return scale == 1 ? stem + QStringLiteral(".jpg") : QStringLiteral("%1@%2x.jpg").arg(stem).arg(scale);
}

} // namespace

QString faceFile(int card, int scale)
{
    // The card number is padded to two digits with zeros, so card 7 becomes "cards/07".
    return scaled(QStringLiteral("cards/%1").arg(card, 2, 10, QLatin1Char('0')), scale);
}

QString addCardFile(int scale)
{
    return scaled(QStringLiteral("addcard"), scale);
}

QString icoFile()
{
    return QStringLiteral("icon/vantor.ico");
}

QString iconThemeFile(int size)
{
    return QStringLiteral("icon/hicolor/%1x%1/apps/vantor-solitaire.png").arg(size);
}

QString resourceListFile()
{
    return QStringLiteral("assets.qrc");
}

QStringList resourceFiles()
{
    QStringList files;
    // The 52 faces come first, in card order, and the add card last.
    for (int card = 0; card < kCards; ++card)
        files << faceFile(card, kResourceScale);
    files << addCardFile(kResourceScale);
    return files;
}

QString resourcePath(const QString& file)
{
    // The ":/" prefix makes Qt look the file up among the resources compiled into the program, not
    // on disk.
    return QStringLiteral(":/") + file;
}

} // namespace vantor::pictures
