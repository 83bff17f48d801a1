/*
 * Turns the game's state record and its controls into ordered JSON objects for the replay's output
 * lines. ordered_json keeps keys in insertion order, so they appear as written here. An empty
 * optional becomes null.
 */
#include "state_json.h"

#include "game.h"

namespace vantor::replay {

namespace {

using Json = nlohmann::ordered_json;

template <typename T> Json orNull(const std::optional<T>& value)
{
    // For example, an empty random_card is written as null rather than left out.
    return value ? Json(*value) : Json(nullptr);
}

Json shownAndCaption(const LabelState& label)
{
    return Json{{"visible", label.visible}, {"caption", label.caption}};
}

} // namespace

Json stateJson(const Game& game)
{
    const GameState& s = game.state();
    return Json{
        {"random_card", orNull(s.random_card)},
        {"next_card", orNull(s.next_card)},
        {"selected_pile", orNull(s.selected_pile)},
        {"target_pile", orNull(s.target_pile)},
        {"last_pile", s.last_pile},
        {"pile_card", s.pile_card},
        {"card_used", s.card_used},
        {"pile_number", s.pile_number},
        {"pile_suit", s.pile_suit},
        {"score", s.score},
        {"bonus_points", s.bonus_points},
        {"pile_points", s.pile_points},
        {"bonus", s.bonus},
        {"dealt", s.dealt},
        {"cards_left", s.cards_left},
        {"pile_size", s.pile_size},
        {"movable", s.movable},
        {"any_movable", s.any_movable},
        {"move_to", s.move_to},
        {"move_from", s.move_from},
        {"select_mode", s.select_mode},
        {"high_score", s.high_score},
    };
}

Json controlsJson(const Game& game)
{
    const Controls& c = game.controls();
    Json slots = Json::array();
    Json movingThis = Json::array();
    Json toHere = Json::array();
    Json pileSizes = Json::array();
    // Four arrays run in parallel, all indexed by slot k from 0 to kCards - 1.
    for (int k = 0; k < kCards; ++k) {
        const SlotState& slot = c.Piccard(k);
        slots.push_back(Json{{"visible", slot.visible}, {"enabled", slot.enabled}, {"card", slot.card}});
        movingThis.push_back(c.Lblinfo2(k));
        toHere.push_back(c.Lblinfo3(k));
        pileSizes.push_back(shownAndCaption(c.Lbldeck(k)));
    }
    const AddCardState& add = c.Picadd();
    Json json{
        {"Piccard", std::move(slots)},
        {"Picadd", Json{{"visible", add.visible}, {"left", add.left}, {"top", add.top}}},
        {"Lblinfo2", std::move(movingThis)},
        {"Lblinfo3", std::move(toHere)},
        {"Lbldeck", std::move(pileSizes)},
    };
    // Labels are taken by enum index and keyed by nameOf. operator[] adds each one after the
    // arrays above.
    for (int i = 0; i < kLabelCount; ++i) {
        const auto label = static_cast<Label>(i);
        json[std::string(nameOf(label))] = shownAndCaption(c.label(label));
    }
    // Only visibility is written for each of the three buttons.
    for (Button button : {Button::Cmdstart, Button::Cmdquit, Button::Cmdnew})
        json[std::string(nameOf(button))] = Json{{"visible", c.isShown(button)}};
    Json timers = Json::object();
    for (int i = 0; i < kTimerCount; ++i) {
        const auto timer = static_cast<Timer>(i);
        // The timers object maps each timer's name to whether it is running.
        timers[std::string(nameOf(timer))] = c.timer(timer).running;
    }
    json["timers"] = std::move(timers);
    return json;
}

} // namespace vantor::replay
