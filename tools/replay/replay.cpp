#include "replay.h"

#include "game.h"
#include "script.h"
#include "state_json.h"

#include <deque>
#include <istream>
#include <ostream>
#include <random>
#include <string>

namespace vantor::replay {

namespace {

inline constexpr std::uint64_t kDefaultSeed = 1;

// Draws come from the queued values first, then from the tool's own seeded generator.
class ScriptedDraws {
public:
    float next()
    {
        if (m_queue.empty())
            return unitFromBits(static_cast<std::uint32_t>(m_engine()));
        const float value = m_queue.front();
        m_queue.pop_front();
        return value;
    }
    void queue(const std::vector<float>& values) { m_queue.insert(m_queue.end(), values.begin(), values.end()); }
    void reseed(std::uint64_t seed) { m_engine.seed(seed); }

private:
    std::deque<float> m_queue;
    std::mt19937_64 m_engine{kDefaultSeed};
};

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
    out << line.dump() << '\n' << std::flush;
}

} // namespace

int run(std::istream& events, std::ostream& out, std::ostream& errors)
{
    ScriptedDraws draws;
    Game game([&draws] { return draws.next(); });
    print(out, "load", game);

    std::string line;
    for (long number = 1; std::getline(events, line); ++number) {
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
        print(out, line, game);
    }
    return 0;
}

} // namespace vantor::replay
