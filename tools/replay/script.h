#pragma once

#include "controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One line of a replay script, parsed: what the player or a timer did, or how the draws go on.

namespace vantor::replay {

struct TickEvent { Timer timer; };
struct ButtonEvent { Button button; };
struct AddCardClick {};
struct SlotClick { int slot; };
struct QueueDraws { std::vector<float> values; };
struct Reseed { std::uint64_t seed; };

using Event = std::variant<TickEvent, ButtonEvent, AddCardClick, SlotClick, QueueDraws, Reseed>;

struct ParsedLine {
    std::optional<Event> event; // empty for a blank line or a comment
    std::string error;          // set when the line is malformed
};

ParsedLine parseLine(std::string_view line);

} // namespace vantor::replay
