#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QResource>

#include <algorithm>
#include <vector>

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

// Settles the family, once, and gives it to every heavy font already set on the window's controls.
void settleHeavyFamily(QWidget& window)
{
    QStringList& families = heavyFamilyList();
    if (families.size() == 1)
        return;
    const QStringList unsettled = families;
    const QString builtIn = registeredFamily();
    // Looked up by its own name, as Qt matches a font's first family: an alias that the system
    // maps to some other face does not count.
    const bool systemHasIt = !QFontDatabase::styles(families.constFirst()).isEmpty();
    families = QStringList{systemHasIt ? families.constFirst() : builtIn};
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->testAttribute(Qt::WA_SetFont) || control->font().families() != unsettled)
            continue;
        QFont settled = control->font();
        settled.setFamilies(families);
        control->setFont(settled);
    }
}

// Settles the family as soon as the event loop runs after the window was asked to show, or at
// its first paint if that comes sooner: the window is painted before any of its controls.
class SettleWhenShown : public QObject {
public:
    explicit SettleWhenShown(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &SettleWhenShown::settle, Qt::QueuedConnection);
        else if (watched == &m_window && event->type() == QEvent::Paint)
            settle();
        return QObject::eventFilter(watched, event);
    }

private:
    void settle()
    {
        m_window.removeEventFilter(this);
        settleHeavyFamily(m_window);
        deleteLater();
    }

    QWidget& m_window;
};

} // namespace

void registerBuiltInFonts() { registeredFamily(); }

void useBuiltInTextFace()
{
    const QString path = QStringLiteral(":/fonts/VantorSans.ttf");
    if (!QResource(path).isValid())
        return;
    const QStringList families = QFontDatabase::applicationFontFamilies(addBuiltInFont(path));
    if (families.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamilies(families);
    QApplication::setFont(font);
}

void settleHeavyFamilyWhenShown(QWidget& window) { new SettleWhenShown(window); }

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

QFont fittedFont(const QString& text, int width)
{
    // Shrinking measures the text at every size tried, and the same two captions sit on a
    // hundred labels of one width, so each is fitted once. Only sizes are kept: a font outlives
    // nothing it was made with.
    struct Fit {
        QString text;
        int width;
        int pixels;
    };
    static std::vector<Fit> fits;
    QFont font = QApplication::font();
    const int own = QFontInfo(font).pixelSize();
    auto fit = std::find_if(fits.begin(), fits.end(), [&](const Fit& f) { return f.width == width && f.text == text; });
    if (fit == fits.end()) {
        constexpr int kSmallestLegible = 8;
        QFont trial = font;
        int pixels = own;
        while (QFontMetrics(trial).horizontalAdvance(text) > width && pixels > kSmallestLegible)
            trial.setPixelSize(--pixels);
        fit = fits.insert(fits.end(), {text, width, pixels});
    }
    if (fit->pixels != own)
        font.setPixelSize(fit->pixels);
    return font;
}

} // namespace vantor
