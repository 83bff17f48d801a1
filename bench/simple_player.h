#pragma once

#include "game.h"

#include <cstdint>

// A deterministic player for benchmarks and soak runs: deals, takes a move whenever one exists
// (the right-most movable pile, its nearer target), lets the draw timer tick between clicks, and
// starts the next game when one ends. It only raises events a real window could raise.

namespace vantor::bench {

class SimplePlayer {
public:
    explicit SimplePlayer(Game& game) : m_game(game) {}

    // Raises one event and returns how many events that made (always 1).
    int step();

    std::uint64_t gamesFinished() const { return m_gamesFinished; }

private:
    Game& m_game;
    bool m_tickNext = true;
    std::uint64_t m_gamesFinished = 0;
};

} // namespace vantor::bench
