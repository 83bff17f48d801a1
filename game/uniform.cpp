/*
 * Builds Uniform callables over a 32-bit Mersenne twister, with each callable owning its engine
 * through a shared pointer.
 */
#include "uniform.h"

#include <memory>
#include <random>

namespace vantor {

Uniform seededUniform(std::uint32_t seed)
{
    // Copies of the returned Uniform share this one engine, so they all advance a single sequence.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return unitFromBits(static_cast<std::uint32_t>((*engine)())); };
}

Uniform systemUniform()
{
    std::random_device entropy;
    // One value from the system's entropy becomes the seed.
    return seededUniform(entropy());
}

} // namespace vantor
