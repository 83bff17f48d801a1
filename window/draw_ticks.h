#pragma once

#include <chrono>
#include <functional>

// The draw timer's ticks, counted from a monotonic clock instead of woken for: the window asks
// how many fell due just before it hands the game an event. The phase keeps to whole intervals
// from the last start, as a real timer's would, however late it is asked.

namespace vantor {

// A monotonic time: only differences between two readings mean anything.
using MonotonicClock = std::function<std::chrono::nanoseconds()>;

// The system's steady clock.
MonotonicClock steadyClock();

class DrawTicks {
public:
    // Past the first tick after an idle spell, more ticks only move the generator on; a second's
    // worth keeps every gap between two quick clicks exact and costs well under a millisecond
    // even when the one card left to draw takes some fifty draws a tick.
    static constexpr int kMostAtOnce = 500;

    DrawTicks(MonotonicClock clock, std::chrono::nanoseconds interval);

    // Begins the phase anew from now, as enabling a timer does.
    void restart();

    // The ticks due since the last one counted, at most kMostAtOnce; the phase moves on by all of
    // them, the ones past the bound included.
    int takeDue();

private:
    MonotonicClock m_clock;
    std::chrono::nanoseconds m_interval;
    std::chrono::nanoseconds m_lastTick{};
};

} // namespace vantor
