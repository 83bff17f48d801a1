#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QResource>

namespace vantor {

namespace {

// A font registered by its resource path is read once to be registered and read again into a
// second copy when it is first drawn. Handed over as bytes that point into the program's own
// resource data, it is never copied at all; the resource is stored uncompressed for that.
int addBuiltInFont(const QString& path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.data() == nullptr)
        return QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
}

// The family the upright face was registered under, registering both faces on the first call.
const QString& registeredFamily()
{
    static const QString family = [] {
        const int upright = addBuiltInFont(QStringLiteral(":/fonts/VantorHeavy-Black.ttf"));
        addBuiltInFont(QStringLiteral(":/fonts/VantorHeavy-BlackItalic.ttf"));
        return QFontDatabase::applicationFontFamilies(upright).value(0, QLatin1String(kBuiltInHeavyFamily));
    }();
    return family;
}

// The families a heavy font names: one, once settled.
QStringList& heavyFamilyList()
{
    static QStringList families{QStringLiteral("Arial Black"), QLatin1String(kBuiltInHeavyFamily)};
    return families;
}

} // namespace

void registerBuiltInFonts() { registeredFamily(); }

void settleHeavyFamily()
{
    QStringList& families = heavyFamilyList();
    if (families.size() == 1)
        return;
    const QString builtIn = registeredFamily();
    // Looked up by its own name, as Qt matches a font's first family: an alias that the system
    // maps to some other face does not count.
    const bool systemHasIt = !QFontDatabase::styles(families.constFirst()).isEmpty();
    families = QStringList{systemHasIt ? families.constFirst() : builtIn};
}

QString builtInHeavyFamily() { return registeredFamily(); }

int pixelSizeOf(FontRole role)
{
    switch (role) {
    case FontRole::Title: return 64;
    case FontRole::Counter: return 13;
    case FontRole::PileSize: return 11;
    case FontRole::Credit: return 19;
    case FontRole::Default:
    case FontRole::Fitted: break;
    }
    return QApplication::font().pixelSize();
}

bool isItalic(FontRole role) { return role == FontRole::Title || role == FontRole::Credit; }

bool isHeavy(FontRole role) { return role != FontRole::Default && role != FontRole::Fitted; }

QFont fontFor(FontRole role)
{
    if (!isHeavy(role))
        return QApplication::font();
    QFont font;
    font.setFamilies(heavyFamilyList());
    font.setPixelSize(pixelSizeOf(role));
    font.setWeight(QFont::Black);
    font.setItalic(isItalic(role));
    return font;
}

QFont fitted(QFont font, const QString& text, int width)
{
    constexpr int kSmallestLegible = 8;
    int pixels = QFontInfo(font).pixelSize();
    while (QFontMetrics(font).horizontalAdvance(text) > width && pixels > kSmallestLegible)
        font.setPixelSize(--pixels);
    return font;
}

} // namespace vantor
