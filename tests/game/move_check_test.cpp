/*
 * Checks which piles the game flags as movable after a series of deals, and when the game ends.
 * Each parameter row deals its top cards in order and lists the piles expected movable. The
 * end-of-game tests deal a whole deck and check the controls. The rows show the rule: a pile may
 * move onto the pile directly to its left or three places to its left when suit or number matches,
 * and pile 0 never moves.
 */
#include "number_format.h"
#include "table.h"

#include <vector>

namespace vantor::testing {
namespace {

struct ScanCase {
    const char* name;
    std::vector<int> piles;   // top cards, dealt in order
    std::vector<int> movable; // the piles expected movable
};

// gtest uses this to print a failing row by its name instead of its bytes.
void PrintTo(const ScanCase& row, std::ostream* out) { *out << row.name; }

class MoveCheck : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MoveCheck, FlagsThePilesThatCanMove)
{
    Table t;
    t.start();
    for (int c : GetParam().piles)
        t.deal(c);
    std::vector<int> movable;
    for (int i = 0; i < kCards; ++i)
        if (t.state().movable[static_cast<std::size_t>(i)] == 1)
            movable.push_back(i);
    EXPECT_EQ(movable, GetParam().movable);
    // any_movable must agree with the per-pile flags: 1 exactly when some pile is flagged.
    EXPECT_EQ(t.state().any_movable, movable.empty() ? 0 : 1);
    t.expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Tables, MoveCheck,
    ::testing::Values(
        ScanCase{"EmptyTable", {}, {}},
        ScanCase{"OnePile", {card(5, Hearts)}, {}},
        ScanCase{"SameSuitOnly", {card(5, Hearts), card(9, Hearts)}, {1}},
        ScanCase{"SameNumberOnly", {card(5, Hearts), card(5, Spades)}, {1}},
        ScanCase{"NoMatch", {card(5, Hearts), card(9, Spades)}, {}},
        ScanCase{"TwoApartIsNoMove", {card(5, Hearts), card(9, Spades), card(7, Hearts)}, {}},
        ScanCase{"ThreeLeftAlone", {card(5, Hearts), card(9, Spades), card(2, Clubs), card(4, Diamonds),
                                    card(9, Diamonds)}, {4}},
        ScanCase{"BothDirections", {card(9, Clubs), card(2, Hearts), card(3, Spades), card(9, Diamonds),
                                    card(4, Diamonds)}, {3, 4}},
        ScanCase{"PileZeroNeverMoves", {card(5, Hearts), card(5, Clubs)}, {1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EndOfGame, ComesWhenTheDeckIsDealtAndNothingMoves)
{
    Table t;
    t.start();
    const std::vector<int> order = neverMatchingOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        t.deal(order[i]);
        ASSERT_EQ(t.state().any_movable, 0) << "after deal " << i;
    }
    EXPECT_EQ(t.state().dealt, 52);
    EXPECT_FALSE(t.controls().Picadd().visible);
    EXPECT_FALSE(t.controls().isShown(Button::Cmdquit));
    EXPECT_TRUE(t.controls().isShown(Button::Cmdnew));
    EXPECT_FALSE(t.controls().timer(Timer::Timer2).running);
    for (int slot = 0; slot < kCards; ++slot) {
        EXPECT_TRUE(t.controls().Piccard(slot).visible);
        EXPECT_FALSE(t.controls().Piccard(slot).enabled);
    }
    EXPECT_TRUE(t.shown(Label::Lblscore2));
    EXPECT_FALSE(t.shown(Label::Lblcards2));
    EXPECT_FALSE(t.shown(Label::Lblbonus2));
    // With the high score starting at 0, the first finished game sets it to that game's score.
    EXPECT_EQ(t.state().high_score, t.state().score);
    EXPECT_TRUE(t.shown(Label::Lblhigh2));
    EXPECT_EQ(t.caption(Label::Lblhigh2), blankSigned(t.state().score));
    t.expectConsistent();
}

TEST(EndOfGame, WaitsForTheLastMove)
{
    std::vector<int> order = neverMatchingOrder();
    // Swapping the last two cards lets pile 50 match a neighbour, so the deck runs out with a move
    // still open.
    std::swap(order[50], order[51]); // now pile 50 can move onto a neighbour
    Table t;
    t.start();
    for (int c : order)
        t.deal(c);
    EXPECT_EQ(t.state().dealt, 52);
    EXPECT_TRUE(t.controls().isShown(Button::Cmdquit)) << "a pile can still move";
    EXPECT_FALSE(t.controls().Picadd().visible);
    ASSERT_EQ(t.state().movable[50], 1);

    t.click(50);
    // The test does not fix whether the match is the pile beside it or the one three back, so it
    // reads the marked target from move_to.
    const int target = t.state().move_to[49] == 1 ? 49 : 47;
    t.click(target);
    EXPECT_EQ(t.state().last_pile, 50);
    EXPECT_FALSE(t.controls().Picadd().visible) << "no card is left to deal";
    // The game ends after this move only if nothing else can move.
    EXPECT_EQ(t.controls().isShown(Button::Cmdnew), t.state().any_movable == 0);
    t.expectConsistent();
}

} // namespace
} // namespace vantor::testing
