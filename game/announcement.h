#pragma once

#include "controls.h"
#include "game.h"
#include "game_state.h"

#include <optional>
#include <string>

// What a screen reader says after an event: one sentence for what the player did or saw happen to
// the table, read from the game as it stood just before the event and as it stands after, so that
// the rules stay in the handlers alone. Empty for an event that changed nothing a player is told
// of: a draw tick, a countdown tick with bonus left, a message going, a click the game did not take.

namespace vantor {

struct GameBefore {
    const GameState& state;
    const Controls& controls;
};

// clickedSlot is the slot the event clicked, if it was a click on a slot.
std::string announcement(const GameBefore& before, const Game& after, std::optional<int> clickedSlot = {});

} // namespace vantor
