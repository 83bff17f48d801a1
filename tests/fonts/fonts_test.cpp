// The heavy face built into the program: that it holds every character a caption can, that it
// draws them exactly as the font it was cut from, and that it is registered under our family
// name while keeping the licence of the font it was cut from.

#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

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

QImage drawn(const QString& text, const QFont& font, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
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
            const QSize size(QFontMetrics(source).horizontalAdvance(text) + 2 * pixels, 2 * pixels);
            QVERIFY(drawn(text, builtIn, size) == drawn(text, source, size));
        }
    }
};

// Set before QTEST_MAIN builds the application: no screen is needed, and Qt warns without a
// runtime folder.
const QTemporaryDir runtime;
[[maybe_unused]] const bool environmentSet = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    return true;
}();

QTEST_MAIN(FontsTest)

#include "fonts_test.moc"
