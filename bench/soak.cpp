// A soak run: many games in one process, to show that the engine neither leaks nor drifts. A
// simple scripted player plays every game; now and then it also cancels a selection, clicks a
// pile that cannot move, lets the bonus countdown run out, lets the messages' timers fire, or
// quits. Prints the events per second and the peak memory (VmHWM) after 1,000 games and at the
// end, which must be equal in a release build, and checks the whole game after every game.
// (Under AddressSanitizer freed memory waits in quarantine, so the peak creeps up by itself.)
//
//   soak [games]      (default 1,000,000)
//
// Exits 1 if a check fails.

#include "game.h"
#include "invariants.h"
#include "simple_player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace vantor;

constexpr std::uint64_t kDefaultGames = 1'000'000;
constexpr std::uint64_t kWarmUpGames = 1'000;

// Peak resident memory of this process in kB, as the kernel counts it.
long peakMemoryKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The simple player with a careless streak. Odds are per event while a game runs.
class SoakPlayer {
public:
    SoakPlayer(Game& game, std::uint32_t seed)
        : m_game(game)
        , m_simple(game)
        , m_random(seed)
    {
    }

    std::uint64_t gamesFinished() const { return m_simple.gamesFinished(); }

    struct Tally {
        std::uint64_t quits = 0, cancels = 0, countdownTicks = 0, strayClicks = 0, simpleEvents = 0;
    };
    const Tally& tally() const { return m_tally; }

    // Raises one or more events and returns how many.
    int step()
    {
        if (!m_game.controls().isShown(Button::Cmdquit))
            return simpleStep();
        const GameState& state = m_game.state();
        // Chances per 10,000 events.
        const int roll = std::uniform_int_distribution<int>(0, 9999)(m_random);
        if (roll < 3) {
            ++m_tally.quits;
            m_game.Cmdquit_Click();
            return 1;
        }
        if (roll < 13)
            return runCountdownOut();
        if (roll < 63) {
            m_game.Timer3_Timer();
            m_game.Timer4_Timer();
            return 2;
        }
        if (roll < 163 && state.select_mode == 0 && state.last_pile >= 0) {
            ++m_tally.strayClicks;
            m_game.Piccard_Click(std::uniform_int_distribution<int>(0, state.last_pile)(m_random));
            return 1;
        }
        if (roll >= 9700 && state.select_mode == 1) {
            ++m_tally.cancels;
            m_game.Piccard_Click(*state.selected_pile);
            return 1;
        }
        return simpleStep();
    }

private:
    int runCountdownOut()
    {
        int ticks = 0;
        while (m_game.controls().timer(Timer::Timer2).running) {
            m_game.Timer2_Timer();
            ++ticks;
        }
        m_tally.countdownTicks += static_cast<std::uint64_t>(ticks);
        return ticks;
    }

    int simpleStep()
    {
        const int events = m_simple.step();
        m_tally.simpleEvents += static_cast<std::uint64_t>(events);
        return events;
    }

    Game& m_game;
    bench::SimplePlayer m_simple;
    std::mt19937 m_random;
    Tally m_tally;
};

bool reportViolations(const Game& game, std::uint64_t games)
{
    const auto violations = findViolations(game);
    for (const std::string& violation : violations)
        std::printf("after game %llu: %s\n", static_cast<unsigned long long>(games), violation.c_str());
    return violations.empty();
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t games = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : kDefaultGames;
    if (games == 0) {
        std::fprintf(stderr, "usage: %s [games]   (a whole number above 0)\n", argv[0]);
        return 2;
    }
    std::printf("soak: %llu games\n", static_cast<unsigned long long>(games));
    std::fflush(stdout);
    // The first reading raises the peak by itself (the stream's buffer, the locale); from the
    // second on a reading costs nothing new, so readings taken later compare fairly.
    peakMemoryKb();

    Game game(seededUniform(1));
    SoakPlayer player(game, 2);
    std::uint64_t events = 0;
    long warmPeakKb = -1;
    bool healthy = true;
    const auto started = std::chrono::steady_clock::now();
    while (player.gamesFinished() < games && healthy) {
        const std::uint64_t before = player.gamesFinished();
        events += static_cast<std::uint64_t>(player.step());
        if (player.gamesFinished() != before) {
            healthy = reportViolations(game, player.gamesFinished());
            if (player.gamesFinished() == kWarmUpGames)
                warmPeakKb = peakMemoryKb();
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    healthy = healthy && reportViolations(game, player.gamesFinished());
    const long endPeakKb = peakMemoryKb();

    std::printf("games:         %llu\n", static_cast<unsigned long long>(player.gamesFinished()));
    std::printf("events:        %llu in %.1f s\n", static_cast<unsigned long long>(events), elapsed.count());
    std::printf("events/s:      %.0f\n", static_cast<double>(events) / elapsed.count());
    const auto& tally = player.tally();
    std::printf("of which:      %llu by the simple player, %llu countdown ticks, %llu stray pile clicks, "
                "%llu cancels, %llu quits\n",
                static_cast<unsigned long long>(tally.simpleEvents), static_cast<unsigned long long>(tally.countdownTicks),
                static_cast<unsigned long long>(tally.strayClicks), static_cast<unsigned long long>(tally.cancels),
                static_cast<unsigned long long>(tally.quits));
    if (warmPeakKb >= 0)
        std::printf("VmHWM:         %ld kB after %llu games\n", warmPeakKb, static_cast<unsigned long long>(kWarmUpGames));
    std::printf("VmHWM:         %ld kB at the end\n", endPeakKb);
    if (warmPeakKb >= 0 && endPeakKb != warmPeakKb)
        std::printf("peak memory grew by %ld kB after the first %llu games\n", endPeakKb - warmPeakKb,
                    static_cast<unsigned long long>(kWarmUpGames));
    std::printf("checks:        %s\n", healthy ? "all held" : "FAILED");
    return healthy ? 0 : 1;
}
