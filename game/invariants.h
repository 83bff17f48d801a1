#pragma once

#include <string>
#include <vector>

// A consistency check of the whole game between two events: the record's ranges and the
// invariants of a running game, and what the player sees agreeing with the record. Tests, the
// fuzzer and the random walks call it after every event; an empty result means all holds.

namespace vantor {

class Game;

std::vector<std::string> findViolations(const Game& game);

} // namespace vantor
