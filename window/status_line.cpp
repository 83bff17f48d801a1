#include "status_line.h"

#include <QAccessibleInterface>
#include <QEvent>
#include <QTimer>

namespace vantor {

namespace {

class AccessibleSentence : public QAccessibleInterface {
public:
    AccessibleSentence(QWidget& window, const StatusLine& line, QString sentence)
        : m_window(&window)
        , m_line(line)
        , m_sentence(std::move(sentence))
    {
    }

    bool isValid() const override { return !m_window.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window.data()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text what) const override { return what == QAccessible::Name ? m_sentence : QString(); }
    void setText(QAccessible::Text /*what*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    // A filler: a reader says a focused one by its name alone, with no role after it.
    QAccessible::Role role() const override { return QAccessible::Client; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Nothing to see: a reader's review of the screen passes it by.
        state.invisible = true;
        state.focusable = true;
        state.focused = isCurrent() && m_window && m_window->isActiveWindow();
        return state;
    }

private:
    bool isCurrent() const { return m_line.accessible() == this; }

    QPointer<QWidget> m_window;
    const StatusLine& m_line;
    QString m_sentence;
};

void sendFocus(QAccessibleInterface* focused)
{
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace

StatusLine::StatusLine(QWidget& window)
    : QObject(&window)
    , m_window(&window)
{
    m_current = QAccessible::registerAccessibleInterface(new AccessibleSentence(window, *this, m_sentence));
    window.installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

StatusLine::~StatusLine()
{
    QAccessible::removeActivationObserver(this);
    for (QAccessible::Id id : {m_previous, m_current})
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* StatusLine::accessible() const { return QAccessible::accessibleInterface(m_current); }

void StatusLine::say(const QString& sentence)
{
    retire(m_previous);
    m_previous = m_current;
    m_sentence = sentence;
    m_current = QAccessible::registerAccessibleInterface(new AccessibleSentence(*m_window, *this, sentence));
    standOn();
}

void StatusLine::retire(QAccessible::Id id)
{
    if (id != 0)
        QAccessible::deleteAccessibleInterface(id);
}

void StatusLine::standOn()
{
    if (QAccessible::isActive() && m_window && m_window->isActiveWindow())
        sendFocus(accessible());
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    // The bridge tells of the activation first (it filters the whole application's events).
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        standOn();
    return QObject::eventFilter(watched, event);
}

// The bridge to the accessibility bus comes up on a reply that can arrive after the window was
// already activated, and then tells no one: a screen reader would not learn that the window is
// active for as long as it stays so. The bridge is made ready just after this call, hence the
// queued call.
void StatusLine::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!m_window || !m_window->isActiveWindow())
            return;
        QAccessible::State activation;
        activation.active = true;
        QAccessibleStateChangeEvent activated(m_window.data(), activation);
        QAccessible::updateAccessibility(&activated);
        standOn();
    });
}

} // namespace vantor
