#include "accessibility.h"

#include "card_picture.h"
#include "layout.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <stdexcept>

namespace vantor {

namespace {

class AccessibleCardPicture : public QAccessibleWidget {
public:
    explicit AccessibleCardPicture(CardPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<CardPicture*>(widget())->click();
    }

    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }
};

// A label whose appearing is news: a screen reader speaks an alert as it shows.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text what) const override
    {
        if (what == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(what);
    }
};

bool isAnnounced(const QObject& object)
{
    try {
        return layoutTable()[rowOf(object.objectName())].announced;
    } catch (const std::out_of_range&) {
        return false;
    }
}

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // A plain top-level widget would be a mere filler; the game's window is a window, which a
    // screen reader names as it becomes active.
    if (className == QLatin1String("vantor::frmvantor"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* picture = qobject_cast<CardPicture*>(object); picture != nullptr && className == QLatin1String("vantor::CardPicture"))
        return new AccessibleCardPicture(picture);
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && className == QLatin1String("QLabel") && isAnnounced(*label))
        return new AccessibleMessage(label);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace vantor
