// Engine speed: events per second over whole games played by a simple player, and the cost of
// the events that run most often. Also counts heap allocations, since the 2 ms draw tick and a
// click that changes nothing must not allocate.

#include "game.h"
#include "simple_player.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using vantor::Game;

void WholeGames(benchmark::State& bench)
{
    Game game(vantor::seededUniform(1));
    vantor::bench::SimplePlayer player(game);
    std::int64_t events = 0;
    for (auto _ : bench)
        events += player.step();
    bench.counters["events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    bench.counters["games"] = static_cast<double>(player.gamesFinished());
}
BENCHMARK(WholeGames);

// The tick with k cards still undealt: 52 / k draws on average.
void DrawTick(benchmark::State& bench)
{
    Game game(vantor::seededUniform(2));
    game.Cmdstart_Click();
    const auto undealt = bench.range(0);
    while (52 - game.state().dealt > undealt) {
        game.Timer1_Timer();
        game.Picadd_Click();
        if (game.state().select_mode == 1 || !game.controls().isShown(vantor::Button::Cmdquit))
            break;
    }
    const auto before = g_allocations.load();
    for (auto _ : bench)
        game.Timer1_Timer();
    bench.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(DrawTick)->Arg(52)->Arg(10)->Arg(1);

// A click on a hidden slot and the tick of a stopped timer: ignored, and free.
void IgnoredEvents(benchmark::State& bench)
{
    Game game(vantor::seededUniform(3));
    game.Cmdstart_Click();
    const auto before = g_allocations.load();
    for (auto _ : bench) {
        game.Piccard_Click(51);
        game.Timer3_Timer();
    }
    bench.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(IgnoredEvents);

} // namespace

BENCHMARK_MAIN();
