#pragma once

#include "cards.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What the player can see, as plain data: every property of the window's controls that the game
// sets (shown, enabled, caption, which card a slot shows, where the add card stands, which timers
// run). Only the game writes it; every write that changes something bumps revision(), so the
// window can tell in one comparison whether there is anything to redraw. A timer's starts()
// counts its stopped-to-running switches: a handler that stops and restarts a timer leaves it
// running but moves starts(), and the window restarts the real timer's interval from there.

namespace vantor {

enum class Label : std::uint8_t {
    Lblscore1, Lblscore2, Lblbonus1, Lblbonus2, Lblcards1, Lblcards2, Lblhigh1, Lblhigh2,
    Lblnoadd, Lblpenalty, Lblohje1, Lblohje2, Lblohje3,
};
inline constexpr int kLabelCount = 13;

enum class Button : std::uint8_t { Cmdstart, Cmdquit, Cmdnew };
inline constexpr int kButtonCount = 3;

enum class Timer : std::uint8_t { Timer1, Timer2, Timer3, Timer4 };
inline constexpr int kTimerCount = 4;

std::string_view nameOf(Label label);
std::string_view nameOf(Button button);
std::string_view nameOf(Timer timer);

// Interval of each timer in milliseconds: the draw, the bonus countdown and the two messages.
int intervalMs(Timer timer);

// The marker captions never change.
inline constexpr std::string_view kMovingThisCaption = "Moving this";
inline constexpr std::string_view kToHereCaption = "To here";

struct SlotState {
    bool visible = true;
    bool enabled = false;
    std::int16_t card = 0; // the card whose face the slot shows
    bool operator==(const SlotState&) const = default;
};

struct AddCardState {
    bool visible = false;
    int left = 0; // twips
    int top = 0;
    bool operator==(const AddCardState&) const = default;
};

struct LabelState {
    bool visible = false;
    std::string caption;
    bool operator==(const LabelState&) const = default;
};

struct TimerState {
    bool running = false;
    std::uint32_t starts = 0;
    bool operator==(const TimerState&) const = default;
};

class Controls {
public:
    // The state in which the window opens: the deck face up in card order, disabled; the title,
    // the instructions and "Start Playing" shown; the draw timer running; all else hidden.
    Controls();

    const SlotState& Piccard(int slot) const { return m_slots.at(index(slot)); }
    const AddCardState& Picadd() const { return m_addCard; }
    bool Lblinfo2(int slot) const { return m_movingThis.at(index(slot)); }
    bool Lblinfo3(int slot) const { return m_toHere.at(index(slot)); }
    const LabelState& Lbldeck(int slot) const { return m_pileSizes.at(index(slot)); }
    const LabelState& label(Label which) const { return m_labels.at(index(which)); }
    bool isShown(Button which) const { return m_buttons.at(index(which)); }
    const TimerState& timer(Timer which) const { return m_timers.at(index(which)); }

    std::uint64_t revision() const { return m_revision; }

    void showSlot(int slot, bool shown);
    void enableSlot(int slot, bool enabled);
    void setSlotCard(int slot, int card);
    void showAddCard(bool shown);
    void placeAddCardOnSlot(int slot);
    void showMovingThis(int slot, bool shown);
    void showToHere(int slot, bool shown);
    void showPileSize(int slot, bool shown);
    void setPileSizeCaption(int slot, std::string_view caption);
    void showLabel(Label which, bool shown);
    void setCaption(Label which, std::string_view caption);
    void showButton(Button which, bool shown);
    void runTimer(Timer which, bool running);

    bool operator==(const Controls& other) const;

private:
    template <typename E> static std::size_t index(E value) { return static_cast<std::size_t>(value); }
    template <typename T> void assign(T& field, const T& value);
    void assignCaption(std::string& field, std::string_view value);

    std::array<SlotState, kCards> m_slots{};
    AddCardState m_addCard{};
    std::array<bool, kCards> m_movingThis{};
    std::array<bool, kCards> m_toHere{};
    std::array<LabelState, kCards> m_pileSizes{};
    std::array<LabelState, kLabelCount> m_labels{};
    std::array<bool, kButtonCount> m_buttons{};
    std::array<TimerState, kTimerCount> m_timers{};
    std::uint64_t m_revision = 0;
};

} // namespace vantor
