/*
 * Creates a Game whose random draws come from ScriptedDraws and prints the starting state as
 * "load". It then parses each input line and visits the event onto the game or the draws, printing
 * the state after each event. Blank and comment lines print nothing. The first malformed line
 * stops the run with kMalformedInput.
 */
#include "replay.h"

#include "game.h"
#include "scripted_draws.h"
#include "script.h"
#include "state_json.h"

#include <istream>
#include <ostream>
#include <string>

namespace vantor::replay {

namespace {

// Has one overload for each Event alternative, since std::visit must handle every one of them.
struct Dispatch {
    Game& game;
    ScriptedDraws& draws;
    void operator()(const TickEvent& e) const { game.tick(e.timer); }
    void operator()(const ButtonEvent& e) const { game.press(e.button); }
    void operator()(const AddCardClick&) const { game.Picadd_Click(); }
    void operator()(const SlotClick& e) const { game.Piccard_Click(e.slot); }
    void operator()(const QueueDraws& e) const { draws.queue(e.values); }
    void operator()(const Reseed& e) const { draws.reseed(e.seed); }
};

void print(std::ostream& out, const std::string& event, const Game& game)
{
    const nlohmann::ordered_json line{
        {"event", event},
        {"state", stateJson(game)},
        {"controls", controlsJson(game)},
    };
    // Flushing after each line lets a reading process see each state as soon as it is produced.
    out << line.dump() << '\n' << std::flush;
}

} // namespace

int run(std::istream& events, std::ostream& out, std::ostream& errors)
{
    ScriptedDraws draws;
    Game game(draws.uniform());
    print(out, "load", game);

    std::string line;
    for (long number = 1; std::getline(events, line); ++number) {
        // Strips a trailing carriage return, so scripts with CRLF line endings parse the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const ParsedLine parsed = parseLine(line);
        if (!parsed.error.empty()) {
            errors << "line " << number << ": " << parsed.error << ": " << line << '\n';
            return kMalformedInput;
        }
        if (!parsed.event)
            continue;
        std::visit(Dispatch{game, draws}, *parsed.event);
        // The raw script line serves as the event's label.
        print(out, line, game);
    }
    return 0;
}

} // namespace vantor::replay
