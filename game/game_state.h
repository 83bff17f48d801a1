#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Every variable of the game, under the names the rules use. Per-slot and per-card arrays have
// 53 entries (entry 52 is never a pile and stays 0); move_to and move_from have 62 (only 0..51
// are ever set). Between events of a running game: piles fill slots 0..last_pile with no gap,
// every slot above last_pile has pile_size 0 and movable 0, the pile sizes add up to dealt, and
// card_used marks exactly the dealt cards. A field that holds no value yet is an empty optional.

namespace vantor {

using Flags53 = std::array<std::int16_t, 53>;
using Flags62 = std::array<std::int16_t, 62>;

struct GameState {
    std::optional<float> random_card;        // the last value drawn by the draw tick, 0..51
    std::optional<float> next_card;          // the card the next deal lays down
    std::optional<std::int16_t> selected_pile; // the pile clicked first; 60 after a cancel
    std::optional<std::int16_t> target_pile;   // the pile clicked second; 60 after a cancel
    std::int16_t last_pile = -1;             // right-most pile, -1 on an empty table
    Flags53 pile_card{};                     // card index of each pile's top card
    Flags53 card_used{};                     // 1 for each card dealt in this game
    Flags53 pile_number{};                   // number 1..13 of each pile's top card
    Flags53 pile_suit{};                     // suit 1..4 of each pile's top card
    std::int32_t score = 0;                  // pile_points + bonus_points, as last shown
    std::int32_t bonus_points = 0;           // bonuses banked, add bonuses and penalties
    std::int32_t pile_points = 0;            // weighted pile sizes of the first row
    std::int16_t bonus = 0;                  // the running countdown, 0..100
    std::int16_t dealt = 0;                  // cards dealt in this game, 0..52
    std::int16_t cards_left = 0;             // 52 - dealt as of the last deal
    Flags53 pile_size{};                     // cards in each pile, 0 where none lies
    Flags53 movable{};                       // 1 where the pile can move, as of the last move check
    std::int16_t any_movable = 0;            // 1 when some pile can move
    Flags62 move_to{};                       // 1 at each target offered to the selected pile
    Flags62 move_from{};                     // 1 at the selected pile while targets are offered
    std::int16_t select_mode = 0;            // 0 waiting for a pile, 1 targets offered
    std::int16_t high_score = 0;             // best score of this run
};

} // namespace vantor
