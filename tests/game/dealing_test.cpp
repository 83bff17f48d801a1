/*
 * Checks how cards are drawn and dealt. A draw tick on Timer1 picks the next card and passes over
 * any card already marked used. A deal lays that card as a new pile at the right end and banks the
 * bonus. It also moves the add card to the next free slot and restarts the countdown. The Table
 * helpers queue exact cards or raw unit values for the draw, so each test can fix what gets dealt
 * and then check the state and the controls.
 */
#include "number_format.h"
#include "slot_grid.h"
#include "table.h"

#include <cmath>

namespace vantor::testing {
namespace {

// The first queued card is already on the table, so the draw must skip it and keep going to the 2
// of clubs.
TEST(Draw, KeepsDrawingUntilItFindsAnUndealtCard)
{
    Table t;
    t.start();
    t.deal(card(1, Hearts));
    t.queueCard(card(1, Hearts)); // dealt already: drawn, then passed over
    t.queueCard(card(2, Clubs));
    t.game.tick(Timer::Timer1);
    EXPECT_EQ(t.state().random_card, static_cast<float>(card(2, Clubs)));
    EXPECT_EQ(t.state().next_card, static_cast<float>(card(2, Clubs)));
}

TEST(Draw, TheTopOfTheUnitRangeIsTheLastCard)
{
    Table t;
    // The largest float below 1.0 must map to card 51 and not to 52, which lies outside the deck;
    // 0.0 maps to card 0.
    t.queueDraw(std::nextafter(1.0f, 0.0f));
    t.game.tick(Timer::Timer1);
    EXPECT_EQ(t.state().next_card, 51.0f);
    t.queueDraw(0.0f);
    t.game.tick(Timer::Timer1);
    EXPECT_EQ(t.state().next_card, 0.0f);
}

TEST(Deal, LaysTheDrawnCardAsANewPile)
{
    Table t;
    t.start();
    t.deal(card(7, Diamonds));
    const GameState& s = t.state();
    EXPECT_EQ(s.last_pile, 0);
    EXPECT_EQ(s.dealt, 1);
    EXPECT_EQ(s.cards_left, 51);
    EXPECT_EQ(s.pile_card[0], card(7, Diamonds));
    EXPECT_EQ(s.pile_suit[0], Diamonds);
    EXPECT_EQ(s.pile_number[0], 7);
    EXPECT_EQ(s.pile_size[0], 1);
    EXPECT_EQ(s.card_used[static_cast<std::size_t>(card(7, Diamonds))], 1);
    EXPECT_EQ(t.caption(Label::Lblcards2), "51");
    EXPECT_EQ(t.controls().Piccard(0).card, card(7, Diamonds));
    EXPECT_TRUE(t.controls().Piccard(0).visible);
    EXPECT_EQ(t.controls().Lbldeck(0).caption, "1");
    // The add card steps on to the slot just after the new pile.
    EXPECT_EQ(t.controls().Picadd().left, slotLeft(1));
    t.expectConsistent();
}

TEST(Deal, TheAddCardWrapsToTheNextRow)
{
    Table t;
    t.start();
    const std::vector<int> order = neverMatchingOrder();
    // Thirteen deals fill slots 0 to 12, the whole first row, so the add card wraps to slot 13 at
    // left 240, top 3720.
    for (int i = 0; i < 13; ++i)
        t.deal(order[static_cast<std::size_t>(i)]);
    EXPECT_EQ(t.state().last_pile, 12);
    EXPECT_EQ(t.controls().Picadd().left, 240);
    EXPECT_EQ(t.controls().Picadd().top, 3720);
}

TEST(Deal, AddBonusOnlyWhenNoPileCouldMove)
{
    Table t;
    t.start();
    t.deal(card(5, Hearts)); // first deal: 100 banked + 100 add bonus
    EXPECT_EQ(t.state().bonus_points, 200);
    EXPECT_FALSE(t.shown(Label::Lblnoadd));
    t.deal(card(5, Spades)); // nothing could move before it: add bonus again
    EXPECT_EQ(t.state().bonus_points, 400);
    EXPECT_EQ(t.state().any_movable, 1);
    t.deal(card(9, Clubs)); // pile 1 could move: no add bonus
    EXPECT_EQ(t.state().bonus_points, 500);
    EXPECT_TRUE(t.shown(Label::Lblnoadd));
    // Timer3 is what hides the no-add label again; after one tick it stops itself.
    EXPECT_TRUE(t.controls().timer(Timer::Timer3).running);
    t.game.tick(Timer::Timer3);
    EXPECT_FALSE(t.shown(Label::Lblnoadd));
    EXPECT_FALSE(t.controls().timer(Timer::Timer3).running);
}

TEST(Deal, StopsAndRestartsTheCountdown)
{
    Table t;
    t.start();
    // Three countdown ticks bring the bonus from 100 to 97, and the deal banks those 97 plus the
    // 100 add bonus, then resets the bonus to 100.
    t.countdown(3);
    EXPECT_TRUE(t.shown(Label::Lblbonus2));
    const auto startsBefore = t.controls().timer(Timer::Timer2).starts;
    t.deal(card(5, Hearts));
    EXPECT_EQ(t.state().bonus_points, 97 + 100);
    EXPECT_EQ(t.state().bonus, 100);
    EXPECT_FALSE(t.shown(Label::Lblbonus1));
    EXPECT_FALSE(t.shown(Label::Lblbonus2));
    EXPECT_TRUE(t.controls().timer(Timer::Timer2).running);
    EXPECT_EQ(t.controls().timer(Timer::Timer2).starts, startsBefore + 1) << "the window must restart its interval";
    t.countdown(1);
    // One tick after the restart shows the countdown at 99 with a leading blank.
    EXPECT_EQ(t.caption(Label::Lblbonus2), " 99");
    EXPECT_TRUE(t.shown(Label::Lblbonus1));
}

// Two clicks with no draw tick between them would lay the same card twice.
TEST(Deal, ASecondClickBeforeTheNextDrawLaysAnotherCard)
{
    Table t;
    t.start();
    t.deal(card(5, Hearts));
    // No draw tick runs before this click, yet it must lay the queued 8 of clubs and not the 5 of
    // hearts again.
    t.queueCard(card(8, Clubs));
    t.game.Picadd_Click();
    EXPECT_EQ(t.state().dealt, 2);
    EXPECT_EQ(t.state().pile_card[1], card(8, Clubs));
    t.expectConsistent();
}

TEST(Deal, WithNoDrawTickSinceTheWindowOpened)
{
    Table t;
    t.start();
    // The click comes straight after start, with no draw tick yet.
    t.queueCard(card(3, Spades));
    t.game.Picadd_Click();
    EXPECT_EQ(t.state().pile_card[0], card(3, Spades));
}

// When moves were made the 52nd deal leaves a free slot; the add card must not stay there.
TEST(Deal, NothingIsDealtOnceTheDeckIsOut)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(5, Spades)});
    // Merging pile 1 onto pile 0 leaves 51 piles after all 52 deals, so one slot stays free where
    // the add card could linger.
    t.move(1, 0);
    for (int c = 0; c < kCards; ++c)
        if (t.state().card_used[static_cast<std::size_t>(c)] == 0)
            t.deal(c);
    ASSERT_EQ(t.state().dealt, 52);
    EXPECT_FALSE(t.controls().Picadd().visible);
    const GameState before = t.state();
    // With the deck out, a click on the add card must deal nothing and leave the piles as they
    // were.
    t.game.Picadd_Click();
    EXPECT_EQ(t.state().dealt, 52);
    EXPECT_EQ(t.state().last_pile, before.last_pile);
    // A later draw tick must not bring the add card back either.
    t.game.tick(Timer::Timer1);
    EXPECT_FALSE(t.controls().Picadd().visible);
    t.expectConsistent();
}

TEST(Deal, QuitAfterTheWholeDeckDoesNotHangTheDraw)
{
    Table t;
    t.start();
    t.deal({card(5, Hearts), card(5, Spades)});
    t.move(1, 0); // keeps the game going after the 52nd deal
    for (int c = 0; c < kCards; ++c)
        if (t.state().card_used[static_cast<std::size_t>(c)] == 0)
            t.deal(c);
    ASSERT_TRUE(t.controls().isShown(Button::Cmdquit));
    // Quit sets dealt back to 0 while every card stays marked used, so a draw that kept looking
    // for an unmarked card could never finish.
    t.quit();
    EXPECT_EQ(t.state().dealt, 0);
    const auto drawnBefore = t.state().random_card;
    t.game.tick(Timer::Timer1); // every card is still marked: no draw at all
    EXPECT_EQ(t.state().random_card, drawnBefore);
    // A new game clears the marks, and draws work again.
    t.newGame();
    t.queueCard(card(9, Hearts));
    t.game.tick(Timer::Timer1);
    EXPECT_EQ(t.state().next_card, static_cast<float>(card(9, Hearts)));
}

// Between quit and a new game, the quit game's cards still count as used, so the draw skips the
// ace of hearts.
TEST(Deal, AfterQuitTheDrawsAvoidTheQuitGamesCards)
{
    Table t;
    t.start();
    t.deal(card(1, Hearts));
    t.quit();
    t.queueCard(card(1, Hearts));
    t.queueCard(card(2, Hearts));
    t.game.tick(Timer::Timer1);
    EXPECT_EQ(t.state().next_card, static_cast<float>(card(2, Hearts)));
}

} // namespace
} // namespace vantor::testing
