/*
 * Decides once per input whether it is printed for replay, and formats the generator's draws as
 * one line. The environment is read only on the first call, and only the input printed last is
 * kept for comparison.
 */
#include "replay_printout.h"

#include <cstdio>
#include <cstdlib>

namespace vantor::fuzz {

bool printsInput(const std::uint8_t* data, std::size_t size)
{
    static const bool wanted = std::getenv("VANTOR_FUZZ_REPLAY") != nullptr;
    static std::vector<std::uint8_t> lastPrinted;
    if (!wanted)
        return false;
    std::vector<std::uint8_t> input(data, data + size);
    if (input == lastPrinted)
        return false;
    lastPrinted = std::move(input);
    std::printf("# input of %zu bytes\n", size);
    return true;
}

std::string rngLine(const std::vector<float>& draws)
{
    if (draws.empty())
        return {};
    std::string line = "rng";
    for (float u : draws) {
        char value[32];
        // %.9g gives nine significant digits, enough for any float to read back exactly; 0.25
        // prints as 0.25.
        std::snprintf(value, sizeof value, " %.9g", static_cast<double>(u));
        line += value;
    }
    return line;
}

} // namespace vantor::fuzz
