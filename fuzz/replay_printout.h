#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What both fuzzers print of an input when VANTOR_FUZZ_REPLAY is set: a vantor-replay script of
// the calls the game got, with the generator's values queued before the calls that draw them.

namespace vantor::fuzz {

// Whether this input is to be printed: VANTOR_FUZZ_REPLAY is set, and it is not the input just
// printed (libFuzzer runs an input a second time when it suspects a leak). Prints its heading.
bool printsInput(const std::uint8_t* data, std::size_t size);

// "rng 0.5 0.25 …"; empty for no draws.
std::string rngLine(const std::vector<float>& draws);

} // namespace vantor::fuzz
