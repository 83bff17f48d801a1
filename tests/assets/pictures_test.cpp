// The game's pictures: that the files kept in assets/ are what the generator draws, and that
// what it draws is what the player should see (sizes, black corners, values in suit colour,
// pips counted, framed courts, the add card's lettering, the icon's colours and shadow).

#include "card_art.h"
#include "cards.h"
#include "picture_files.h"
#include "pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

using namespace vantor;

namespace {

// The folder of the committed picture files, fixed at build time by VANTOR_ASSETS_DIR. It is read
// directly from disk, unlike shown(), which reads from the resources built into the program.
const QString kAssetsDir = QStringLiteral(VANTOR_ASSETS_DIR);

// Names are relative to the assets folder and may include a subfolder, such as "faces/…". A file
// that cannot be opened gives an empty array, which the tests treat as missing.
QByteArray committedBytes(const QString& name)
{
    QFile file(QDir(kAssetsDir).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture as the game loads it, from the resources built into the program.
QImage shown(const QString& name)
{
    // Converting to RGB32 drops alpha, so pixel() returns opaque values that the colour tests
    // below can compare directly.
    return QImage(pictures::resourcePath(name)).convertToFormat(QImage::Format_RGB32);
}

// Bytes that do not decode give a null image, whose size then fails the caller's size comparison.
QImage decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// Alpha is ignored. For example, (200,10,10) against (180,40,10) gives max(20,30,0) = 30.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Holds two measures of how far apart two images are: mean is the average absolute channel
// difference, and largest is the largest channelDistance of any single pixel.
struct Difference {
    double mean = 0; // over every channel of every pixel
    int largest = 0;
};

// Only a's size is walked, so b must be at least as large. Callers either compare sizes first or
// copy regions of equal size. For example, one pixel differing by (30,0,0) gives total 30, mean
// 30/3 = 10 and largest 30.
Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            d.largest = std::max(d.largest, channelDistance(p, q));
        }
    }
    d.mean = static_cast<double>(total) / (3.0 * a.width() * a.height());
    return d;
}

// Antialiased edge pixels can fail all of these tests, so counts depend on the thresholds: dark
// means every channel below 90, white means every channel above 225, red means strong red with
// weak green and blue, and near means within 40 on every channel.
bool isDark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 90; }
bool isWhite(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) > 225; }
bool isRed(QRgb p) { return qRed(p) > 140 && qGreen(p) < 100 && qBlue(p) < 100; }
bool isNear(QRgb p, QRgb colour) { return channelDistance(p, colour) < 40; }

// Pixels of the image within a rectangle in logical pixels that pass the test.
int countIn(const QImage& image, int scale, const QRect& logical, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    // The rectangle is in logical pixels and is scaled to device pixels. QRect(1,2,11,22) at scale
    // 2 becomes (2,4) with size 22x44, covering x 2..23 and y 4..47 inclusive.
    const QRect area(logical.topLeft() * scale, logical.size() * scale);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Sizes of the 8-connected groups of pixels inside the area that pass the test.
std::vector<int> groups(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    // The seen flags cover the whole image, so that index() can use image coordinates directly.
    // The area must therefore lie within the image.
    std::vector<char> seen(static_cast<std::size_t>(image.width() * image.height()), 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * image.width() + x); };
    std::vector<int> sizes;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Each matching pixel not yet reached starts a new group, which is then flooded with
            // an explicit stack rather than recursion.
            if (seen[index(x, y)] || !test(image.pixel(x, y)))
                continue;
            int size = 0;
            std::vector<QPoint> stack{{x, y}};
            // A pixel is marked when it is pushed, not when it is popped, so a pixel reachable
            // from several neighbours is pushed and counted only once.
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                // All nine offsets are tried. The centre is already marked and is skipped, and
                // diagonal contact joins pixels into one group.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        // Groups are clipped to the area. A shape crossing its edge counts only
                        // its inner part, and a shape cut in two by the edge counts as two groups.
                        if (area.contains(n) && !seen[index(n.x(), n.y())] && test(image.pixel(n))) {
                            seen[index(n.x(), n.y())] = 1;
                            stack.push_back(n);
                        }
                    }
                }
            }
            sizes.push_back(size);
        }
    }
    return sizes;
}

// Only suits 1 and 3 are expected in red ink; every other suit is expected dark.
bool isRedSuit(int card) { return suitOf(card) == 1 || suitOf(card) == 3; }

// Chooses the pixel test matching the card's suit colour, so a sign is found by its ink alone.
std::function<bool(QRgb)> suitInk(int card)
{
    if (isRedSuit(card))
        return isRed;
    return isDark;
}

// Row names carry card and scale, so each row of a data table is unique and a failure names the
// card.
QString cardRow(int card, int scale)
{
    return QStringLiteral("card %1 (suit %2, number %3) at %4x").arg(card).arg(suitOf(card)).arg(numberOf(card)).arg(scale);
}

// Reads two bytes as little-endian; for example, 0x20 0x00 gives 32. There is no bounds check, so
// callers check the array's size before reading.
unsigned littleU16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

// Each test slot with a _data companion runs once per row that the companion adds, and QFETCH
// reads that row's columns.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void keptFileIsWhatTheGeneratorWrites_data();
    void keptFileIsWhatTheGeneratorWrites();
    void assetsHoldNoOtherPictures();

    void faceIsAWhiteCardOnBlack_data();
    void faceIsAWhiteCardOnBlack();
    void bottomRightCornerIsTheTopLeftTurned_data();
    void bottomRightCornerIsTheTopLeftTurned();
    void middleShowsOneSignPerPip_data();
    void middleShowsOneSignPerPip();
    void courtsShowAFramedFigure_data();
    void courtsShowAFramedFigure();
    void everyFaceIsDifferent();

    void addCardIsLetteredInItsUpperHalf_data();
    void addCardIsLetteredInItsUpperHalf();

    void iconFileHoldsTwoSixteenColourImages();
    void iconIsARedDiamondWithAShadow_data();
    void iconIsARedDiamondWithAShadow();

    void windowGetsLogicalSizedPictures_data();
    void windowGetsLogicalSizedPictures();
};

// Adds one row per file the generator produces, named after the file and carrying the exact bytes
// it would write.
void PicturesTest::keptFileIsWhatTheGeneratorWrites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("drawn");
    for (const auto& [name, bytes] : cardart::pictureFiles())
        QTest::newRow(qPrintable(name)) << name << bytes;
}

void PicturesTest::keptFileIsWhatTheGeneratorWrites()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, drawn);
    // The committed bytes are compared against the generator's bytes in memory.
    const QByteArray kept = committedBytes(name);
    QVERIFY2(!kept.isEmpty(), "missing from assets/: build the target update-pictures");
    // Non-JPEG files (PNG, ICO, QRC) must match byte for byte, while JPEGs are compared after
    // decoding.
    if (!name.endsWith(QLatin1String(".jpg"))) {
        QVERIFY2(kept == drawn, "differs from the generator's: build the target update-pictures");
        return;
    }
    // Another JPEG library may round a few values differently; a change to the drawing moves far more.
    const QImage keptImage = decoded(kept);
    const QImage drawnImage = decoded(drawn);
    QCOMPARE(keptImage.size(), drawnImage.size());
    const Difference d = difference(keptImage, drawnImage);
    // Passes only when the average channel difference is under 0.5 and no channel of any pixel
    // differs by 24 or more.
    QVERIFY2(d.mean < 0.5 && d.largest < 24,
             qPrintable(QStringLiteral("differs from the generator's by %1 on average, %2 at most: build the "
                                       "target update-pictures")
                            .arg(d.mean)
                            .arg(d.largest)));
}

void PicturesTest::assetsHoldNoOtherPictures()
{
    // Names relative to the assets folder, matching the form the scan below builds.
    std::set<QString> written;
    for (const auto& file : cardart::pictureFiles())
        written.insert(file.name);
    const QDir root(kAssetsDir);
    QStringList kept;
    // Only the top folder and faces/ are scanned, and only for these four extensions.
    for (const QString& folder : {QStringLiteral("."), QStringLiteral("faces")})
        for (const QString& name : QDir(root.filePath(folder)).entryList({"*.jpg", "*.png", "*.ico", "*.qrc"}, QDir::Files))
            kept << QDir::cleanPath(folder + QLatin1Char('/') + name);
    for (const QString& name : kept)
        QVERIFY2(written.count(name) == 1, qPrintable(name + QStringLiteral(" is not drawn by the generator")));
    // The check above shows every kept name is written, so equal counts mean the two sets are the
    // same. That catches a generated file missing from the folders.
    QCOMPARE(static_cast<std::size_t>(kept.size()), written.size());
}

void PicturesTest::faceIsAWhiteCardOnBlack_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("scale");
    // One row for every card at every scale.
    for (const int scale : pictures::kScales)
        for (int card = 0; card < kCards; ++card)
            QTest::newRow(qPrintable(cardRow(card, scale))) << card << scale;
}

void PicturesTest::faceIsAWhiteCardOnBlack()
{
    QFETCH(int, card);
    QFETCH(int, scale);
    const QImage face = shown(pictures::faceFile(card, scale));
    // The picture must be the logical card size times the scale.
    QCOMPARE(face.size(), QSize(pictures::kWidth, pictures::kHeight) * scale);

    // Outside the rounded corners: the black of the table.
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QVERIFY2(isDark(face.pixel(corner)), qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));

    // Blank card where no mark stands on any face.
    for (const QPoint blank : {QPoint(30, 4), QPoint(30, 88), QPoint(3, 46), QPoint(55, 46)})
        QVERIFY2(isWhite(face.pixel(blank * scale)), qPrintable(QStringLiteral("at %1,%2").arg(blank.x()).arg(blank.y())));

    // The value and small sign in the top-left corner are in the suit's colour, and only in it.
    const QRect index(1, 2, 11, 22); // left of a court's frame
    // Both colours are counted, so that the wrong colour can be required to be entirely absent.
    const int red = countIn(face, scale, index, isRed);
    const int dark = countIn(face, scale, index, isDark);
    if (isRedSuit(card)) {
        // The threshold grows with area: 25 logical pixels means more than 100 device pixels at
        // 2x. The other colour must not show even once, so antialiasing must not produce it.
        QVERIFY2(red > 25 * scale * scale, qPrintable(QString::number(red)));
        QCOMPARE(dark, 0);
    } else {
        QVERIFY2(dark > 25 * scale * scale, qPrintable(QString::number(dark)));
        QCOMPARE(red, 0);
    }
}

void PicturesTest::bottomRightCornerIsTheTopLeftTurned_data()
{
    // Reuses the same grid of cards and scales.
    faceIsAWhiteCardOnBlack_data();
}

void PicturesTest::bottomRightCornerIsTheTopLeftTurned()
{
    QFETCH(int, card);
    QFETCH(int, scale);
    // The face is drawn by the generator here rather than loaded from resources.
    const QImage face = cardart::drawFace(card, scale);
    const QRect topLeft(0, 0, 14 * scale, 24 * scale);
    // Mirroring both axes is a half turn, so the top-left 14x24 logical region, once turned,
    // should match the region of the same size at the bottom right.
    const QImage turned = face.copy(topLeft).mirrored(true, true);
    const QImage bottomRight = face.copy(QRect(face.width() - topLeft.width(), face.height() - topLeft.height(),
                                               topLeft.width(), topLeft.height()));
    const Difference d = difference(turned, bottomRight);
    // Allows small antialiasing differences: a mean under 2 and no channel differing by 80 or
    // more.
    QVERIFY2(d.mean < 2 && d.largest < 80, qPrintable(QStringLiteral("%1 on average, %2 at most").arg(d.mean).arg(d.largest)));
}

void PicturesTest::middleShowsOneSignPerPip_data()
{
    QTest::addColumn<int>("card");
    // Only numbers up to 10, at scale 2 only.
    for (int card = 0; card < kCards; ++card)
        if (numberOf(card) <= 10)
            QTest::newRow(qPrintable(cardRow(card, 2))) << card;
}

void PicturesTest::middleShowsOneSignPerPip()
{
    QFETCH(int, card);
    constexpr int scale = 2;
    const QImage face = cardart::drawFace(card, scale);
    // Between the two corner indexes, clear of both.
    const QRect middle(13 * scale, 6 * scale, 35 * scale, 81 * scale);
    std::vector<int> signs = groups(face, middle, suitInk(card));
    // Antialiasing may leave a stray pixel of ink; a sign is far larger.
    std::erase_if(signs, [](int size) { return size < 10; });
    const int number = numberOf(card);
    // A card of number n must show exactly n groups of suit ink.
    QCOMPARE(static_cast<int>(signs.size()), number);
    if (number == 1) {
        // For an ace, the next card's first unfiltered group is taken as the comparison sign, and
        // the ace's sign must be more than four times its size.
        const int twoPip = groups(cardart::drawFace(card + 1, scale), middle, suitInk(card + 1)).front();
        QVERIFY2(signs.front() > 4 * twoPip, "the ace's sign is not large");
    } else {
        const auto [smallest, largest] = std::minmax_element(signs.begin(), signs.end());
        // The spread must be within a tenth of the largest pip. Sizes 200 and 185 pass (15 ≤ 20);
        // 200 and 175 fail (25 > 20).
        QVERIFY2(*largest - *smallest <= *largest / 10, "pips of different sizes");
    }
}

void PicturesTest::courtsShowAFramedFigure_data()
{
    QTest::addColumn<int>("suit");
    for (int suit = 1; suit <= 4; ++suit)
        QTest::newRow(qPrintable(QStringLiteral("suit %1").arg(suit))) << suit;
}

void PicturesTest::courtsShowAFramedFigure()
{
    QFETCH(int, suit);
    constexpr int scale = 2;
    // For suit 1 this gives card 10, and the loop checks cards 10, 11 and 12. Each suit's cards
    // start kColumns after the previous suit's.
    const int jack = (suit - 1) * kColumns + 10;
    std::vector<QImage> middles;
    for (int card = jack; card < jack + 3; ++card) {
        const QImage face = cardart::drawFace(card, scale);
        // The frame's top and bottom edges run dark across the middle of the card.
        for (const int y : {19, face.height() - 20}) {
            const QRect edge(16 * scale, y, 28 * scale, 1);
            QCOMPARE(groups(face, edge, isDark).size(), std::size_t{1});
            QCOMPARE(countIn(face, 1, edge, isDark), edge.width());
        }
        // Logical rectangle; at 2x it covers device pixels from (28,22), 64x140.
        const QRect inside(14, 11, 32, 70);
        QVERIFY2(countIn(face, scale, inside, [](QRgb p) { return isNear(p, cardart::kGold); }) > 40,
                 "no gold in the figure");
        QVERIFY2(countIn(face, scale, inside, [](QRgb p) { return isNear(p, cardart::kSkin); }) > 40,
                 "no face in the figure");
        middles.push_back(face.copy(QRect(inside.topLeft() * scale, inside.size() * scale)));
    }
    // Every pair of the three figures must differ by a mean of more than 3.
    for (std::size_t a = 0; a < middles.size(); ++a)
        for (std::size_t b = a + 1; b < middles.size(); ++b)
            QVERIFY2(difference(middles[a], middles[b]).mean > 3, "two court figures look alike");
}

void PicturesTest::everyFaceIsDifferent()
{
    std::vector<QImage> faces;
    for (int card = 0; card < kCards; ++card)
        faces.push_back(shown(pictures::faceFile(card, 1)));
    // All n(n−1)/2 pairs are compared. Some channel must differ by more than 128, which is a real
    // mark rather than compression noise.
    for (int a = 0; a < kCards; ++a)
        for (int b = a + 1; b < kCards; ++b)
            QVERIFY2(difference(faces[static_cast<std::size_t>(a)], faces[static_cast<std::size_t>(b)]).largest > 128,
                     qPrintable(QStringLiteral("cards %1 and %2").arg(a).arg(b)));
}

void PicturesTest::addCardIsLetteredInItsUpperHalf_data()
{
    QTest::addColumn<int>("scale");
    for (const int scale : pictures::kScales)
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(scale))) << scale;
}

void PicturesTest::addCardIsLetteredInItsUpperHalf()
{
    QFETCH(int, scale);
    const QImage card = shown(pictures::addCardFile(scale));
    QCOMPARE(card.size(), QSize(pictures::kWidth, pictures::kHeight) * scale);
    // A looser threshold than isWhite, so that the antialiased bodies of the letters count as
    // lettering.
    const auto bright = [](QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) > 150; };

    // Black outside the rounded corners, a thin white outline along each edge, black inside it.
    const int right = card.width() - 1;
    const int bottom = card.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QVERIFY(isDark(card.pixel(corner)));
    // The midpoints of the four outer edges, in device pixels.
    for (const QPoint edge : {QPoint(card.width() / 2, 0), QPoint(card.width() / 2, bottom), QPoint(0, card.height() / 2),
                              QPoint(right, card.height() / 2)})
        QVERIFY2(bright(card.pixel(edge)), qPrintable(QStringLiteral("outline at %1,%2").arg(edge.x()).arg(edge.y())));
    // At 2x this covers device rows 6..7 and x 4..115. It must hold no bright pixel, which shows
    // the outline is thin and black lies inside it.
    QCOMPARE(countIn(card, scale, QRect(2, 3, 56, 1), bright), 0);

    // Nothing in the lower half.
    QCOMPARE(countIn(card, scale, QRect(3, 46, 54, 43), bright), 0);

    // Three lines of lettering in the upper half, each centred across the card.
    struct Line {
        // The device-pixel bounds of one run of rows that contain lettering.
        int top, bottom, left, right;
    };
    std::vector<Line> lines;
    bool inLine = false;
    // For each row of the upper half, finds the leftmost and rightmost bright pixels, keeping 3
    // logical pixels clear of each side.
    for (int y = 3 * scale; y < 46 * scale; ++y) {
        int left = card.width();
        int rightmost = -1;
        for (int x = 3 * scale; x < card.width() - 3 * scale; ++x) {
            if (bright(card.pixel(x, y))) {
                left = std::min(left, x);
                rightmost = std::max(rightmost, x);
            }
        }
        // A row with no bright pixel ends the current line, so lines are told apart by at least
        // one blank row between them.
        if (rightmost < 0) {
            inLine = false;
            continue;
        }
        // The first inked row after a blank row opens a new line; later rows widen and extend it.
        if (!inLine)
            lines.push_back({y, y, left, rightmost});
        inLine = true;
        Line& line = lines.back();
        line.bottom = y;
        line.left = std::min(line.left, left);
        line.right = std::max(line.right, rightmost);
    }
    QCOMPARE(static_cast<int>(lines.size()), 3);
    for (const Line& line : lines) {
        // bottom − top is one less than the number of rows, so a line needs more than 8 logical
        // pixels of rows.
        QVERIFY2(line.bottom - line.top >= 8 * scale, "a line of lettering is too low to read");
        const int leftMargin = line.left;
        // right is the last column, so both margins count the columns that lie outside the ink.
        const int rightMargin = right - line.right;
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 2 * scale,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    }
    // "CARD" and "HERE" are wider than "ADD".
    QVERIFY(lines[1].right - lines[1].left > lines[0].right - lines[0].left);
}

void PicturesTest::iconFileHoldsTwoSixteenColourImages()
{
    // The ICO header is 6 bytes: a reserved field of 0, type 1 for an icon, and an image count. It
    // is followed by one 16-byte directory entry per image.
    const QByteArray bytes = committedBytes(pictures::iconFile());
    // Ensures the header and both entries are present before any bytes are indexed.
    QVERIFY(bytes.size() > 6 + 2 * 16);
    QCOMPARE(littleU16(bytes, 0), 0u);
    QCOMPARE(littleU16(bytes, 2), 1u);
    QCOMPARE(littleU16(bytes, 4), 2u);
    std::vector<int> sizes;
    for (int entry = 0; entry < 2; ++entry) {
        const int at = 6 + 16 * entry;
        sizes.push_back(static_cast<unsigned char>(bytes[at]));
        // Byte 0 is the width and byte 1 the height, so the image must be square. Byte 2 is the
        // palette size and bytes 6–7 the bits per pixel.
        QCOMPARE(static_cast<unsigned char>(bytes[at + 1]), static_cast<unsigned char>(bytes[at]));
        QCOMPARE(static_cast<int>(bytes[at + 2]), 16); // colours
        QCOMPARE(littleU16(bytes, at + 6), 4u);         // bits per pixel
    }
    // The order matters: the 32-pixel image must come first, then the 16-pixel one.
    QCOMPARE(sizes, (std::vector<int>{32, 16}));
}

void PicturesTest::iconIsARedDiamondWithAShadow_data()
{
    QTest::addColumn<int>("size");
    for (const int size : pictures::kIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void PicturesTest::iconIsARedDiamondWithAShadow()
{
    QFETCH(int, size);
    // Not const, because QBuffer takes a pointer to the array.
    QByteArray bytes = committedBytes(pictures::iconFile());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), 2);
    QImage icon;
    // Reads images until one has the wanted width or no image is left. If none matches, the last
    // one read remains and the size comparison fails.
    do {
        icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    } while (icon.width() != size && reader.jumpToNextImage());
    QCOMPARE(icon.size(), QSize(size, size));

    int red = 0;
    int shadow = 0;
    const int half = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            // Transparent pixels are skipped; every other pixel must be fully opaque, with no
            // partial alpha.
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(qAlpha(p), 255);
            // QRgb equality includes alpha, so membership also requires an opaque palette entry.
            QVERIFY2(std::find(cardart::kIconPalette.begin(), cardart::kIconPalette.end(), p) != cardart::kIconPalette.end(),
                     qPrintable(QStringLiteral("pixel %1,%2 is not one of the 16 colours").arg(x).arg(y)));
            // Every opaque pixel is either the red or the shadow colour.
            if (p == cardart::kIconRed) {
                ++red;
            } else {
                QCOMPARE(p, cardart::kIconShadow);
                ++shadow;
                // The shadow stays out of the top-left quadrant. At 16 pixels, half is 8: (3,3)
                // fails and (3,10) passes.
                QVERIFY2(x >= half || y >= half, qPrintable(QStringLiteral("shadow at %1,%2").arg(x).arg(y)));
            }
        }
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // The pixel just above-left of the centre must be red.
    QCOMPARE(icon.pixel(half - 1, half - 1), cardart::kIconRed);
    // At 32 pixels this needs more than 256 red pixels, and at least 32 shadow pixels but fewer
    // than a quarter of the red.
    QVERIFY(red > size * size / 4);
    QVERIFY(shadow >= size);
    QVERIFY(shadow < red / 4);
    // The decoded icon must match the generator's drawing pixel for pixel.
    QCOMPARE(icon, cardart::drawIcon(size));
}

void PicturesTest::windowGetsLogicalSizedPictures_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x screen") << 1.0 << 1;
    // A 1.5 ratio expects the 2x pictures, not a 1x picture.
    QTest::newRow("1.5x screen") << 1.5 << 2;
    QTest::newRow("2x screen") << 2.0 << 2;
}

void PicturesTest::windowGetsLogicalSizedPictures()
{
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    const QSize logical(pictures::kWidth, pictures::kHeight);
    for (const QPixmap& picture : {pictures::face(0, ratio), pictures::face(51, ratio), pictures::addCard(ratio)}) {
        QVERIFY(!picture.isNull());
        // The device-independent size equals the logical size while the pixel size is scaled. At a
        // 1.5 ratio, that means a pixmap of twice the size carrying a device pixel ratio of 2.
        QCOMPARE(picture.size(), logical * scale);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(logical));
    }
    const QList<QSize> iconSizes = pictures::icon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

int main(int argc, char* argv[])
{
    // Pictures need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The directory lives until main returns, so it outlives the application.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        // Qt expects the runtime directory to be accessible to its owner only, and warns
        // otherwise.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    // Created after the environment is set, because the platform is chosen when the application is
    // built.
    QGuiApplication app(argc, argv);
    PicturesTest test;
    // Runs the slots in declaration order, each data-driven slot once per row.
    return QTest::qExec(&test, argc, argv);
}

#include "pictures_test.moc"
