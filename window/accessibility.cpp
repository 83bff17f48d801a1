#include "accessibility.h"

#include "card_picture.h"
#include "layout.h"
#include "status_line.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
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

// A label whose appearing is news. A screen reader speaks a notification as it shows; an alert,
// which would say the same, never reaches it through Qt's bridge on Linux.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text what) const override
    {
        if (what == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(what);
    }
};

const ControlLayout* rowFor(const QObject& object)
{
    try {
        return &layoutTable()[rowOf(object.objectName())];
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

bool isAnnounced(const QObject& object)
{
    const ControlLayout* row = rowFor(object);
    return row != nullptr && row->announced;
}

// The game's window is a window, which a screen reader names as it becomes active. Its children
// are its controls but the silent labels, and then what the status line says last, which holds
// the reader's focus while the window is active.
class AccessibleTable : public QAccessibleWidget {
public:
    explicit AccessibleTable(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(heardControls().size()) + (status() != nullptr ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> controls = heardControls();
        if (index >= 0 && index < controls.size())
            return QAccessible::queryAccessibleInterface(controls.at(index));
        return index == controls.size() ? status() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child != nullptr && child == status())
            return int(heardControls().size());
        return child != nullptr ? int(heardControls().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

    QAccessibleInterface* focusChild() const override { return widget()->isActiveWindow() ? status() : nullptr; }

private:
    QList<QWidget*> heardControls() const
    {
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            const ControlLayout* row = control != nullptr ? rowFor(*control) : nullptr;
            if (control != nullptr && !control->isWindow() && (row == nullptr || !row->silent))
                controls.append(control);
        }
        return controls;
    }

    QAccessibleInterface* status() const
    {
        const auto* line = widget()->findChild<const StatusLine*>(QString(), Qt::FindDirectChildrenOnly);
        return line != nullptr ? line->accessible() : nullptr;
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // A plain top-level widget would be a mere filler.
    if (className == QLatin1String("vantor::frmvantor"))
        return new AccessibleTable(static_cast<QWidget*>(object));
    if (auto* picture = qobject_cast<CardPicture*>(object); picture != nullptr && className == QLatin1String("vantor::CardPicture"))
        return new AccessibleCardPicture(picture);
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && className == QLatin1String("QLabel") && isAnnounced(*label))
        return new AccessibleMessage(label);
    return nullptr;
}

} // namespace

void renewAccessibleObject(QWidget& control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&control);
    if (old == nullptr)
        return;
    QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent made(&control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

void placeAccessibleObject(QWidget& control)
{
    // Qt's accessibility in a browser places a control's element as the control shows, and only
    // then: telling it the moved control shows has it placed anew. (It hears of every event,
    // though it never counts as active.)
    if (QGuiApplication::platformName() != QLatin1String("wasm") || !control.isVisible())
        return;
    QAccessibleEvent shown(&control, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace vantor
