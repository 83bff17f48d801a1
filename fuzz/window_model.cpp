/*
 * Works out, without a window, the handler calls each window event should cause, applying them to
 * the model's own Game and appending each call made. A left press arms the topmost shown control
 * under it, but only if that control takes clicks. The matching release makes a click only if it
 * still lands inside that control. Every handler call goes through hand, which first applies the
 * draw ticks that fell due by the clock. The game takes its draws from the tape reader, which
 * watches it.
 */
#include "window_model.h"

#include "draw_ticks.h"
#include "overloaded.h"
#include "window_expectations.h"

namespace vantor::fuzz {

namespace {

// The draw timer's period, from Timer1's interval in milliseconds; hand counts elapsed ticks in
// this unit.
const std::chrono::nanoseconds kDrawInterval = std::chrono::milliseconds(intervalMs(Timer::Timer1));

} // namespace

// Only slot controls of the Piccard family, the add card and buttons have a click handler. Every
// other binding gives none, which takesClick reads as not clickable.
std::optional<Event> clickOf(std::size_t row)
{
    return std::visit(Overloaded{
                          [](const SlotControl& member) -> std::optional<Event> {
                              if (member.family != Family::Piccard)
                                  return std::nullopt;
                              return Event{Event::Kind::Slot, member.slot};
                          },
                          [](AddCard) -> std::optional<Event> { return Event{Event::Kind::AddCard, 0}; },
                          [](Button which) -> std::optional<Event> {
                              return Event{Event::Kind::ButtonClick, static_cast<int>(which)};
                          },
                          [](const auto&) -> std::optional<Event> { return std::nullopt; },
                      },
                      layoutTable()[row].binding);
}

// m_draws is declared before m_game, so it is constructed first, as the game's draw lambda needs.
WindowModel::WindowModel(DrawTape& tape)
    : m_draws(tape)
    , m_game([this] { return m_draws.draw(); })
{
    m_draws.watch(m_game);
}

void WindowModel::deliver(const WindowEvent& event, std::chrono::nanoseconds now, std::vector<Event>& calls)
{
    // Reset first, so an event that hands the game nothing reports zero due ticks.
    m_lastDue = 0;
    std::visit(Overloaded{
                   [&](const MousePress& e) { press(e); },
                   [&](const MouseRelease& e) { release(e, now, calls); },
                   [](const KeyStroke&) {},
                   [&](const PressAction& e) { pressAction(e.row, now, calls); },
                   [&](const TimerFires& e) { fire(e, now, calls); },
                   [](const ClockJump&) {},
                   [&](const ShowWindow& e) { show(e.state); },
                   [](const PaintImage&) {},
               },
               event);
}

void WindowModel::press(const MousePress& press)
{
    // Any press records the held button, even a miss or a non-left button, and clears an earlier
    // arming.
    m_held = press.button;
    m_pressedOn.reset();
    if (const auto row = controlAt(press.spot.point); row && press.button == Qt::LeftButton && takesClick(*row))
        m_pressedOn = row;
}

// A click is a left press and release on one control, which takes clicks at both ends and still
// stands under the pointer at the release.
void WindowModel::release(const MouseRelease& release, std::chrono::nanoseconds now, std::vector<Event>& calls)
{
    // Every release consumes the arming, so a second release cannot click the same control again.
    const auto pressedOn = std::exchange(m_pressedOn, std::nullopt);
    m_held.reset();
    if (!pressedOn || release.button != Qt::LeftButton || !takesClick(*pressedOn))
        return;
    // The control's place is recomputed from the game as it stands now, so a control that moved
    // away from the pointer since the press gets no click.
    if (!expectedOf(layoutTable()[*pressedOn], m_game.controls()).place.contains(release.spot.point))
        return;
    if (const auto handler = clickOf(*pressedOn))
        hand(*handler, now, calls);
}

// A screen reader's press clicks a picture at once, where a click would; a button shows itself
// pressed and clicks when the event loop fires its delay.
void WindowModel::pressAction(std::size_t row, std::chrono::nanoseconds now, std::vector<Event>& calls)
{
    // Only pictures click at once; buttons wait for their delayed click, which arrives through
    // fire.
    if (kindOf(layoutTable()[row].binding) != ControlKind::Picture || !takesClick(row))
        return;
    if (const auto handler = clickOf(row))
        hand(*handler, now, calls);
}

void WindowModel::fire(const TimerFires& fires, std::chrono::nanoseconds now, std::vector<Event>& calls)
{
    std::visit(Overloaded{
                   [&](Timer which) { hand({Event::Kind::Tick, static_cast<int>(which)}, now, calls); },
                   [&](Button which) {
                       // A button's delayed click lands only while the window is not hidden and
                       // the button still shows; a minimised window still takes it.
                       if (!isHidden() && m_game.controls().isShown(which))
                           hand({Event::Kind::ButtonClick, static_cast<int>(which)}, now, calls);
                   },
               },
               fires.timer);
}

void WindowModel::show(WindowState state)
{
    switch (state) {
    case WindowState::Hidden: m_shown = false; break;
    case WindowState::Shown: m_shown = true; break;
    // Minimising keeps m_shown true, so isHidden stays false while takesInput turns false.
    case WindowState::Minimised:
        m_shown = true;
        m_minimised = true;
        break;
    case WindowState::Restored:
        m_shown = true;
        m_minimised = false;
        break;
    }
}

// The draw timer's ticks fall due every interval from the window's opening; each handler call
// gets all those due since the last, at most DrawTicks::kMostAtOnce of them.
void WindowModel::hand(const Event& handler, std::chrono::nanoseconds now, std::vector<Event>& calls)
{
    // Due ticks are the ticks elapsed by now minus those already counted: at 7.5 intervals with 3
    // counted, due is 4. All of them are counted, even those past the bound, so the excess is
    // dropped rather than carried; lastDue reports the full count.
    const long long due = now / kDrawInterval - m_ticksCounted;
    m_ticksCounted += due;
    m_lastDue = due;
    // At most kMostAtOnce draw ticks are applied, and they always come before the handler.
    for (long long tick = 0; tick < std::min<long long>(due, DrawTicks::kMostAtOnce); ++tick) {
        const Event drawTick{Event::Kind::Tick, static_cast<int>(Timer::Timer1)};
        apply(m_game, drawTick);
        calls.push_back(drawTick);
    }
    apply(m_game, handler);
    calls.push_back(handler);
}

std::optional<std::size_t> WindowModel::controlAt(QPoint point) const
{
    const auto table = layoutTable();
    // Scans from the last row to the first, so when places overlap a later row counts as the one
    // on top.
    for (std::size_t row = table.size(); row-- > 0;) {
        const Expected expected = expectedOf(table[row], m_game.controls());
        if (expected.shown && expected.place.contains(point))
            return row;
    }
    return std::nullopt;
}

bool WindowModel::takesClick(std::size_t row) const
{
    // Only a hidden window refuses clicks here; minimising is not checked.
    if (isHidden() || !clickOf(row))
        return false;
    const Expected expected = expectedOf(layoutTable()[row], m_game.controls());
    return expected.shown && expected.enabled;
}

} // namespace vantor::fuzz
