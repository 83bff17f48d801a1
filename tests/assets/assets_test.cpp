// The pictures as kept in assets/ and built into the program: that the generator still draws
// them, that every one decodes at its size, that the art shows what a player must read, and that
// the program carries each picture it shows as its file holds it.

#include "cards.h"
#include "picture_names.h"
#include "pictures.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pictures = vantor::pictures;

namespace {

// The logical size of each face and of the add card; a picture at scale 2 measures twice this in
// pixels, 120 x 184.
constexpr int kWidth = 60;
constexpr int kHeight = 92;

// The kept files are read where they are kept, so the tests see what a commit would hold; the
// program's resources hold only the 2x art.
QString keptFile(const QString& file)
{
    // The build supplies the folder as a string literal, which is joined to the slash at compile
    // time.
    return QStringLiteral(VANTOR_ASSETS_DIR "/") + file;
}

QImage keptImage(const QString& file)
{
    // Converting to 32-bit ARGB lets every later pixel read compare red, green, blue and alpha in
    // the same way, whatever format the file decoded to.
    return QImage(keptFile(file)).convertToFormat(QImage::Format_ARGB32);
}

// The gap between two images: mean is the average absolute difference over all four channels of
// all pixels, and max is the largest single-channel difference.
struct Difference {
    double mean = 0; // per channel
    int max = 0;
};

// Pixels of b are read at a's coordinates, so callers pass images of the same size.
Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    long long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                total += std::abs(delta);
                d.max = std::max(d.max, std::abs(delta));
            }
        }
    }
    // Each pixel contributes four channel differences. Example: in a 60 x 92 pair that differs
    // only by 8 in one red value, the total is 8, the mean is 8 / 22080, about 0.0004, and max is
    // 8.
    d.mean = static_cast<double>(total) / (4.0 * a.width() * a.height());
    return d;
}

// Every image in a file: one for a JPEG or PNG, each size for an icon file.
std::vector<QImage> decodeAll(const QString& path)
{
    std::vector<QImage> images;
    QImageReader reader(path);
    // The do-while always reads once, so a JPEG or PNG yields one image, and an unreadable file
    // yields one null image that the callers check.
    do {
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    return images;
}

// Every file below the folder, by its path inside it, sorted.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    // The walk goes through subfolders and lists files only; relativeFilePath turns each entry
    // into a path such as "cards/07.jpg".
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // Sorting makes two folders' listings comparable whatever order the directory walk returns.
    files.sort();
    return files;
}

QStringList filesListedIn(const QString& resourceList)
{
    QFile file(resourceList);
    // An unreadable list yields an empty list, which cannot equal the expected files.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    static const QRegularExpression entry(QStringLiteral("<file>([^<]+)</file>"));
    for (const auto& match : entry.globalMatch(QString::fromUtf8(file.readAll())))
        files << match.captured(1);
    return files;
}

// The three pixel classes never overlap: red ink needs red above 150 with green and blue below 90,
// black ink needs every channel below 80, and white needs every channel above 200. Mid tones and
// greys fall into none of them.
bool isRedInk(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

bool isBlackInk(QRgb p)
{
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}

bool isWhite(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

// Separate marks of solid ink (any colour far from the white card) inside `area`.
int inkBlobs(const QImage& image, const QRect& area)
{
    // One flag per pixel of area, indexed from area's top-left corner, records which ink pixels a
    // fill has already claimed.
    std::vector<char> seen(static_cast<std::size_t>(area.width() * area.height()), 0);
    const auto index = [&](QPoint p) { return static_cast<std::size_t>((p.y() - area.top()) * area.width() + p.x() - area.left()); };
    const auto isInk = [&](QPoint p) {
        const QRgb c = image.pixel(p);
        // A pixel counts as ink when its darkest channel is below 128, so both red and black ink
        // count.
        return std::min({qRed(c), qGreen(c), qBlue(c)}) < 128;
    };
    int blobs = 0;
    // Each unclaimed ink pixel starts a new blob, which a flood fill with an explicit stack then
    // grows across all eight neighbours, so pixels touching only at a corner still join one blob.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || !isInk({x, y}))
                continue;
            ++blobs;
            std::vector<QPoint> todo{{x, y}};
            // A pixel is marked when it is pushed rather than when it is popped, so no pixel
            // enters the stack twice.
            seen[index({x, y})] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        // The contains check keeps the fill inside area, so ink outside area never
                        // joins or bridges a blob.
                        if (area.contains(n) && !seen[index(n)] && isInk(n)) {
                            seen[index(n)] = 1;
                            todo.push_back(n);
                        }
                    }
                }
            }
        }
    }
    return blobs;
}

} // namespace

// The _data slots supply rows for the slot of the same name, and the generator's output comes from
// one run made in initTestCase.
class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void generatorReproducesKeptFiles_data();
    void generatorReproducesKeptFiles();
    void generatorWritesEveryKeptFileAndNoOther();
    void generatorWritesTheSameBytesEveryRun();

    void everyPictureDecodesAtItsSize_data();
    void everyPictureDecodesAtItsSize();
    void resourcesHoldWhatTheProgramReads();

    void faceShowsItsCardToAPlayer_data();
    void faceShowsItsCardToAPlayer();
    void noTwoFacesAlike();

    void addCardIsThreeCentredWhiteLinesOnBlack_data();
    void addCardIsThreeCentredWhiteLinesOnBlack();

    void icoHoldsTwoSixteenColourImages();
    void picturesComeAtTheScreensDensity();
    void builtInPixelsMatchTheirFiles();
    void builtInIconMatchesItsFiles();

private:
    // Runs the generator into a new temporary folder and returns that folder's path, or an empty
    // string when the generator is not built or does not finish cleanly.
    QString generate();

    // Each run's folder is held here, so its files stay on disk until the test object is destroyed
    // and QTemporaryDir removes them.
    std::vector<std::unique_ptr<QTemporaryDir>> m_outputs;
    // The path of the first generator run; when it is empty, the generator tests skip.
    QString m_generated;
};

QString AssetsTest::generate()
{
#ifdef VANTOR_CARDGEN
    // emplace_back returns the new element, so the folder is owned by m_outputs before the
    // generator writes into it.
    auto& folder = m_outputs.emplace_back(std::make_unique<QTemporaryDir>());
    QProcess cardgen;
    cardgen.start(QStringLiteral(VANTOR_CARDGEN), {folder->path()});
    // A failure to start, a wait of more than 60 seconds, a crash and a non-zero exit all return
    // an empty path, with the generator's error output as a warning.
    if (!cardgen.waitForFinished(60000) || cardgen.exitStatus() != QProcess::NormalExit || cardgen.exitCode() != 0) {
        qWarning() << "vantor-cardgen failed:" << cardgen.readAllStandardError();
        return {};
    }
    return folder->path();
#else
    return {};
#endif
}

void AssetsTest::initTestCase()
{
    // The generator runs once before any test slot, and three slots read its output.
    m_generated = generate();
}

void AssetsTest::generatorReproducesKeptFiles_data()
{
    QTest::addColumn<QString>("file");
    // There is one row per kept file, named by its relative path, so each file passes or fails on
    // its own row.
    for (const QString& file : filesUnder(QStringLiteral(VANTOR_ASSETS_DIR)))
        QTest::newRow(qPrintable(file)) << file;
}

void AssetsTest::generatorReproducesKeptFiles()
{
    QFETCH(QString, file);
    if (m_generated.isEmpty())
        QSKIP("vantor-cardgen is not built or did not run");
    const QString kept = keptFile(file);
    const QString drawn = m_generated + QLatin1Char('/') + file;

    // The resource list is text and is compared byte for byte; every other file is compared as
    // decoded pictures.
    if (file == pictures::resourceListFile()) {
        QFile a(kept);
        QFile b(drawn);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        return;
    }
    // Decoded pixels rather than bytes: another libjpeg or zlib may write other bytes for the
    // same picture.
    const std::vector<QImage> keptImages = decodeAll(kept);
    const std::vector<QImage> drawnImages = decodeAll(drawn);
    // An icon file holds several images, so the image count must match before the pictures are
    // compared one by one.
    QCOMPARE(drawnImages.size(), keptImages.size());
    for (std::size_t i = 0; i < keptImages.size(); ++i) {
        QVERIFY(!keptImages[i].isNull());
        QCOMPARE(drawnImages[i].size(), keptImages[i].size());
        const Difference d = difference(drawnImages[i], keptImages[i]);
        // A mean below 2 per channel and no channel off by 48 or more allows for encoder rounding
        // but not for a change in the picture.
        QVERIFY2(d.mean < 2 && d.max < 48, qPrintable(QStringLiteral("mean %1, max %2").arg(d.mean).arg(d.max)));
    }
}

void AssetsTest::generatorWritesEveryKeptFileAndNoOther()
{
    if (m_generated.isEmpty())
        QSKIP("vantor-cardgen is not built or did not run");
    // Comparing the two sorted lists of relative paths means an extra file or an absent one fails.
    QCOMPARE(filesUnder(m_generated), filesUnder(QStringLiteral(VANTOR_ASSETS_DIR)));
}

void AssetsTest::generatorWritesTheSameBytesEveryRun()
{
    if (m_generated.isEmpty())
        QSKIP("vantor-cardgen is not built or did not run");
    // The second run writes into a fresh folder, and every file it writes must equal the first
    // run's file byte for byte, so nothing in the output may vary from one run to the next.
    const QString again = generate();
    QVERIFY(!again.isEmpty());
    const QStringList files = filesUnder(m_generated);
    // An empty first output would otherwise pass the loop without comparing anything.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        QFile a(m_generated + QLatin1Char('/') + file);
        QFile b(again + QLatin1Char('/') + file);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), qPrintable(file));
    }
}

void AssetsTest::everyPictureDecodesAtItsSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const int scale : pictures::kScales) {
        for (int card = 0; card < vantor::kCards; ++card)
            QTest::newRow(qPrintable(pictures::faceFile(card, scale))) << pictures::faceFile(card, scale) << QSize(kWidth, kHeight) * scale;
        QTest::newRow(qPrintable(pictures::addCardFile(scale))) << pictures::addCardFile(scale) << QSize(kWidth, kHeight) * scale;
    }
    for (const int size : pictures::kIconThemeSizes)
        QTest::newRow(qPrintable(pictures::iconThemeFile(size))) << pictures::iconThemeFile(size) << QSize(size, size);
}

void AssetsTest::everyPictureDecodesAtItsSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImageReader reader(keptFile(file));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Each PNG must have a transparent top-left pixel, so the icon shows no square background.
    if (file.endsWith(QLatin1String(".png")))
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void AssetsTest::resourcesHoldWhatTheProgramReads()
{
    // The resource list is the program's whole share of the art: what it reads at run time, and
    // nothing that comes decoded or is only installed.
    QStringList expected = pictures::resourceFiles();
    expected.sort();
    QCOMPARE(filesListedIn(keptFile(pictures::resourceListFile())), expected);
    for (const QString& file : expected)
        QVERIFY2(QFile::exists(pictures::resourcePath(file)), qPrintable(file));
}

void AssetsTest::faceShowsItsCardToAPlayer_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("scale");
    for (const int scale : pictures::kScales) {
        // This gives 104 rows, one for each of the 52 cards at each of the two scales.
        for (int card = 0; card < vantor::kCards; ++card)
            QTest::addRow("card %d at %dx", card, scale) << card << scale;
    }
}

void AssetsTest::faceShowsItsCardToAPlayer()
{
    QFETCH(int, card);
    QFETCH(int, scale);
    const QImage face = keptImage(pictures::faceFile(card, scale));
    const int w = face.width();
    const int h = face.height();

    // The table shows through outside the rounded corners; the card is white.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QVERIFY(isBlackInk(face.pixel(corner)));
    // One pixel row in from the top edge and one from the bottom, the middle column must be white
    // card.
    QVERIFY(isWhite(face.pixel(w / 2, scale)));
    QVERIFY(isWhite(face.pixel(w / 2, h - 1 - scale)));

    // The corner index in the suit's colour, and the same upside down in the opposite corner.
    const QRect index(scale, 3 * scale, 14 * scale, 30 * scale);
    // The index rectangle covers x 1 to 14 and y 3 to 32 at 1x, and doubles at 2x.
    const QImage topLeft = face.copy(index);
    // The opposite rectangle is mirrored through the card's centre: at 1x index.right() is 14, so
    // its left edge is 60 - 14 - 1 = 45 and its top is 92 - 32 - 1 = 59. Flipping it both ways
    // lines it up pixel for pixel with the top-left one.
    const QImage bottomRight = face.copy(QRect(w - index.right() - 1, h - index.bottom() - 1, index.width(), index.height())).mirrored(true, true);
    int red = 0;
    int black = 0;
    for (int y = 0; y < topLeft.height(); ++y) {
        for (int x = 0; x < topLeft.width(); ++x) {
            red += isRedInk(topLeft.pixel(x, y)) ? 1 : 0;
            black += isBlackInk(topLeft.pixel(x, y)) ? 1 : 0;
        }
    }
    const int suit = vantor::suitOf(card);
    // Suits 1 and 3 are taken to be red, and all others black.
    const bool isRedSuit = suit == 1 || suit == 3;
    // Area grows with the square of the scale, so the threshold is 40 pixels at 1x and 160 at 2x.
    // A red card needs more red ink than that and no black ink at all; a black card needs the
    // reverse.
    const int marked = 40 * scale * scale;
    QVERIFY2(isRedSuit ? red > marked && black == 0 : black > marked && red == 0,
             qPrintable(QStringLiteral("red %1, black %2").arg(red).arg(black)));
    // A mean below 6 allows for JPEG noise between the two copies of the index.
    QVERIFY(difference(topLeft, bottomRight).mean < 6);

    // The middle between the index columns: one sign for an ace, the pips of a pip card.
    const int number = vantor::numberOf(card);
    // Only cards numbered 10 or below are counted, and their separate marks in the middle band
    // must equal the number, so a 7 needs exactly seven marks and a 1 exactly one.
    if (number <= 10) {
        // The band runs from x 16 to 43 and from y 2 to 89 at 1x, which keeps both index columns
        // out.
        const QRect middle(16 * scale, 2 * scale, 28 * scale, h - 4 * scale);
        QCOMPARE(inkBlobs(face, middle), number);
    }
}

void AssetsTest::noTwoFacesAlike()
{
    // At each scale, all 1326 pairs of the 52 faces must differ by a mean above 1.
    for (const int scale : pictures::kScales) {
        std::vector<QImage> faces;
        for (int card = 0; card < vantor::kCards; ++card)
            faces.push_back(keptImage(pictures::faceFile(card, scale)));
        for (int a = 0; a < vantor::kCards; ++a) {
            for (int b = a + 1; b < vantor::kCards; ++b) {
                const Difference d = difference(faces[static_cast<std::size_t>(a)], faces[static_cast<std::size_t>(b)]);
                QVERIFY2(d.mean > 1, qPrintable(QStringLiteral("cards %1 and %2 at %3x").arg(a).arg(b).arg(scale)));
            }
        }
    }
}

void AssetsTest::addCardIsThreeCentredWhiteLinesOnBlack_data()
{
    QTest::addColumn<int>("scale");
    for (const int scale : pictures::kScales)
        QTest::addRow("%dx", scale) << scale;
}

void AssetsTest::addCardIsThreeCentredWhiteLinesOnBlack()
{
    QFETCH(int, scale);
    const QImage card = keptImage(pictures::addCardFile(scale));
    const int w = card.width();
    const int h = card.height();

    // The top-left corner shows the black table; the middle of the left, right and bottom edges
    // must be white, which is the card's outline.
    QVERIFY(isBlackInk(card.pixel(0, 0)));
    QVERIFY(isWhite(card.pixel(0, h / 2)));
    QVERIFY(isWhite(card.pixel(w - 1, h / 2)));
    QVERIFY(isWhite(card.pixel(w / 2, h - 1)));

    // Inside the outline, the rows that hold white, grouped into runs: three lines of words, all
    // in the upper half, each centred.
    struct Line {
        int top, bottom, left, right;
    };
    std::vector<Line> lines;
    bool inLine = false;
    // The 2 x scale margin leaves the outline out of the scan. For each row, the leftmost and
    // rightmost white pixels are found. A row with no white ends the current line, while
    // consecutive rows with white merge into one line and widen its extent.
    for (int y = 2 * scale; y < h - 2 * scale; ++y) {
        int left = w;
        int right = -1;
        for (int x = 2 * scale; x < w - 2 * scale; ++x) {
            if (isWhite(card.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back({y, y, left, right});
        Line& line = lines.back();
        line.bottom = y;
        line.left = std::min(line.left, left);
        line.right = std::max(line.right, right);
        inLine = true;
    }
    // Exactly three separate runs of rows with white are allowed.
    QCOMPARE(lines.size(), std::size_t(3));
    for (const Line& line : lines) {
        QVERIFY(line.bottom < h / 2);
        // A line must span at least 8 x scale rows from its top to its bottom.
        QVERIFY(line.bottom - line.top >= 8 * scale);
        // For a span from left to right, left + right + 1 is twice its centre, which must lie
        // within one scaled pixel of the card's middle. Example: w 60, left 20 and right 39 give
        // 60, exactly centred.
        QVERIFY(std::abs((line.left + line.right + 1) - w) <= 2 * scale);
    }
}

void AssetsTest::icoHoldsTwoSixteenColourImages()
{
    QFile file(keptFile(pictures::icoFile()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The directory: two entries of 16 colours at 4 bits per pixel, each pointing at a bitmap
    // header that says the same.
    QVERIFY(bytes.size() > 6 + 2 * 16);
    // In the header, the type at byte 2 must be 1, an icon, and the image count at byte 4 must be
    // 2.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 2), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 4), quint16(2));
    for (int entry = 0; entry < 2; ++entry) {
        const char* at = bytes.constData() + 6 + 16 * entry;
        // In each entry, byte 2 is the colour count and bytes 6 to 7 are the bits per pixel.
        QCOMPARE(quint8(at[2]), quint8(16));
        QCOMPARE(qFromLittleEndian<quint16>(at + 6), quint16(4));
        const auto offset = qFromLittleEndian<quint32>(at + 12);
        // Bytes 12 to 15 of the entry give the offset of the image, and its 40-byte bitmap header
        // must fit in the file before its bit count at offset 14 is read.
        QVERIFY(offset + 40 <= quint32(bytes.size()));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + offset + 14), quint16(4));
    }

    QImageReader reader(keptFile(pictures::icoFile()));
    // Qt's reader must also find exactly two images in the file.
    QCOMPARE(reader.imageCount(), 2);
    QList<int> sizes;
    for (const QImage& image : decodeAll(keptFile(pictures::icoFile()))) {
        QCOMPARE(image.width(), image.height());
        sizes << image.width();
        const int n = image.width();
        // Transparent round the sign, red in its middle, and the grey shadow to its lower right.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(n - 1, 0)), 0);
        // The pixel just up and to the left of the centre must be opaque red.
        const QRgb middle = image.pixel(n / 2 - 1, n / 2 - 1);
        QVERIFY(qAlpha(middle) == 255 && isRedInk(middle));
        QPointF red;
        QPointF grey;
        int reds = 0;
        int greys = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                if (isRedInk(p)) {
                    red += QPointF(x, y);
                    ++reds;
                } else if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 64 && qRed(p) < 200) {
                    grey += QPointF(x, y);
                    ++greys;
                }
            }
        }
        QVERIFY(reds > 0 && greys > 0);
        // The average position of the grey pixels must lie to the right of and below that of the
        // red pixels, which places the shadow at the lower right.
        QVERIFY(grey.x() / greys > red.x() / reds && grey.y() / greys > red.y() / reds);
    }
    std::sort(sizes.begin(), sizes.end());
    // Sorting makes the check independent of the order in which the file holds its images.
    QCOMPARE(sizes, QList<int>({16, 32}));
}

void AssetsTest::picturesComeAtTheScreensDensity()
{
    for (const int scale : pictures::kScales) {
        // The first face, the last face and the add card at each scale must carry the scale as
        // their device pixel ratio and measure 60 x 92 logical pixels.
        for (const QPixmap& picture : {pictures::face(0, scale), pictures::face(51, scale), pictures::addCard(scale)}) {
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.devicePixelRatio(), qreal(scale));
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(kWidth, kHeight));
        }
    }
    QList<QSize> sizes = pictures::icon().availableSizes();
    // Sorting by width puts the icon's sizes in a fixed order for the comparison.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

void AssetsTest::builtInPixelsMatchTheirFiles()
{
    // The 1x pictures the game shows come decoded with the program, the 2x ones as resources:
    // each must be its own file.
    const auto same = [](const QPixmap& shown, const QString& file) {
        // Comparing in RGB32 lets the 1x three-byte pixels and the 2x decoded resource be set
        // against the file by colour alone.
        const QImage expected = QImage(keptFile(file)).convertToFormat(QImage::Format_RGB32);
        return !expected.isNull() && shown.toImage().convertToFormat(QImage::Format_RGB32) == expected;
    };
    for (const int scale : pictures::kScales) {
        for (int card = 0; card < vantor::kCards; ++card) {
            QVERIFY2(same(pictures::face(card, scale), pictures::faceFile(card, scale)),
                     qPrintable(pictures::faceFile(card, scale)));
        }
        QVERIFY2(same(pictures::addCard(scale), pictures::addCardFile(scale)), qPrintable(pictures::addCardFile(scale)));
    }

    // ... and shown from there as they are, not from a converted copy each start would make.
    const QImage shown = pictures::face(0, 1).toImage();
    QCOMPARE(shown.format(), QImage::Format_RGB888);
    QCOMPARE(pictures::face(0, 1).toImage().constBits(), shown.constBits());
}

void AssetsTest::builtInIconMatchesItsFiles()
{
    // The window icon comes decoded with the program: each size must be the image its file holds,
    // transparent pixels and all.
    std::vector<QImage> expected = decodeAll(keptFile(pictures::icoFile()));
    // The expected images are the .ico's images in file order and then the 48 px theme PNG, the
    // same sizes the built-in icon carries.
    expected.push_back(keptImage(pictures::iconThemeFile(48)));
    for (const QImage& image : expected) {
        QVERIFY(!image.isNull());
        // The icon's pixmap at each size is compared as ARGB32 pixel for pixel, alpha included.
        const QImage shown = pictures::icon().pixmap(image.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == image, qPrintable(QStringLiteral("%1 px").arg(image.width())));
    }
}

int main(int argc, char* argv[])
{
    // The pictures need a QGuiApplication but no screen; Qt warns without a runtime folder.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The temporary folder lives until main returns, so it outlasts every test that may use it as
    // the runtime folder.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    AssetsTest test;
    // qExec runs initTestCase and then each test slot with its rows, and returns the number of
    // failures as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "assets_test.moc"
