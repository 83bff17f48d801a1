// The heavy face built into the program: that it holds every character a caption can, that it
// draws them exactly as the font it was cut from, that it is registered under our family name
// while keeping the licence of the font it was cut from, and that it stands as tall as "Arial
// Black", which every heavy font names first.

#include "fonts.h"
#include "offscreen_main.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(vantor::FontRole)

namespace {

const QString kFamily = QLatin1String(vantor::kBuiltInHeavyFamily);

struct Face {
    QString builtIn;
    QString source;
    bool italic;
};

const Face kFaces[] = {
    {QStringLiteral(":/fonts/VantorHeavy-Black.ttf"), QStringLiteral(VANTOR_HEAVY_FONT_DIR "/Lato-Black.ttf"), false},
    {QStringLiteral(":/fonts/VantorHeavy-BlackItalic.ttf"), QStringLiteral(VANTOR_HEAVY_FONT_DIR "/Lato-BlackItalic.ttf"), true},
};

// Every character a heavy label may show: printable ASCII, Latin-1, dashes, quotes, ellipsis.
QString everyCharacter()
{
    QString text;
    for (char32_t c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0)
            text += QChar(c);
    for (char16_t c : {u'\u2013', u'\u2014', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2026'})
        text += QChar(c);
    return text;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Windows (UTF-16) records of a font's name table, by name id.
QMap<int, QString> namesOf(const QByteArray& font)
{
    const QByteArray table = QRawFont(font, 12).fontTable("name");
    const auto* data = reinterpret_cast<const uchar*>(table.constData());
    QMap<int, QString> names;
    if (table.size() < 6)
        return names;
    const int count = qFromBigEndian<quint16>(data + 2);
    const int storage = qFromBigEndian<quint16>(data + 4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
        const uchar* record = data + 6 + 12 * i;
        const int length = qFromBigEndian<quint16>(record + 8);
        const int start = storage + qFromBigEndian<quint16>(record + 10);
        if (qFromBigEndian<quint16>(record) != 3 || start + length > table.size())
            continue;
        QString text;
        for (int at = start; at + 1 < start + length; at += 2)
            text += QChar(qFromBigEndian<quint16>(data + at));
        names.insert(qFromBigEndian<quint16>(record + 6), text);
    }
    return names;
}

// The text on a baseline of its own, not one ascent below a top edge: the built-in face keeps the
// glyphs of the font it was cut from but not its ascent.
QImage drawn(const QString& text, const QFont& font, QSize size, QPoint baseline)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, text);
    return image;
}

// "Arial Black"'s ascent and descent, in its 2048 units to the em.
constexpr double kStandInAscent = 2254.0 / 2048;
constexpr double kStandInDescent = 634.0 / 2048;

// A big-endian field of one of the font's tables.
int fieldOf(const QRawFont& font, const char* table, int offset, bool isSigned)
{
    const QByteArray bytes = font.fontTable(table);
    if (bytes.size() < offset + 2)
        return INT_MIN;
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    return isSigned ? int(qFromBigEndian<qint16>(at)) : int(qFromBigEndian<quint16>(at));
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryCharacterACaptionCan()
    {
        for (const Face& face : kFaces) {
            const QRawFont font(bytesOf(face.builtIn), 12);
            QVERIFY2(font.isValid(), qPrintable(face.builtIn));
            for (QChar c : everyCharacter())
                QVERIFY2(font.supportsCharacter(c), qPrintable(QStringLiteral("%1 lacks U+%2").arg(face.builtIn).arg(c.unicode(), 4, 16, QChar('0'))));
        }
    }

    void keepsTheLicenceUnderOurName()
    {
        for (const Face& face : kFaces) {
            const QMap<int, QString> source = namesOf(bytesOf(face.source));
            const QMap<int, QString> builtIn = namesOf(bytesOf(face.builtIn));
            QVERIFY2(source.contains(16), qPrintable(face.source));
            // Copyright, licence and the licence's address.
            for (int id : {0, 13, 14}) {
                QVERIFY(!source.value(id).isEmpty());
                QCOMPARE(builtIn.value(id), source.value(id));
            }
            // A modified font may not go by the source's reserved name.
            for (int id : {1, 3, 4, 6, 16})
                QVERIFY2(!builtIn.value(id).contains(source.value(16)), qPrintable(builtIn.value(id)));
        }
    }

    void registersAsOurBlackFamily()
    {
        QCOMPARE(vantor::builtInHeavyFamily(), kFamily);
        for (const Face& face : kFaces) {
            QFont font(kFamily);
            font.setPixelSize(20);
            font.setWeight(QFont::Black);
            font.setItalic(face.italic);
            const QFontInfo used(font);
            QCOMPARE(used.family(), kFamily);
            QCOMPARE(used.weight(), int(QFont::Black));
            QCOMPARE(used.italic(), face.italic);
            QCOMPARE(used.styleName(), face.italic ? QStringLiteral("Black Italic") : QStringLiteral("Black"));
        }
    }

    void drawsAsTheFontItWasCutFrom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        QTest::newRow("title") << QStringLiteral("VANTOR SOLITAIRE II") << 64 << true;
        QTest::newRow("counter") << QStringLiteral("TOTAL SCORE : 1234") << 13 << false;
        QTest::newRow("pile size") << QStringLiteral("12") << 11 << false;
        QTest::newRow("credit") << QStringLiteral("Written by the Vantor team") << 19 << true;
        QTest::newRow("every character") << everyCharacter() << 13 << false;
        QTest::newRow("every character, italic") << everyCharacter() << 19 << true;
    }

    void drawsAsTheFontItWasCutFrom()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        vantor::registerBuiltInFonts();
        const int id = QFontDatabase::addApplicationFont(kFaces[italic ? 1 : 0].source);
        const QString sourceFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        QVERIFY2(!sourceFamily.isEmpty(), qPrintable(kFaces[italic ? 1 : 0].source));
        QFont source(sourceFamily);
        QFont builtIn(kFamily);
        for (QFont* font : {&source, &builtIn}) {
            font->setPixelSize(pixels);
            font->setWeight(QFont::Black);
            font->setItalic(italic);
        }
        // Full hinting as well as Qt's default, so that hints the cut lost would show.
        for (QFont::HintingPreference hinting : {QFont::PreferDefaultHinting, QFont::PreferFullHinting}) {
            source.setHintingPreference(hinting);
            builtIn.setHintingPreference(hinting);
            QCOMPARE(QFontMetrics(builtIn).horizontalAdvance(text), QFontMetrics(source).horizontalAdvance(text));
            // No glyph reaches an em and a half above its baseline or half an em below it.
            const QSize size(QFontMetrics(source).horizontalAdvance(text) + 2 * pixels, 2 * pixels);
            const QPoint baseline(pixels, 3 * pixels / 2);
            QVERIFY(drawn(text, builtIn, size, baseline) == drawn(text, source, size, baseline));
        }
    }

    // Readers take the ascent and descent from different tables: FreeType and macOS from hhea,
    // Qt and Windows from the OS/2 win values, some from the typographic ones. Each must find the
    // stand-in's, the win descent counted down from the baseline and the others up.
    void carriesTheStandInsMetricsInEveryTable()
    {
        struct Field {
            const char* name;
            const char* table;
            int offset;
            bool isSigned;
            double ems;
        };
        const Field fields[] = {
            {"hhea ascender", "hhea", 4, true, kStandInAscent},
            {"hhea descender", "hhea", 6, true, -kStandInDescent},
            {"hhea line gap", "hhea", 8, true, 0},
            {"typographic ascender", "OS/2", 68, true, kStandInAscent},
            {"typographic descender", "OS/2", 70, true, -kStandInDescent},
            {"typographic line gap", "OS/2", 72, true, 0},
            {"win ascent", "OS/2", 74, false, kStandInAscent},
            {"win descent", "OS/2", 76, false, kStandInDescent},
        };
        for (const Face& face : kFaces) {
            const QRawFont font(bytesOf(face.builtIn), 12);
            const int unitsPerEm = fieldOf(font, "head", 18, false);
            QVERIFY2(unitsPerEm > 0, qPrintable(face.builtIn));
            for (const Field& field : fields) {
                const int found = fieldOf(font, field.table, field.offset, field.isSigned);
                const int wanted = qRound(field.ems * unitsPerEm);
                QVERIFY2(found == wanted, qPrintable(QStringLiteral("%1: %2 is %3, not %4")
                                                         .arg(face.builtIn, QLatin1String(field.name))
                                                         .arg(found)
                                                         .arg(wanted)));
            }
        }
    }

    void heavyRolesStandAsTallAsTheStandIn_data()
    {
        QTest::addColumn<vantor::FontRole>("role");
        QTest::newRow("title") << vantor::FontRole::Title;
        QTest::newRow("counter") << vantor::FontRole::Counter;
        QTest::newRow("pile size") << vantor::FontRole::PileSize;
        QTest::newRow("credit") << vantor::FontRole::Credit;
    }

    // What the role is given here, and the built-in face at the same size, which it is given on a
    // machine without "Arial Black".
    void heavyRolesStandAsTallAsTheStandIn()
    {
        QFETCH(vantor::FontRole, role);
        vantor::registerBuiltInFonts();
        const QFont given = vantor::fontFor(role);
        QFont builtIn = given;
        builtIn.setFamilies({kFamily});
        const int pixels = vantor::pixelSizeOf(role);
        for (const QFont& font : {given, builtIn}) {
            const QFontMetrics metrics(font);
            QCOMPARE(metrics.ascent(), qRound(kStandInAscent * pixels));
            QCOMPARE(metrics.descent(), qRound(kStandInDescent * pixels));
        }
    }
};

int main(int argc, char* argv[]) { return runOffscreen<FontsTest>(argc, argv); }

#include "fonts_test.moc"
