// The engine under libFuzzer. Each input is one run of the program: the window opens, then every
// event the input decodes to reaches the game whether or not the window could raise it, and the
// generator returns what the input says. After each event the whole game is checked, plus what
// the invariant checker cannot see from one state alone: every card is laid at most once per
// game, a deal adds exactly one card, an event the window could not raise changes nothing, a draw
// tick stops at the first undealt card it hits, and the high score takes every better score at
// the end of a game and never drops.
//
// With VANTOR_FUZZ_REPLAY set, each input is also written to standard output as a vantor-replay
// script, so a failing input can be replayed and read event by event.

#include "fuzz_input.h"
#include "invariants.h"
#include "replay_printout.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace vantor::fuzz {
namespace {

// A tick that keeps drawing this long has lost its way: with one card left the chance of
// missing it this often is nil.
constexpr std::size_t kDrawsPerEventLimit = 1'000'000;

std::uint64_t g_inputs = 0;
std::uint64_t g_events = 0;

// With -jobs the parent process runs no input; only the workers have totals to tell.
void printTotals()
{
    if (g_inputs > 0)
        std::fprintf(stderr, "vantor_fuzz: %" PRIu64 " events in %" PRIu64 " inputs\n", g_events, g_inputs);
}

auto fieldsOf(const GameState& s)
{
    return std::tie(s.random_card, s.next_card, s.selected_pile, s.target_pile, s.last_pile, s.pile_card, s.card_used,
                    s.pile_number, s.pile_suit, s.score, s.bonus_points, s.pile_points, s.bonus, s.dealt, s.cards_left,
                    s.pile_size, s.movable, s.any_movable, s.move_to, s.move_from, s.select_mode, s.high_score);
}

bool isTick(const Event& event, Timer timer)
{
    return event.kind == Event::Kind::Tick && static_cast<Timer>(event.value) == timer;
}

bool isPress(const Event& event, Button button)
{
    return (event.kind == Event::Kind::ButtonClick || event.kind == Event::Kind::AccessKey)
        && static_cast<Button>(event.value) == button;
}

bool windowCouldRaise(const Game& game, const Event& event)
{
    const Controls& c = game.controls();
    switch (event.kind) {
    case Event::Kind::Slot: return isCardIndex(event.value) && c.Piccard(event.value).visible && c.Piccard(event.value).enabled;
    case Event::Kind::AddCard: return c.Picadd().visible;
    case Event::Kind::ButtonClick:
    case Event::Kind::AccessKey: return c.isShown(static_cast<Button>(event.value));
    case Event::Kind::Tick: return c.timer(static_cast<Timer>(event.value)).running;
    }
    return false;
}

class Run {
public:
    Run(const std::uint8_t* data, std::size_t size, bool printReplay)
        : m_input(data, size)
        , m_game([this] { return draw(); })
        , m_printReplay(printReplay)
    {
    }

    void play()
    {
        std::vector<Event> events;
        while (readEvents(m_input, m_game, events)) {
            for (const Event& event : events)
                step(event);
            events.clear();
        }
    }

private:
    float draw()
    {
        if (m_draws.size() >= kDrawsPerEventLimit)
            fail("the draws of one event do not end");
        const float u = m_input.draw();
        m_draws.push_back(u);
        return u;
    }

    void step(const Event& event)
    {
        ++m_eventNumber;
        ++g_events;
        m_event = event;
        m_draws.clear();
        const bool couldRaise = windowCouldRaise(m_game, event);
        const GameState before = m_game.state();
        if (!couldRaise)
            m_controlsBefore = m_game.controls();

        apply(m_game, event);
        if (m_printReplay)
            printReplay();

        const auto violations = findViolations(m_game);
        if (!violations.empty()) {
            std::string all = "invariants broken:";
            for (const std::string& violation : violations)
                all += "\n  " + violation;
            fail(all.c_str());
        }
        const GameState& after = m_game.state();
        if (!couldRaise && (fieldsOf(after) != fieldsOf(before) || !(m_game.controls() == m_controlsBefore)))
            fail("an event the window could not raise changed the game");
        if (!m_draws.empty() && !isTick(event, Timer::Timer1) && event.kind != Event::Kind::AddCard)
            fail("a draw outside the draw tick and the deal");
        if (couldRaise && isTick(event, Timer::Timer1))
            checkDrawTick(before, after);
        if (couldRaise && isPress(event, Button::Cmdstart))
            checkFreshGame(after);
        checkDeal(before, after);
        if (after.high_score < before.high_score)
            fail("the high score dropped");
        if (m_game.controls().isShown(Button::Cmdnew) && !m_wasShowingNew && after.score > after.high_score)
            fail("a game ended above the high score without setting it");
        m_wasShowingNew = m_game.controls().isShown(Button::Cmdnew);
    }

    // Each draw but the last hit a card already dealt; the last found an undealt one and the
    // tick keeps it. With the deck dealt, or every card still marked after a Quit, nothing is drawn.
    void checkDrawTick(const GameState& before, const GameState& after)
    {
        int undealt = 0;
        for (int card = 0; card < kCards; ++card)
            undealt += before.card_used[static_cast<std::size_t>(card)] == 0 ? 1 : 0;
        if (before.dealt == kCards || undealt == 0) {
            if (!m_draws.empty())
                fail("the draw tick drew with no card to find");
            return;
        }
        if (m_draws.empty())
            fail("the draw tick made no draw");
        for (std::size_t i = 0; i < m_draws.size(); ++i) {
            const int card = cardOf(m_draws[i]);
            const bool isLast = i + 1 == m_draws.size();
            if ((before.card_used[static_cast<std::size_t>(card)] == 0) != isLast)
                fail(isLast ? "the draw tick stopped on a dealt card" : "the draw tick passed over an undealt card");
        }
        const int found = cardOf(m_draws.back());
        if (!after.next_card || static_cast<int>(*after.next_card) != found)
            fail("the draw tick did not keep the card it found");
    }

    void checkFreshGame(const GameState& after)
    {
        for (int card = 0; card < kCards; ++card)
            if (after.card_used[static_cast<std::size_t>(card)] != 0)
                fail("a game starts with a card marked as dealt");
        if (after.dealt != 0 || after.last_pile != kNoPile)
            fail("a game starts with cards on the table");
        m_laidThisGame = {};
    }

    void checkDeal(const GameState& before, const GameState& after)
    {
        if (after.dealt > kCards)
            fail("dealt is past 52");
        if (after.dealt <= before.dealt)
            return;
        if (after.dealt != before.dealt + 1 || m_event.kind != Event::Kind::AddCard)
            fail("dealt grew by more than one card, or without a deal");
        if (after.last_pile < 0)
            fail("a deal left no pile");
        const int card = after.pile_card[static_cast<std::size_t>(after.last_pile)];
        if (!isCardIndex(card))
            fail("a deal laid no card");
        auto& laid = m_laidThisGame[static_cast<std::size_t>(card)];
        if (before.card_used[static_cast<std::size_t>(card)] != 0 || laid)
            fail("a card laid twice in one game");
        laid = true;
    }

    void printReplay()
    {
        if (!m_draws.empty())
            std::printf("%s\n", rngLine(m_draws).c_str());
        std::printf("%s\n", replayLine(m_event).c_str());
    }

    [[noreturn]] void fail(const char* what)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "vantor_fuzz: after event %ld (%s): %s\n", m_eventNumber, replayLine(m_event).c_str(), what);
        std::fprintf(stderr, "vantor_fuzz: run the input again with VANTOR_FUZZ_REPLAY=1 for its replay script\n");
        std::abort();
    }

    Input m_input;
    std::vector<float> m_draws; // what the generator returned during the current event
    Game m_game;
    Controls m_controlsBefore;
    Event m_event{};
    long m_eventNumber = 0;
    std::array<bool, kCards> m_laidThisGame{};
    bool m_printReplay;
    bool m_wasShowingNew = false;
};

} // namespace
} // namespace vantor::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::atexit(vantor::fuzz::printTotals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ++vantor::fuzz::g_inputs;
    vantor::fuzz::Run run(data, size, vantor::fuzz::printsInput(data, size));
    run.play();
    return 0;
}
