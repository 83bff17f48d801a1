/*
 * Drives one table through 200000 random events from a seeded careless player and asserts after
 * each event that findViolations reports nothing. It also counts the games that were in play
 * before an event and afterwards show New game with every card dealt, and it requires more than 20
 * of them.
 */
#include "table.h"

#include <random>
#include <vector>

namespace vantor::testing {
namespace {

// A careless player: clicks anywhere, legal or not, but picks an offered target often enough
// that games get played to their end.
class CarelessPlayer {
public:
    explicit CarelessPlayer(unsigned seed) : m_random(seed) {}

    void act(Table& t)
    {
        // A roll of 0 to 99 splits the events as follows: 30% draw ticks, 20% add clicks, 40% slot
        // clicks and 5% other timers. Start and New game get 2% each. The last 1% quits only once
        // in 21 tries, so a quit comes about once in 2100 events and most games run until the deal
        // is complete.
        const int roll = pick(0, 99);
        if (roll < 30)
            t.game.tick(Timer::Timer1);
        else if (roll < 50)
            t.game.Picadd_Click();
        else if (roll < 90)
            t.click(chooseSlot(t));
        else if (roll < 95)
            t.game.tick(static_cast<Timer>(pick(1, 3)));
        else if (roll < 97)
            t.start();
        else if (roll < 99)
            t.newGame();
        else if (pick(0, 20) == 0)
            t.quit();
    }

private:
    int chooseSlot(const Table& t)
    {
        // In select mode, half of the clicks go to a slot that move_to marks 1, so real moves
        // happen. Every other click lands on any of the kCards slots, including hidden or illegal
        // ones.
        if (t.state().select_mode == 1 && pick(0, 1) == 0) {
            std::vector<int> targets;
            for (int i = 0; i < kCards; ++i)
                if (t.state().move_to[static_cast<std::size_t>(i)] == 1)
                    targets.push_back(i);
            if (!targets.empty())
                return targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))];
        }
        return pick(0, kCards - 1);
    }

    // Both bounds are inclusive, so pick(0, 99) has 100 outcomes.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
};

// Plays many games of random events and checks the whole game after each one.
TEST(RandomWalk, EveryEventKeepsTheGameConsistent)
{
    Table t;
    // A fixed seed makes the walk repeatable, so the event number in a failure message reproduces
    // it.
    CarelessPlayer player(20261213);
    int gamesEnded = 0;
    for (long event = 1; event <= 200000; ++event) {
        // This is read before the event, so a game counts only once: on the event that ends it
        // while it was in play.
        const bool wasPlaying = t.controls().isShown(Button::Cmdquit);
        player.act(t);
        if (wasPlaying && t.state().dealt == kCards && t.controls().isShown(Button::Cmdnew))
            ++gamesEnded;
        const auto violations = findViolations(t.game);
        ASSERT_TRUE(violations.empty()) << "after event " << event << ": " << ::testing::PrintToString(violations);
    }
    EXPECT_GT(gamesEnded, 20) << "the walk should play games to their end";
}

} // namespace
} // namespace vantor::testing
