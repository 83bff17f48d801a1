#pragma once

#include "fuzz_input.h"
#include "layout.h"

#include <QPoint>
#include <QRect>
#include <Qt>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// How the window's fuzzer reads its input: each action from the front of the bytes becomes one or
// more things that can happen to the window, as the window system, a screen reader, the event
// loop or the passing of time would bring them. Every byte sequence is a valid run.

namespace vantor::fuzz {

// Where a press or release lands: a point of the window, in logical pixels, and what it was aimed
// at, for the printout (a row of the layout table, or none for a point of the bare table).
struct Spot {
    QPoint point;
    std::optional<std::size_t> row;
};

struct MousePress {
    Qt::MouseButton button;
    Spot spot;
};
struct MouseRelease {
    Qt::MouseButton button;
    Spot spot;
};
// A key pressed and released while the window has the keyboard.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
};
// A screen reader's press on the control of a layout row.
struct PressAction {
    std::size_t row;
};
// The event loop's time-out of a timer that is due: one of the woken timers, or the delayed click
// of a button pressed by its access key or a screen reader.
struct TimerFires {
    std::variant<Timer, Button> timer;
};
struct ClockJump {
    std::chrono::nanoseconds span;
};
enum class WindowState : std::uint8_t { Hidden, Shown, Minimised, Restored };
struct ShowWindow {
    WindowState state;
};
// The whole window painted into an image of this many device pixels to a logical one.
struct PaintImage {
    double scale;
};

using WindowEvent =
    std::variant<MousePress, MouseRelease, KeyStroke, PressAction, TimerFires, ClockJump, ShowWindow, PaintImage>;

std::string describe(const WindowEvent& event);

// What the decoder needs to know of the window and its game as they are now.
struct WindowNow {
    const Game& game;
    // The mouse button held down, if any: the next press or release action releases it.
    std::optional<Qt::MouseButton> held;
    // The timers the event loop could fire now.
    std::span<const std::variant<Timer, Button>> due;
    // Where a row's control stands now, in logical pixels.
    std::function<QRect(std::size_t row)> place;
};

// Reads the next action from the front of the input and appends the events it stands for. False
// once the input holds no more actions.
bool readWindowEvents(Input& input, const WindowNow& now, std::vector<WindowEvent>& events);

// The byte values of actions, for writing inputs by program.
namespace windowCode {
inline constexpr std::uint8_t kClickSlot = 0;       // + slot 0..51: a left click in its middle
inline constexpr std::uint8_t kClickAddCard = 52;   // .. 79: a left click on the add card where it stands
inline constexpr std::uint8_t kClickButton = 80;    // .. 85: on Cmdstart, Cmdquit, Cmdnew, by (b - 80) % 3
inline constexpr std::uint8_t kSelectMovable = 86;  // .. 91, then n: click the n-th pile that can move
inline constexpr std::uint8_t kTakeTarget = 92;     // .. 97, then n: click the n-th pile offered
inline constexpr std::uint8_t kMouse = 98;          // .. 113, then row, spot: press a button there, or
                                                    //    release the one held
inline constexpr std::uint8_t kKey = 114;           // .. 129: a key of the key table
inline constexpr std::uint8_t kPressAction = 130;   // .. 141, then row: a screen reader's press
inline constexpr std::uint8_t kFire = 142;          // .. 157: the event loop fires the n-th due timer
inline constexpr std::uint8_t kCountdownRun = 158;  // .. 163: the countdown fires 17 × (1..6) times
inline constexpr std::uint8_t kClock = 164;         // .. 227: a clock jump of the jump table
inline constexpr std::uint8_t kWindow = 228;        // .. 235: hidden, shown, minimised, restored
inline constexpr std::uint8_t kPaint = 236;         // .. 241: painted at 1x, 1.5x, 2x
inline constexpr std::uint8_t kClickAnywhere = 242; // .. 255, then x, y: a left click at any point

// Jumps of the jump table worth naming: one draw interval, and an idle second (500 ticks).
inline constexpr std::uint8_t kOneInterval = kClock + 4;
inline constexpr std::uint8_t kOneSecond = kClock + 26;
inline constexpr std::uint8_t kOneHour = kClock + 34;
} // namespace windowCode

} // namespace vantor::fuzz
