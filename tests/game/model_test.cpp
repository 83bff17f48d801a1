/*
 * Checks the plain building blocks under the game. These are the card index split into suit and
 * number, the slot grid in twips, the two number forms used in captions, and the unit-range random
 * source. Each test feeds known inputs and compares exact results.
 */
#include "cards.h"
#include "number_format.h"
#include "slot_grid.h"
#include "uniform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vantor {
namespace {

// Card c has suit c / 13 + 1 and number c % 13 + 1; for example, 25 gives suit 2, number 13.
TEST(CardModel, IndexGivesSuitAndNumber)
{
    struct Case { int card, suit, number; };
    for (const Case c : {Case{0, 1, 1}, {12, 1, 13}, {13, 2, 1}, {25, 2, 13}, {26, 3, 1}, {38, 3, 13}, {39, 4, 1},
                         {51, 4, 13}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(suitOf(c.card), c.suit);
        EXPECT_EQ(numberOf(c.card), c.number);
    }
}

// 52 distinct pairs for the 52 indices shows that no two cards share a suit and number.
TEST(CardModel, EveryCardIsOneSuitAndNumber)
{
    std::set<std::pair<int, int>> seen;
    for (int card = 0; card < kCards; ++card)
        seen.insert({suitOf(card), numberOf(card)});
    EXPECT_EQ(seen.size(), 52u);
}

// Thirteen slots per row: left is 240 + 1080 per column and top is 1680 + 2040 per row, so slot 51
// (row 3, column 12) sits at 13200, 7800.
TEST(SlotGrid, SlotsStandOnTheTwipGrid)
{
    struct Case { int slot, left, top; };
    for (const Case c : {Case{0, 240, 1680}, {12, 13200, 1680}, {13, 240, 3720}, {38, 13200, 5760}, {51, 13200, 7800}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(slotLeft(c.slot), c.left);
        EXPECT_EQ(slotTop(c.slot), c.top);
    }
}

// blankSigned puts a blank where a minus sign would stand, so positive and negative values line
// up; plain adds nothing.
TEST(NumberForms, CountersAndPileSizes)
{
    struct Case { long value; const char* blankSigned; const char* plain; };
    for (const Case c : {Case{0, " 0", "0"}, {5, " 5", "5"}, {100, " 100", "100"}, {22260, " 22260", "22260"},
                         {-5, "-5", "-5"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(blankSigned(c.value), c.blankSigned);
        EXPECT_EQ(plain(c.value), c.plain);
    }
}

TEST(Uniform, NeverReachesOne)
{
    EXPECT_EQ(unitFromBits(0), 0.0f);
    EXPECT_LT(unitFromBits(0xFFFFFFFFu), 1.0f);
    // Since the largest unit value stays below 1, floor(u * 52) tops out at 51, a valid card
    // index.
    EXPECT_EQ(static_cast<int>(std::floor(unitFromBits(0xFFFFFFFFu) * 52.0f)), 51);
    const Uniform uniform = seededUniform(3);
    for (int i = 0; i < 100000; ++i) {
        const float u = uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

} // namespace
} // namespace vantor
