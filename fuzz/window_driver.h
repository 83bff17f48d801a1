#pragma once

#include "frmvantor.h"
#include "window_expectations.h"
#include "window_input.h"

#include <QEvent>
#include <QObject>
#include <QProperty>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <variant>
#include <vector>

// Brings events to the real window as the window system, a screen reader and the event loop
// would: mouse and keys through Qt's window-system entry, presses through the accessibility
// interfaces, and time-outs as timer events, only to timers that are due. The event loop runs
// after each event, but the window's timers and its buttons' delayed clicks fire only when the
// input says so, so every input plays the same way however slowly it runs.

namespace vantor::fuzz {

// The timers the event loop wakes the window for.
inline constexpr std::array kWokenTimers{Timer::Timer2, Timer::Timer3, Timer::Timer4};

class WindowDriver : public QObject {
public:
    WindowDriver(frmvantor& window, std::shared_ptr<std::chrono::nanoseconds> clock);
    ~WindowDriver() override;

    // Whether the event can reach the window now: a time-out only of a due timer.
    bool canDeliver(const WindowEvent& event) const;
    void deliver(const WindowEvent& event);

    // The timers the event loop could fire now.
    std::vector<std::variant<Timer, Button>> due() const;
    bool hasDelayedClick(Button which) const;

    const MadeControls& made();
    const QTimer& timer(Timer which) const;
    // How many times the window started or restarted the timer.
    int starts(Timer which) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint point, Qt::MouseButtons held);
    void key(const KeyStroke& stroke);
    void pressAction(std::size_t row);
    void fire(QObject& target, int timerId);
    void show(WindowState state);
    void paint(double scale);
    // The button's widget as last seen made.
    QWidget* buttonOf(Button which) const;

    frmvantor& m_window;
    std::shared_ptr<std::chrono::nanoseconds> m_clock;
    std::array<QTimer*, 3> m_timers{};
    std::array<int, 3> m_starts{};
    std::vector<QPropertyNotifier> m_startWatchers;
    MadeControls m_made{};
    qsizetype m_childrenSeen = -1;
    bool m_firing = false;
    unsigned long m_timestampBase;
};

} // namespace vantor::fuzz
