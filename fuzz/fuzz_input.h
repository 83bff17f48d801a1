#pragma once

#include "game.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// How the fuzzer reads its input. Events come from the front of the bytes, the generator's values
// from the back, so a mutation at either end changes one without shifting the other. When the
// two ends meet the events stop; a draw asked for after that comes from a fixed-seed generator,
// so every input replays the same way and every draw tick can still find an undealt card.

namespace vantor::fuzz {

// One thing the player or a timer did, exactly as the window would hand it to the game, whether
// or not the control is shown, enabled or running at the time.
struct Event {
    enum class Kind : std::uint8_t { Slot, AddCard, ButtonClick, AccessKey, Tick };
    Kind kind = Kind::Tick;
    int value = 0; // the slot index (any int), the Button or the Timer
};

void apply(Game& game, const Event& event);

// The event as a line of a vantor-replay script. A click on an index that is no slot has no line
// there (the window cannot raise it), so it becomes a comment.
std::string replayLine(const Event& event);

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size);

    std::optional<std::uint8_t> takeFront();
    std::optional<std::uint8_t> takeBack();
    // The next generator value, 0 <= u < 1.
    float draw();

private:
    std::optional<std::uint32_t> takeBackWord(int bytes);

    const std::uint8_t* m_data;
    std::size_t m_front = 0;
    std::size_t m_back;
    std::mt19937 m_fallback;
};

// Reads the next action from the front of the input and appends the events it stands for, given
// the game as it is now. False once the input holds no more actions.
bool readEvents(Input& input, const Game& game, std::vector<Event>& events);

// The n-th (counting round) pile that can move now, and the n-th pile offered as a target; slot n
// when there is none.
int nthMovablePile(const GameState& state, int n);
int nthTargetPile(const GameState& state, int n);

// The card a generator value deals: floor(u × 52), as the draw tick computes it.
int cardOf(float u);

// The byte values of actions and draws, for writing inputs by hand or by program.
namespace code {
inline constexpr std::uint8_t kSlot = 0;         // + slot 0..51
inline constexpr std::uint8_t kOffTable = 104;   // + 0..7: an index that is no slot
inline constexpr std::uint8_t kDrawTick = 112;
inline constexpr std::uint8_t kAddCard = 160;
inline constexpr std::uint8_t kCountdownTick = 196;
inline constexpr std::uint8_t kNoAddTick = 208;
inline constexpr std::uint8_t kPenaltyTick = 212;
inline constexpr std::uint8_t kStart = 216;      // even: click, odd: access key
inline constexpr std::uint8_t kQuit = 222;
inline constexpr std::uint8_t kNew = 228;
inline constexpr std::uint8_t kCountdownRun = 234; // + 0..5: 17 × (1..6) countdown ticks
inline constexpr std::uint8_t kSelectMovable = 240; // then n: click the n-th movable pile
inline constexpr std::uint8_t kTakeTarget = 248;    // then n: click the n-th offered target

// Draws, read from the back: the middle, the lowest and the highest value dealing a card.
inline constexpr std::uint8_t kCardMiddle = 0;
inline constexpr std::uint8_t kCardLowest = 52;
inline constexpr std::uint8_t kCardHighest = 104;
} // namespace code

} // namespace vantor::fuzz
