/*
 * Counts how many draw-timer ticks have fallen due since the last count, using a clock instead of
 * a woken timer.
 */
#include "draw_ticks.h"

#include <algorithm>
#include <utility>

namespace vantor {

MonotonicClock steadyClock()
{
    return [] { return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()); };
}

DrawTicks::DrawTicks(MonotonicClock clock, std::chrono::nanoseconds interval)
    : m_clock(std::move(clock))
    , m_interval(interval)
{
    restart();
}

void DrawTicks::restart() { m_lastTick = m_clock(); }

int DrawTicks::takeDue()
{
    // For example, with a 2 ms interval and 7 ms elapsed, due is 3.
    const auto due = (m_clock() - m_lastTick) / m_interval;
    if (due <= 0)
        return 0;
    // The phase moves 6 ms, keeping the 1 ms remainder toward the next tick.
    m_lastTick += due * m_interval;
    return static_cast<int>(std::min<decltype(due)>(due, kMostAtOnce));
}

} // namespace vantor
