#pragma once

#include "draw_tape.h"
#include "fuzz_input.h"
#include "window_input.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// The window as the player and the rules see it, worked out without the window: which control a
// press lands on and whether the release makes it a click, how many draw ticks fall due, and a
// second game handed exactly the handler calls each event should cause: the due draw ticks first,
// then the handler of the control clicked or the timer fired. The window's game must keep up with
// it event for event.

namespace vantor::fuzz {

class WindowModel {
public:
    explicit WindowModel(DrawTape& tape);

    const Game& game() const { return m_game; }
    DrawTape::Reader& draws() { return m_draws; }

    // The mouse button held down since a press the window took.
    std::optional<Qt::MouseButton> held() const { return m_held; }
    // Whether the window system brings the window mouse and keys: shown, and not minimised.
    bool takesInput() const { return m_shown && !m_minimised; }
    bool isHidden() const { return !m_shown; }

    // Hands the model's game what the event delivered to the window causes, the clock standing at
    // now; appends each call it made. A release the window system took elsewhere only frees the
    // mouse.
    void deliver(const WindowEvent& event, std::chrono::nanoseconds now, std::vector<Event>& calls);
    void releaseElsewhere() { m_held.reset(); }

    // The ticks the last event delivered came with, the ones past the bound included.
    long long lastDue() const { return m_lastDue; }

private:
    void press(const MousePress& press);
    void release(const MouseRelease& release, std::chrono::nanoseconds now, std::vector<Event>& calls);
    void pressAction(std::size_t row, std::chrono::nanoseconds now, std::vector<Event>& calls);
    void fire(const TimerFires& fires, std::chrono::nanoseconds now, std::vector<Event>& calls);
    void show(WindowState state);
    void hand(const Event& handler, std::chrono::nanoseconds now, std::vector<Event>& calls);

    // The top control the game shows at the point, if any.
    std::optional<std::size_t> controlAt(QPoint point) const;
    // Whether the row's control takes a click now: a picture or button shown and enabled.
    bool takesClick(std::size_t row) const;

    DrawTape::Reader m_draws;
    Game m_game;
    bool m_shown = true;
    bool m_minimised = false;
    std::optional<Qt::MouseButton> m_held;
    std::optional<std::size_t> m_pressedOn; // the control a left press armed
    long long m_ticksCounted = 0;
    long long m_lastDue = 0;
};

// The handler call a click on the row's control makes, for a picture or a button.
std::optional<Event> clickOf(std::size_t row);

} // namespace vantor::fuzz
