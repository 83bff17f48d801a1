/*
 * Checks scoring through a Table whose draws the tests choose. The cases cover slot-weighted pile
 * points, the score and its caption, the 100-tick countdown and what moves bank after it runs out,
 * and the high score kept across games.
 */
#include "number_format.h"
#include "table.h"

namespace vantor::testing {
namespace {

TEST(Scoring, FirstDealBeforeAnyTick)
{
    Table t;
    t.start();
    t.deal(card(5, Hearts));
    // Slot 0 weighs 130. The score of 330 is 200 more than the pile points.
    EXPECT_EQ(t.state().pile_points, 130);
    EXPECT_EQ(t.state().score, 330);
    EXPECT_EQ(t.caption(Label::Lblscore2), " 330");
}

TEST(Scoring, WeightsFallAcrossTheFirstRowAndStopAfterIt)
{
    const std::vector<int> order = neverMatchingOrder();
    Table t;
    t.start();
    int expected = 0;
    // Slots 0 to 12 weigh 130, 120 and so on down to 10, for 910 in all, and slot 13 adds nothing.
    // neverMatchingOrder keeps any move from becoming possible, so piles stay one to a slot.
    for (int slot = 0; slot < 14; ++slot) {
        t.deal(order[static_cast<std::size_t>(slot)]);
        expected += slot < 13 ? 130 - 10 * slot : 0;
        EXPECT_EQ(t.state().pile_points, expected) << "after a pile in slot " << slot;
    }
}

TEST(Scoring, AMoveShiftsPilesIntoHeavierSlots)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(9, Hearts), card(2, Clubs)});
    EXPECT_EQ(t.state().pile_points, 130 + 120 + 110);
    // The pile in slot 1 goes onto slot 0, making one pile of two worth 130 × 2. The clubs pile
    // shifts from slot 2 into slot 1, worth 120, for 380 in all, and slot 2 is left hidden.
    t.move(1, 0);
    EXPECT_EQ(t.state().pile_points, 130 * 2 + 120);
    EXPECT_EQ(t.controls().Lbldeck(0).caption, "2");
    EXPECT_FALSE(t.controls().Lbldeck(2).visible);
}

TEST(Countdown, RunsOutAfterAHundredTicks)
{
    Table t;
    t.start();
    // After 99 ticks the bonus is 1 and Timer2 still runs. The hundredth tick brings it to 0 and
    // stops the timer.
    t.countdown(99);
    EXPECT_EQ(t.state().bonus, 1);
    EXPECT_TRUE(t.controls().timer(Timer::Timer2).running);
    t.countdown(1);
    EXPECT_EQ(t.state().bonus, 0);
    EXPECT_EQ(t.caption(Label::Lblbonus2), " 0");
    EXPECT_FALSE(t.controls().timer(Timer::Timer2).running);
    t.deal(card(5, Hearts));
    EXPECT_EQ(t.state().bonus_points, 100) << "a run-out countdown banks nothing";
}

TEST(Countdown, MovesAfterItRanOutBankZeroThenAHundred)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(5, Clubs), card(5, Diamonds), card(5, Spades)});
    t.countdown(100);
    ASSERT_FALSE(t.controls().timer(Timer::Timer2).running);
    const auto banked = t.state().bonus_points;
    // After the run-out, the first move banks 0 and resets bonus to 100 without restarting Timer2.
    // The next move then banks that 100.
    t.move(3, 2);
    EXPECT_EQ(t.state().bonus_points, banked);
    EXPECT_EQ(t.state().bonus, 100);
    EXPECT_FALSE(t.controls().timer(Timer::Timer2).running) << "a move leaves the countdown alone";
    EXPECT_EQ(t.caption(Label::Lblbonus2), " 0");
    t.move(2, 1);
    EXPECT_EQ(t.state().bonus_points, banked + 100);
}

TEST(HighScore, KeepsTheBestOfTheRun)
{
    Table t;
    t.start();
    // A high score of 0 is recorded, but Lblhigh2 stays hidden while the final score is shown.
    t.quit(); // a game with no deal scores 0, which beats nothing
    EXPECT_EQ(t.state().high_score, 0);
    EXPECT_FALSE(t.shown(Label::Lblhigh2));
    EXPECT_TRUE(t.shown(Label::Lblscore2));
    EXPECT_EQ(t.caption(Label::Lblscore2), " 0");

    t.newGame();
    t.start();
    t.deal(card(5, Hearts));
    t.quit();
    EXPECT_EQ(t.state().high_score, 330);
    EXPECT_EQ(t.caption(Label::Lblhigh2), " 330");
    EXPECT_TRUE(t.shown(Label::Lblhigh1));

    t.newGame();
    t.start();
    t.countdown(100);
    // The countdown ran out first, so this deal scores 130 + 100 = 230, which leaves the 330 high
    // score in place.
    t.deal(card(5, Hearts)); // 130 + 100 = 230: lower
    t.quit();
    EXPECT_EQ(t.state().high_score, 330);
    EXPECT_EQ(t.caption(Label::Lblhigh2), " 330");
}

} // namespace
} // namespace vantor::testing
