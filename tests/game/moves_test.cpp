/*
 * Checks selecting a pile and moving it. A first click on a movable pile selects it and marks its
 * legal targets. A second click on a target moves the pile there, and any other second click
 * cancels. Moving a pile joins it onto the target, shifts the piles to its right one slot left,
 * and frees the last slot for the add card. A click on a pile that cannot move costs 10 bonus
 * points while at least 10 are banked.
 */
#include "slot_grid.h"
#include "table.h"

#include <vector>

namespace vantor::testing {
namespace {

// Reads the targets from the Lblinfo3 markers, and checks at each slot that the marker agrees with
// move_to.
std::vector<int> markedTargets(const Table& t)
{
    std::vector<int> targets;
    for (int i = 0; i < kCards; ++i) {
        EXPECT_EQ(t.state().move_to[static_cast<std::size_t>(i)] == 1, t.controls().Lblinfo3(i)) << i;
        if (t.controls().Lblinfo3(i))
            targets.push_back(i);
    }
    return targets;
}

// 3H, JD, 7C, QS, 5H, 7S: pile 5 may jump onto pile 2 (both sevens).
class JumpExample : public ::testing::Test {
protected:
    // Each test starts from the same six dealt piles, in which only pile 5 is movable.
    void SetUp() override
    {
        t.start();
        t.deal({card(3, Hearts), card(11, Diamonds), card(7, Clubs), card(12, Spades), card(5, Hearts),
                card(7, Spades)});
    }
    Table t;
};

TEST_F(JumpExample, SelectingMarksTheOneLegalTarget)
{
    t.click(5);
    EXPECT_EQ(t.state().select_mode, 1);
    EXPECT_EQ(markedTargets(t), std::vector<int>{2});
    EXPECT_TRUE(t.controls().Lblinfo2(5));
    EXPECT_FALSE(t.controls().Picadd().visible);
    t.expectConsistent();
}

TEST_F(JumpExample, MovingTheRightMostPileFreesItsSlot)
{
    const auto bonusPoints = t.state().bonus_points;
    // Four ticks leave 96 of the bonus, which the move banks before the bonus resets to 100.
    t.countdown(4);
    t.move(5, 2);
    const GameState& s = t.state();
    EXPECT_EQ(s.last_pile, 4);
    EXPECT_EQ(s.pile_card[2], card(7, Spades));
    EXPECT_EQ(s.pile_suit[2], Spades);
    EXPECT_EQ(s.pile_size[2], 2);
    // The moved pile's slot is cleared to zero in every array once it holds no pile.
    EXPECT_EQ(s.pile_card[5], 0);
    EXPECT_EQ(s.pile_size[5], 0);
    EXPECT_EQ(s.pile_number[5], 0);
    EXPECT_EQ(t.controls().Piccard(2).card, card(7, Spades));
    EXPECT_FALSE(t.controls().Piccard(5).visible);
    EXPECT_EQ(s.bonus_points, bonusPoints + 96);
    EXPECT_EQ(s.bonus, 100);
    EXPECT_EQ(t.controls().Picadd().left, slotLeft(5));
    EXPECT_TRUE(t.controls().Picadd().visible);
    EXPECT_EQ(s.movable[3], 1) << "the queen of spades now matches the seven of spades";
    // The selected and target piles stay recorded after the move completes.
    EXPECT_EQ(s.selected_pile, 5);
    EXPECT_EQ(s.target_pile, 2);
    t.expectConsistent();
}

TEST_F(JumpExample, MovingAnInnerPileShiftsTheRestLeft)
{
    t.move(5, 2);
    // After the first move, pile 3 (queen of spades) matches the seven of spades on pile 2 by
    // suit.
    t.click(3);
    EXPECT_EQ(markedTargets(t), std::vector<int>{2});
    t.click(2);
    const GameState& s = t.state();
    EXPECT_EQ(s.last_pile, 3);
    EXPECT_EQ(s.pile_card[2], card(12, Spades));
    EXPECT_EQ(s.pile_size[2], 3);
    EXPECT_EQ(s.pile_card[3], card(5, Hearts));
    EXPECT_EQ(t.controls().Piccard(3).card, card(5, Hearts));
    EXPECT_TRUE(t.controls().Piccard(3).visible);
    // The five of hearts shifts from slot 4 into slot 3, and slot 4 is left empty for the add
    // card.
    EXPECT_FALSE(t.controls().Piccard(4).visible);
    EXPECT_EQ(s.pile_size[4], 0);
    EXPECT_EQ(t.controls().Picadd().left, slotLeft(4));
    t.expectConsistent();
}

// Piles 1, 3 and 4 show 9C, 4D and 9D: pile 4 may go onto pile 3 (suit) or pile 1 (number).
struct SecondClick {
    const char* name;
    int slot;
    int movedOnto; // -1: the click cancels
};

void PrintTo(const SecondClick& row, std::ostream* out) { *out << row.name; }

class TwoTargets : public ::testing::TestWithParam<SecondClick> {};

// Pile 4 (nine of diamonds) matches pile 3 by suit and pile 1, three places back, by number.
TEST_P(TwoTargets, SecondClickMovesOrCancels)
{
    Table t;
    t.start();
    t.deal({card(13, Hearts), card(9, Clubs), card(1, Spades), card(4, Diamonds), card(9, Diamonds)});
    t.click(4);
    ASSERT_EQ(markedTargets(t), (std::vector<int>{1, 3}));
    const auto score = t.state().score;
    t.click(GetParam().slot);
    const GameState& s = t.state();
    EXPECT_EQ(s.select_mode, 0);
    EXPECT_EQ(markedTargets(t), std::vector<int>{});
    for (int i = 0; i < kCards; ++i)
        EXPECT_FALSE(t.controls().Lblinfo2(i));
    // The add card is hidden while a selection is pending and comes back once it ends.
    EXPECT_TRUE(t.controls().Picadd().visible);
    if (GetParam().movedOnto < 0) {
        EXPECT_EQ(s.last_pile, 4);
        EXPECT_EQ(s.score, score) << "a cancel costs nothing";
        EXPECT_EQ(s.selected_pile, kNoChoice);
        EXPECT_EQ(s.target_pile, kNoChoice);
    } else {
        // Either move removes the right-most pile, so the last pile is 3 both times.
        EXPECT_EQ(s.last_pile, 3);
        EXPECT_EQ(s.pile_card[static_cast<std::size_t>(GetParam().movedOnto)], card(9, Diamonds));
        EXPECT_EQ(s.pile_size[static_cast<std::size_t>(GetParam().movedOnto)], 2);
    }
    t.expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Clicks, TwoTargets,
    ::testing::Values(SecondClick{"OntoPileOne", 1, 1}, SecondClick{"OntoPileThree", 3, 3},
                      SecondClick{"PileZeroCancels", 0, -1}, SecondClick{"PileTwoCancels", 2, -1},
                      SecondClick{"SelectedPileCancels", 4, -1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Selection, AClickOnAnotherMovablePileOnlyCancels)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(5, Clubs), card(9, Diamonds), card(9, Spades)});
    t.click(3);
    ASSERT_EQ(markedTargets(t), std::vector<int>{2});
    // A second click never switches the selection; only a later click on pile 1 selects it, with
    // pile 0 as its target.
    t.click(1); // pile 1 could move too, but this click cancels
    EXPECT_EQ(t.state().select_mode, 0);
    EXPECT_EQ(t.state().last_pile, 3);
    t.click(1);
    EXPECT_EQ(markedTargets(t), std::vector<int>{0});
}

// A refused selection costs 10 while the bonus points allow it. Running the countdown out before
// the first deal banks only the add bonus, so penalties lead to exactly 10 and then 0.
TEST(Selection, PenaltyForAPileThatCannotMove)
{
    Table t;
    t.start();
    t.countdown(100);
    t.deal(card(5, Hearts));
    ASSERT_EQ(t.state().bonus_points, 100);
    // Eleven refused clicks, from 90 down to 0, each take 10 from both the bonus points and the
    // score and show the penalty label.
    for (int expected = 90; expected >= 0; expected -= 10) {
        const auto score = t.state().score;
        t.click(0);
        EXPECT_EQ(t.state().bonus_points, expected);
        EXPECT_EQ(t.state().score, score - 10);
        EXPECT_TRUE(t.shown(Label::Lblpenalty));
        EXPECT_TRUE(t.controls().Picadd().visible);
    }
    t.game.tick(Timer::Timer4);
    EXPECT_FALSE(t.shown(Label::Lblpenalty));
    t.click(0); // nothing left to charge
    EXPECT_EQ(t.state().bonus_points, 0);
    EXPECT_FALSE(t.shown(Label::Lblpenalty));
    EXPECT_FALSE(t.controls().timer(Timer::Timer4).running);
    t.expectConsistent();
}

TEST(Selection, NineBonusPointsAreNotCharged)
{
    Table t;
    t.start();
    // Nine countdown points plus the 100 add bonus bank 109; ten refusals take that to 9, and 9 is
    // below the 10 a penalty needs.
    t.countdown(91); // 9 left to bank
    t.deal(card(5, Hearts));
    for (int i = 0; i < 10; ++i)
        t.click(0);
    ASSERT_EQ(t.state().bonus_points, 9);
    // Hiding the label first shows that the next click does not show it again.
    t.game.tick(Timer::Timer4);
    t.click(0);
    EXPECT_EQ(t.state().bonus_points, 9);
    EXPECT_FALSE(t.shown(Label::Lblpenalty));
}

// Pile 2 has no pile three places to its left, so only its neighbour, the nine of clubs, could
// take it; with no match, nothing is selected.
TEST(Selection, PilesOneAndTwoLookOnlyOneLeft)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(9, Clubs), card(5, Spades)});
    t.click(2); // pile 0 matches by number but lies two places left
    EXPECT_EQ(t.state().select_mode, 0);
    EXPECT_EQ(markedTargets(t), std::vector<int>{});
}

} // namespace
} // namespace vantor::testing
