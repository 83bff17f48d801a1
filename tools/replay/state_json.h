#pragma once

#include <nlohmann/json.hpp>

// The game as one JSON object: every field of the record by its name, and every control
// property the game sets. Keys keep the record's declared order.

namespace vantor {
class Game;
}

namespace vantor::replay {

nlohmann::ordered_json stateJson(const Game& game);
nlohmann::ordered_json controlsJson(const Game& game);

} // namespace vantor::replay
