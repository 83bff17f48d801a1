/*
 * Checks the three phases of the window and the moves between them. In the intro the deck is on
 * show and Start is offered. While playing, the cards take clicks and Quit is offered. Once over,
 * the final table stays and New is offered. expectPhase holds the checks that every phase must
 * pass, and the tests walk through start, quit and new game with it. They also check that events
 * the window cannot raise in a phase change nothing.
 */
#include "slot_grid.h"
#include "table.h"

namespace vantor::testing {
namespace {

enum class Phase { Intro, Playing, Over };

// Exactly one of Start, Quit and New is shown per phase, and the card slots are enabled only while
// playing. In the intro, slot i shows card i face up with no pile count. The draw timer runs in
// every phase.
void expectPhase(const Table& t, Phase phase)
{
    const Controls& c = t.controls();
    EXPECT_EQ(c.isShown(Button::Cmdstart), phase == Phase::Intro);
    EXPECT_EQ(c.isShown(Button::Cmdquit), phase == Phase::Playing);
    EXPECT_EQ(c.isShown(Button::Cmdnew), phase == Phase::Over);
    for (Label label : {Label::Lblohje1, Label::Lblohje2, Label::Lblohje3})
        EXPECT_EQ(t.shown(label), phase == Phase::Intro);
    for (int slot = 0; slot < kCards; ++slot)
        EXPECT_EQ(c.Piccard(slot).enabled, phase == Phase::Playing) << slot;
    if (phase == Phase::Intro) {
        for (int slot = 0; slot < kCards; ++slot) {
            EXPECT_TRUE(c.Piccard(slot).visible);
            EXPECT_EQ(c.Piccard(slot).card, slot);
            EXPECT_FALSE(c.Lbldeck(slot).visible);
        }
        EXPECT_FALSE(t.shown(Label::Lblscore2));
        EXPECT_EQ(t.caption(Label::Lblcards2), " 52");
        EXPECT_EQ(t.caption(Label::Lblscore2), " 0");
        EXPECT_FALSE(c.Picadd().visible);
    }
    EXPECT_TRUE(c.timer(Timer::Timer1).running);
    t.expectConsistent();
}

TEST(Flow, TheWindowOpensOnTheDeck)
{
    Table t;
    expectPhase(t, Phase::Intro);
    EXPECT_EQ(t.state().last_pile, -1);
    EXPECT_EQ(t.state().high_score, 0);
    // No card has been drawn before the first draw tick.
    EXPECT_FALSE(t.state().next_card.has_value());
    for (Timer timer : {Timer::Timer2, Timer::Timer3, Timer::Timer4})
        EXPECT_FALSE(t.controls().timer(timer).running);
}

TEST(Flow, StartQuitNewStart)
{
    Table t;
    t.click(0); // the deck takes no clicks
    EXPECT_EQ(t.state().select_mode, 0);
    EXPECT_EQ(t.state().selected_pile, std::nullopt);

    t.start();
    expectPhase(t, Phase::Playing);
    EXPECT_TRUE(t.controls().Picadd().visible);
    EXPECT_EQ(t.controls().Picadd().left, slotLeft(0));
    EXPECT_EQ(t.controls().Picadd().top, slotTop(0));
    EXPECT_EQ(t.caption(Label::Lblcards2), " 52");
    EXPECT_FALSE(t.shown(Label::Lblbonus2)) << "until the countdown's first tick";
    EXPECT_TRUE(t.controls().timer(Timer::Timer2).running);

    t.deal({card(5, Hearts), card(5, Spades)});
    t.click(1); // a selection pending when the player quits
    t.quit();
    expectPhase(t, Phase::Over);
    EXPECT_TRUE(t.controls().Piccard(0).visible) << "the final table stays";
    EXPECT_TRUE(t.controls().Lbldeck(0).visible);
    EXPECT_TRUE(t.shown(Label::Lblscore2));
    EXPECT_FALSE(t.shown(Label::Lblcards2));
    // Quit resets the dealt count but leaves the final piles on screen.
    EXPECT_EQ(t.state().dealt, 0);

    t.start(); // not offered
    // The add card is ignored too once the game is over.
    t.game.Picadd_Click();
    expectPhase(t, Phase::Over);

    t.newGame();
    expectPhase(t, Phase::Intro);
    EXPECT_EQ(t.state().last_pile, -1);
    t.start();
    expectPhase(t, Phase::Playing);
    t.deal({card(5, Hearts), card(5, Spades)});
    t.click(1); // the first click of the new game selects
    EXPECT_EQ(t.state().select_mode, 1);
}

TEST(Flow, EventsTheWindowCannotRaiseChangeNothing)
{
    Table t;
    t.start();
    t.deal(card(5, Hearts));
    const GameState before = t.state();
    // The controls' revision only changes when a control is touched, so an equal revision proves
    // none of the events below reached the window.
    const auto revision = t.controls().revision();
    t.click(7);  // hidden slot
    t.click(-1); // no slot
    t.click(99);
    t.game.tick(Timer::Timer3); // stopped
    t.game.tick(Timer::Timer4);
    t.newGame(); // not offered
    t.start();
    EXPECT_EQ(t.controls().revision(), revision);
    EXPECT_EQ(t.state().select_mode, before.select_mode);
    EXPECT_EQ(t.state().last_pile, before.last_pile);
    EXPECT_EQ(t.state().score, before.score);
}

TEST(Flow, AMessageShowingAtTheEndStaysIntoTheNextGame)
{
    const std::vector<int> order = neverMatchingOrder();
    Table t;
    t.start();
    for (int i = 0; i < 51; ++i)
        t.deal(order[static_cast<std::size_t>(i)]);
    t.click(0); // penalty, shown when the last deal ends the game
    t.deal(order[51]);
    ASSERT_TRUE(t.controls().isShown(Button::Cmdnew));
    EXPECT_TRUE(t.shown(Label::Lblpenalty));
    // Timer4 is what hides the penalty label, and it is stopped once the game ends, so nothing
    // hides the label. It stays through New and Start until Quit hides it.
    EXPECT_FALSE(t.controls().timer(Timer::Timer4).running);
    t.newGame();
    t.start();
    EXPECT_TRUE(t.shown(Label::Lblpenalty));
    t.quit();
    EXPECT_FALSE(t.shown(Label::Lblpenalty));
}

} // namespace
} // namespace vantor::testing
