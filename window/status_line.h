#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// What a screen reader stands on in the game's window, and hears news from: one object that only
// assistive technology knows of (no widget, no pixels, no input), named by the sentence of the
// last thing that changed the table. It holds the screen reader's focus while the window is
// active, so the reader keeps its place after the player switches away and back; the keyboard's
// focus does not move, so Tab, the arrows, Space and Enter still do nothing.
//
// Each sentence comes as a fresh accessible object taking the focus: a reader speaks a newly
// focused object once, and drops what it had reviewed of the table, so that its next look reads
// the table as it now is. Only the latest is the window's child.

namespace vantor {

class StatusLine : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit StatusLine(QWidget& window);
    ~StatusLine() override;
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    void say(const QString& sentence);
    QString sentence() const { return m_sentence; }

    // The accessible object of the latest sentence.
    QAccessibleInterface* accessible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void standOn();
    void retire(QAccessible::Id id);

    QPointer<QWidget> m_window;
    QString m_sentence;
    QAccessible::Id m_current = 0;
    // The sentence before the latest stays until the next, so that a reader still asking about the
    // focus it is leaving finds it.
    QAccessible::Id m_previous = 0;
};

} // namespace vantor
