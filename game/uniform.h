#pragma once

#include <cstdint>
#include <functional>

// The game's source of chance: each call returns one value u with 0 <= u < 1. The game is handed
// one, so that tests and the replay tool can script every draw.

namespace vantor {

using Uniform = std::function<float()>;

// A value in [0, 1) from 24 random bits. Unlike a float distribution, it can never round up to 1.
constexpr float unitFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

// The generator the game plays with: a Mersenne twister seeded from the system's entropy.
Uniform systemUniform();

// The same generator with a fixed seed, for repeatable runs.
Uniform seededUniform(std::uint32_t seed);

} // namespace vantor
