#pragma once

#include "fuzz_input.h"
#include "game.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// The generator of the window's game and of the game the fuzzer plays beside it. The n-th draw of
// either returns a card that game has not dealt yet, the one the n-th pick names among them, so
// that every draw tick draws exactly once: the draws a game made count the ticks it was given, and
// two games given the same events draw the same cards. The picks come from a generator seeded by
// the last two bytes of the input, taken at the first draw: an idle hour draws 500 times, which
// would eat an input's events if every pick were a byte of it.

namespace vantor::fuzz {

class DrawTape {
public:
    explicit DrawTape(Input& input);

    // A generator for the game watched; each keeps its own place on the tape.
    class Reader {
    public:
        explicit Reader(DrawTape& tape) : m_tape(tape) {}
        void watch(const Game& game) { m_game = &game; }
        float draw();
        std::size_t draws() const { return m_next; }
        // The values drawn since the last call.
        std::vector<float> takeRecent() { return std::exchange(m_recent, {}); }

    private:
        DrawTape& m_tape;
        const Game* m_game = nullptr;
        std::size_t m_next = 0;
        std::vector<float> m_recent;
    };

private:
    std::uint32_t pick(std::size_t n);

    Input& m_input;
    std::vector<std::uint32_t> m_picks;
    std::mt19937 m_picker;
};

} // namespace vantor::fuzz
