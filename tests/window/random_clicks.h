#pragma once

#include <QLabel>
#include <QList>
#include <QRandomGenerator>
#include <QWidget>

// A random player's next click: any control of the window that a player could click now, the add
// card three times as likely as the rest so that games get on, and Quit only when asked for, so
// that they get long. nullptr when nothing can be clicked.
inline QWidget* randomClickable(const QWidget& window, QRandomGenerator& chooser, bool mayQuit)
{
    QList<QWidget*> clickable;
    for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || !control->isEnabled() || qobject_cast<QLabel*>(control) != nullptr)
            continue;
        if (control->objectName() == QLatin1String("Cmdquit") && !mayQuit)
            continue;
        clickable << control;
        if (control->objectName() == QLatin1String("Picadd"))
            clickable << control << control;
    }
    return clickable.isEmpty() ? nullptr : clickable.at(chooser.bounded(static_cast<int>(clickable.size())));
}
