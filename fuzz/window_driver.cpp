/*
 * Drives one frmvantor as the window system, a screen reader and the event loop would, while
 * holding back every timer event that fire does not send. The constructor finds the three woken
 * timers by name, filters their events and counts each start. made scans the window's children
 * into layout rows and filters the push buttons it places, so their delayed clicks are held too.
 * deliver turns each decoded event into the matching Qt call, then runs the event loop once. due
 * and canDeliver report what could fire now, and mouse timestamps come from the shared clock plus
 * a base that grows from driver to driver.
 */
#include "window_driver.h"

#include "overloaded.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimerEvent>
#include <QWindow>
// The window-system entries QtTest itself drives windows through; QtGui exports them.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <stdexcept>

namespace vantor::fuzz {

namespace {

// The position within kWokenTimers also indexes m_timers and m_starts; a timer outside it, such as
// Timer1, throws out_of_range.
std::size_t wokenIndex(Timer which)
{
    for (std::size_t i = 0; i < kWokenTimers.size(); ++i)
        if (kWokenTimers.at(i) == which)
            return i;
    throw std::out_of_range("the draw timer is never woken");
}

// Timestamps keep on from one window to the next, far enough apart that no two presses of
// different runs make a double click.
unsigned long g_nextTimestampBase = 0;
constexpr unsigned long kGapBetweenRuns = 60'000;

QString textOf(const KeyStroke& stroke)
{
    // Only A to Z and space carry text, and other keys go out with empty text. Qt's letter key
    // codes are the uppercase character codes, so Qt::Key_A gives "a", or "A" with Shift.
    if (stroke.key < Qt::Key_A || stroke.key > Qt::Key_Z)
        return stroke.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const QChar letter(stroke.key);
    return stroke.modifiers.testFlag(Qt::ShiftModifier) ? QString(letter) : QString(letter.toLower());
}

} // namespace

WindowDriver::WindowDriver(frmvantor& window, std::shared_ptr<std::chrono::nanoseconds> clock)
    : m_window(window)
    , m_clock(std::move(clock))
    , m_timestampBase(g_nextTimestampBase)
{
    for (std::size_t i = 0; i < kWokenTimers.size(); ++i) {
        // A woken timer with no child of its name throws before the window is shown.
        QTimer* timer = m_window.findChild<QTimer*>(toQString(nameOf(kWokenTimers.at(i))));
        if (timer == nullptr)
            throw std::runtime_error("the window has no timer " + std::string(nameOf(kWokenTimers.at(i))));
        m_timers.at(i) = timer;
        timer->installEventFilter(this);
        // A restart stops the timer and starts it again; each start is seen as it becomes active.
        m_startWatchers.push_back(timer->bindableActive().addNotifier([this, i, timer] {
            // The notifier runs on every change of active, and only a change to active is counted,
            // so a stop alone adds nothing.
            if (timer->isActive())
                ++m_starts.at(i);
        }));
    }
    m_window.show();
    QCoreApplication::processEvents();
}

WindowDriver::~WindowDriver()
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(*m_clock);
    // The next driver's timestamps start past this one's last: base 0 with the clock at 2,500 ms
    // gives a next base of 62,500.
    g_nextTimestampBase = m_timestampBase + static_cast<unsigned long>(now.count()) + kGapBetweenRuns;
    for (QTimer* timer : m_timers)
        timer->removeEventFilter(this);
}

bool WindowDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Covers both the woken timers and the filtered push buttons: their timer events are swallowed
    // unless fire is sending one, and all other events pass.
    if (event->type() == QEvent::Timer && !m_firing)
        return true;
    return QObject::eventFilter(watched, event);
}

const MadeControls& WindowDriver::made()
{
    const auto& children = m_window.children();
    // Rows are rescanned only when the window's number of children changes; m_childrenSeen
    // starting at -1 forces the first scan.
    if (children.size() == m_childrenSeen)
        return m_made;
    m_childrenSeen = children.size();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr)
            continue;
        try {
            // rowOf throws out_of_range for a name with no layout row, and such children are
            // skipped. A push button gets the filter only when it fills an empty row; a later
            // widget in a filled row replaces it without one.
            QWidget*& slot = m_made.at(rowOf(widget->objectName()));
            if (slot == nullptr && qobject_cast<QPushButton*>(widget) != nullptr)
                widget->installEventFilter(this);
            slot = widget;
        } catch (const std::out_of_range&) {
        }
    }
    return m_made;
}

const QTimer& WindowDriver::timer(Timer which) const { return *m_timers.at(wokenIndex(which)); }

int WindowDriver::starts(Timer which) const { return m_starts.at(wokenIndex(which)); }

QWidget* WindowDriver::buttonOf(Button which) const { return m_made.at(rowOf(toQString(nameOf(which)))); }

bool WindowDriver::hasDelayedClick(Button which) const
{
    const QWidget* button = buttonOf(which);
    // A click is waiting when the event dispatcher holds a timer registered on the button; a
    // button never made has none.
    return button != nullptr && !QAbstractEventDispatcher::instance()->registeredTimers(const_cast<QWidget*>(button)).isEmpty();
}

std::vector<std::variant<Timer, Button>> WindowDriver::due() const
{
    std::vector<std::variant<Timer, Button>> due;
    for (Timer which : kWokenTimers)
        if (timer(which).isActive())
            due.emplace_back(which);
    // Timers come first, then these three buttons in fixed order, so the same state always gives
    // the same list.
    for (Button which : {Button::Cmdstart, Button::Cmdquit, Button::Cmdnew})
        if (hasDelayedClick(which))
            due.emplace_back(which);
    return due;
}

bool WindowDriver::canDeliver(const WindowEvent& event) const
{
    const auto* fires = std::get_if<TimerFires>(&event);
    // Only time-outs depend on the timers' state; every other kind of event is accepted here.
    if (fires == nullptr)
        return true;
    return std::visit(Overloaded{
                          [this](Timer which) { return timer(which).isActive(); },
                          [this](Button which) { return hasDelayedClick(which); },
                      },
                      fires->timer);
}

void WindowDriver::deliver(const WindowEvent& event)
{
    std::visit(Overloaded{
                   [this](const MousePress& e) {
                       // A press reports its own button as held, and a release reports none held.
                       mouse(QEvent::MouseButtonPress, e.button, e.spot.point, e.button);
                   },
                   [this](const MouseRelease& e) {
                       mouse(QEvent::MouseButtonRelease, e.button, e.spot.point, Qt::NoButton);
                   },
                   [this](const KeyStroke& e) { key(e); },
                   [this](const PressAction& e) { pressAction(e.row); },
                   [this](const TimerFires& e) {
                       std::visit(Overloaded{
                                      [this](Timer which) {
                                          QTimer& timer = *m_timers.at(wokenIndex(which));
                                          // The time-out is the timer's own id sent as a timer
                                          // event, as the event loop would send it.
                                          fire(timer, timer.timerId());
                                      },
                                      [this](Button which) {
                                          QWidget& button = *buttonOf(which);
                                          const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&button);
                                          // Assumes canDeliver returned true for this event, so
                                          // the button has at least one registered timer to fire.
                                          fire(button, timers.constFirst().timerId);
                                      },
                                  },
                                  e.timer);
                   },
                   [this](const ClockJump& e) { *m_clock += e.span; },
                   [this](const ShowWindow& e) { show(e.state); },
                   [this](const PaintImage& e) { paint(e.scale); },
               },
               event);
    // Runs what the event queued; no timer fires here, because the filter holds every timer event
    // outside fire.
    QCoreApplication::processEvents();
}

void WindowDriver::mouse(QEvent::Type type, Qt::MouseButton button, QPoint point, Qt::MouseButtons held)
{
    QWindow* window = m_window.windowHandle();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(*m_clock);
    // Milliseconds of the shared clock plus this driver's base, narrowed to int for Qt's entry.
    const auto timestamp = static_cast<int>(m_timestampBase + static_cast<unsigned long>(now.count()));
    qt_handleMouseEvent(window, point, window->mapToGlobal(point), held, button, type, Qt::NoModifier, timestamp);
}

void WindowDriver::key(const KeyStroke& stroke)
{
    QWindow* window = m_window.windowHandle();
    // A press and a release with the same key and text make one stroke.
    qt_handleKeyEvent(window, QEvent::KeyPress, stroke.key, stroke.modifiers, textOf(stroke));
    qt_handleKeyEvent(window, QEvent::KeyRelease, stroke.key, stroke.modifiers, textOf(stroke));
}

void WindowDriver::pressAction(std::size_t row)
{
    // made() rescans first, so controls made by earlier events are found; rows never made and
    // controls without a press action are left alone.
    QWidget* control = made().at(row);
    if (control == nullptr)
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface* actions = accessible != nullptr ? accessible->actionInterface() : nullptr;
    if (actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
}

void WindowDriver::fire(QObject& target, int timerId)
{
    // Timer events reach watched objects only while m_firing is set, that is, while this event is
    // being sent.
    m_firing = true;
    QTimerEvent timeout(timerId);
    QCoreApplication::sendEvent(&target, &timeout);
    m_firing = false;
}

void WindowDriver::show(WindowState state)
{
    switch (state) {
    case WindowState::Hidden: m_window.hide(); break;
    case WindowState::Shown: m_window.show(); break;
    case WindowState::Minimised: m_window.showMinimized(); break;
    case WindowState::Restored: m_window.showNormal(); break;
    }
}

void WindowDriver::paint(double scale)
{
    // A scale of 2 on a 400x300 window gives an 800x600 image at device pixel ratio 2, so the
    // window paints at its logical size.
    QImage image(m_window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    m_window.render(&image);
}

} // namespace vantor::fuzz
