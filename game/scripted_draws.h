#pragma once

#include "uniform.h"

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// A source of draws that someone scripts: the queued values come first, in order, and when the
// queue is empty a seeded generator serves, so a script need only name the draws it cares about.

namespace vantor {

class ScriptedDraws {
public:
    explicit ScriptedDraws(std::uint64_t seed = 1) : m_engine(seed) {}

    float next()
    {
        if (m_queue.empty())
            return unitFromBits(static_cast<std::uint32_t>(m_engine()));
        const float value = m_queue.front();
        m_queue.pop_front();
        return value;
    }

    void queue(float value) { m_queue.push_back(value); }
    void queue(const std::vector<float>& values) { m_queue.insert(m_queue.end(), values.begin(), values.end()); }
    void reseed(std::uint64_t seed) { m_engine.seed(seed); }

    // The game keeps the returned callable, so this object must outlive the game.
    Uniform uniform() { return [this] { return next(); }; }

private:
    std::deque<float> m_queue;
    std::mt19937_64 m_engine;
};

} // namespace vantor
