// Writes the fuzzer's seed corpus: a few scripted games encoded as fuzzer inputs, so that the
// fuzzer starts from whole games (deals, moves, game ends, Quit with the deck dealt) rather than
// from nothing. Each game is played through the fuzzer's own decoder and then replayed from the
// bytes written, so a seed that would not replay as written is never saved.
//
//   vantor_fuzz_seeds <folder>

#include "fuzz_input.h"
#include "seed_files.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace vantor::fuzz {
namespace {

// Plays one scripted game and keeps the bytes that make it: actions in order at the front, the
// generator's values at the back (last first).
class SeedWriter {
public:
    explicit SeedWriter(std::uint32_t seed)
        : m_random(seed)
        , m_game([this] { return draw(); })
    {
    }

    const Game& game() const { return m_game; }
    const GameState& state() const { return m_game.state(); }
    bool shown(Button button) const { return m_game.controls().isShown(button); }
    bool playing() const { return shown(Button::Cmdquit); }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    void act(std::uint8_t action, std::optional<std::uint8_t> argument = std::nullopt)
    {
        std::vector<std::uint8_t> bytes{action};
        if (argument)
            bytes.push_back(*argument);
        m_actions.insert(m_actions.end(), bytes.begin(), bytes.end());
        Input input(bytes.data(), bytes.size());
        std::vector<Event> events;
        readEvents(input, m_game, events);
        for (const Event& event : events)
            apply(m_game, event);
    }

    // One step of a tidy player: take an offered target, else select a pile that can move,
    // else deal.
    void playTidily()
    {
        act(code::kDrawTick);
        if (state().select_mode == 1)
            act(code::kTakeTarget, static_cast<std::uint8_t>(pick(0, 255)));
        else if (state().any_movable == 1)
            act(code::kSelectMovable, static_cast<std::uint8_t>(pick(0, 255)));
        else
            act(code::kAddCard);
    }

    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> all = m_actions;
        all.insert(all.end(), m_draws.rbegin(), m_draws.rend());
        return all;
    }

private:
    // Draws from a seeded generator, written in turn as the middle, the lowest and the highest
    // value of the card drawn, and as its own 24 bits: all four deal the same card.
    float draw()
    {
        const auto bits = static_cast<std::uint32_t>(m_random()) & 0xFFFFFFu;
        const float u = unitFromBits(bits);
        const auto card = static_cast<std::uint8_t>(cardOf(u));
        switch (m_drawCount++ % 4) {
        case 0: m_draws.push_back(static_cast<std::uint8_t>(code::kCardMiddle + card)); break;
        case 1: m_draws.push_back(static_cast<std::uint8_t>(code::kCardLowest + card)); break;
        case 2: m_draws.push_back(static_cast<std::uint8_t>(code::kCardHighest + card)); break;
        default:
            for (std::uint32_t byte : {160u, bits >> 16, bits >> 8, bits})
                m_draws.push_back(static_cast<std::uint8_t>(byte & 0xFFu));
        }
        return u;
    }

    std::mt19937 m_random;
    std::vector<std::uint8_t> m_actions;
    std::vector<std::uint8_t> m_draws;
    unsigned m_drawCount = 0;
    Game m_game;
};

void tidyGames(SeedWriter& w)
{
    for (int game = 0; game < 2; ++game) {
        w.act(code::kStart);
        while (w.playing())
            w.playTidily();
        w.act(code::kNew);
    }
    w.act(code::kStart + 1);
    while (w.state().dealt < 10)
        w.playTidily();
    w.act(code::kQuit);
}

// Deals the whole deck without moving, then quits if the game still runs: every card stays
// marked until New game, and the draw tick must not look for one.
void wholeDeckThenQuit(SeedWriter& w)
{
    w.act(code::kStart);
    while (w.playing() && w.state().dealt < kCards) {
        w.act(code::kDrawTick);
        w.act(code::kAddCard);
    }
    w.act(code::kQuit);
    for (int i = 0; i < 3; ++i)
        w.act(code::kDrawTick);
    w.act(code::kNew);
    w.act(code::kDrawTick);
    w.act(code::kStart);
    w.act(code::kDrawTick);
    w.act(code::kAddCard);
}

// The gaps a window could open: events on hidden controls, deals with no tick between, the
// penalty floor, a countdown that ran out, cancels, and the access keys.
void oddMoments(SeedWriter& w)
{
    for (std::uint8_t action : {std::uint8_t{code::kSlot + 0}, std::uint8_t{code::kSlot + 51}, code::kAddCard,
                                code::kCountdownTick, code::kNoAddTick, code::kPenaltyTick, code::kQuit, code::kNew})
        w.act(action);
    for (std::uint8_t off = 0; off < 8; ++off)
        w.act(static_cast<std::uint8_t>(code::kOffTable + off));
    w.act(code::kStart + 1);
    w.act(code::kAddCard);
    w.act(code::kAddCard);
    w.act(code::kAddCard);
    for (int i = 0; i < 15; ++i)
        w.act(code::kSlot + 0);
    w.act(static_cast<std::uint8_t>(code::kCountdownRun + 5));
    for (int i = 0; i < 40 && w.playing(); ++i) {
        w.act(code::kDrawTick);
        if (w.state().any_movable == 1) {
            w.act(code::kSelectMovable, 0);
            if (w.state().select_mode == 1)
                w.act(static_cast<std::uint8_t>(code::kSlot + *w.state().selected_pile));
        }
        w.act(code::kAddCard);
        w.act(code::kNoAddTick);
    }
    while (w.playing())
        w.playTidily();
    w.act(code::kNew + 1);
    w.act(code::kStart);
    w.act(code::kQuit + 1);
}

// Any event at all, weighted roughly as a careless player clicks.
void careless(SeedWriter& w)
{
    for (int i = 0; i < 500; ++i) {
        const int roll = w.pick(0, 99);
        if (roll < 30)
            w.act(code::kDrawTick);
        else if (roll < 50)
            w.act(code::kAddCard);
        else if (roll < 70)
            w.act(static_cast<std::uint8_t>(code::kSlot + w.pick(0, kCards - 1)));
        else if (roll < 80)
            w.act(code::kTakeTarget, static_cast<std::uint8_t>(w.pick(0, 255)));
        else if (roll < 88)
            w.act(code::kSelectMovable, static_cast<std::uint8_t>(w.pick(0, 255)));
        else if (roll < 94)
            w.act(static_cast<std::uint8_t>(w.pick(code::kCountdownTick, code::kStart - 1)));
        else
            w.act(static_cast<std::uint8_t>(w.pick(code::kStart, code::kCountdownRun - 1)));
    }
}

auto summary(const GameState& s)
{
    return std::make_tuple(s.dealt, s.last_pile, s.score, s.high_score, s.pile_size, s.pile_card, s.card_used);
}

bool replaysAsWritten(const std::vector<std::uint8_t>& bytes, const Game& played)
{
    Input input(bytes.data(), bytes.size());
    Game game([&input] { return input.draw(); });
    std::vector<Event> events;
    while (readEvents(input, game, events)) {
        for (const Event& event : events)
            apply(game, event);
        events.clear();
    }
    return summary(game.state()) == summary(played.state()) && game.controls() == played.controls();
}

} // namespace
} // namespace vantor::fuzz

int main(int argc, char** argv)
{
    using namespace vantor::fuzz;
    const auto folder = seedFolder(argc, argv);
    if (!folder)
        return 2;
    const std::vector<std::tuple<std::string, std::uint32_t, std::function<void(SeedWriter&)>>> seeds{
        {"tidy-games-1", 1, tidyGames},
        {"tidy-games-2", 2, tidyGames},
        {"whole-deck-then-quit-1", 3, wholeDeckThenQuit},
        {"whole-deck-then-quit-2", 4, wholeDeckThenQuit},
        {"odd-moments", 5, oddMoments},
        {"careless-1", 6, careless},
        {"careless-2", 7, careless},
    };
    for (const auto& [name, seed, play] : seeds) {
        SeedWriter writer(seed);
        play(writer);
        const auto bytes = writer.bytes();
        if (!replaysAsWritten(bytes, writer.game())) {
            std::fprintf(stderr, "%s: does not replay as written\n", name.c_str());
            return 1;
        }
        writeSeed(*folder, name, bytes);
    }
    return 0;
}
