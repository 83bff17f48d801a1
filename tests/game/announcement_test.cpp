/*
 * Checks the sentence announced after each event that changes the table. Each case builds a fresh
 * Table, runs its set-up steps, then snapshots the state and controls, runs one event, and hands
 * the snapshot, the game after the event and any clicked slot to announcement. Events that leave
 * nothing worth saying, such as a countdown tick with bonus left or a draw tick, must yield an
 * empty string. The last test checks the card names and count phrases that the sentences are built
 * from.
 */
#include "announcement.h"
#include "card_words.h"
#include "table.h"

#include <functional>
#include <optional>
#include <string>

namespace vantor::testing {
namespace {

using Steps = std::function<void(Table&)>;

// One row of the table-driven test: the situation names the case in failure output, setUp brings
// the table to the moment before the event, and clickedSlot is given only when the event is a
// click on a slot.
struct Heard {
    const char* situation;
    Steps setUp;
    Steps event;
    std::optional<int> clickedSlot;
    std::string sentence;
};

// The snapshot must be taken before the event runs, because announcement compares that earlier
// state and those earlier controls with the game as the event left it.
std::string heardAfter(Table& t, const Steps& event, std::optional<int> clickedSlot)
{
    const GameState state = t.state();
    const Controls controls = t.controls();
    event(t);
    return announcement({state, controls}, t.game, clickedSlot);
}

const int sevenOfHearts = card(7, Hearts);
const int twoOfDiamonds = card(2, Diamonds);
const int eightOfSpades = card(8, Spades);
const int sevenOfSpades = card(7, Spades);

// Seven of hearts, two of diamonds, eight of spades: the seven of spades dealt next may go onto
// the eight beside it or onto the seven three places back.
void dealTwoTargets(Table& t)
{
    t.start();
    t.deal({sevenOfHearts, twoOfDiamonds, eightOfSpades, sevenOfSpades});
}

// Deals every card of neverMatchingOrder except the last, since the loop stops at i + 1 < size, so
// the test's event can make the 52nd deal itself.
void dealWholeDeckWithoutMoves(Table& t)
{
    t.start();
    const std::vector<int> order = neverMatchingOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        t.deal(order[i]);
}

TEST(Announcement, OneSentencePerEventThatChangesTheTable)
{
    const auto nothing = [](Table&) {};
    const Heard cases[] = {
        {"Start Playing", nothing, [](Table& t) { t.start(); }, {}, "Game started."},
        {"the first deal", [](Table& t) { t.start(); }, [](Table& t) { t.deal(sevenOfSpades); }, {},
         "Seven of spades dealt to slot 1, no pile can move."},
        {"a deal that makes a move possible", [](Table& t) { t.start(); t.deal(eightOfSpades); },
         [](Table& t) { t.deal(sevenOfSpades); }, {}, "Seven of spades dealt to slot 2, a move is possible."},
        {"choosing a pile with two places to go", dealTwoTargets, [](Table& t) { t.click(3); }, 3,
         "Seven of spades can go onto eight of spades in slot 3 or seven of hearts in slot 1."},
        {"choosing a pile that cannot move", [](Table& t) { t.start(); t.deal(sevenOfSpades); },
         [](Table& t) { t.click(0); }, 0, "Seven of spades cannot move."},
        {"a move", [](Table& t) { dealTwoTargets(t); t.click(3); }, [](Table& t) { t.click(0); }, 0, "Seven of spades onto seven of hearts, 2 cards."},
        {"a cancel", [](Table& t) { dealTwoTargets(t); t.click(3); }, [](Table& t) { t.click(1); }, 1, "Move cancelled."},
        {"the countdown running out", [](Table& t) { t.start(); t.countdown(99); }, [](Table& t) { t.countdown(1); },
         {}, "The bonus has run out."},
        {"a countdown tick with bonus left", [](Table& t) { t.start(); }, [](Table& t) { t.countdown(1); }, {}, ""},
        {"a draw tick", [](Table& t) { t.start(); }, [](Table& t) { t.game.tick(Timer::Timer1); }, {}, ""},
        {"a click on the opening deck", nothing, [](Table& t) { t.click(0); }, 0, ""},
        {"Quit with a new high score", [](Table& t) { t.start(); t.deal(sevenOfSpades); }, [](Table& t) { t.quit(); },
         {}, "Game quit. Final score 330, a new high score."},
        {"Quit below the high score",
         [](Table& t) { t.start(); t.deal(sevenOfSpades); t.quit(); t.newGame(); t.start(); },
         [](Table& t) { t.quit(); }, {}, "Game quit. Final score 0."},
        {"New game", [](Table& t) { t.start(); t.quit(); }, [](Table& t) { t.newGame(); }, {},
         "New game. Start Playing begins it."},
        {"the last deal, which ends the game", dealWholeDeckWithoutMoves,
         [](Table& t) { t.deal(neverMatchingOrder().back()); }, {},
         cardName(neverMatchingOrder().back())
             + " dealt to slot 52, no pile can move. Game over. Final score 11310, a new high score."},
    };
    // Each case gets its own Table so no state leaks from one case into the next, and SCOPED_TRACE
    // tags any failure with the case's situation.
    for (const Heard& c : cases) {
        SCOPED_TRACE(c.situation);
        Table t;
        c.setUp(t);
        EXPECT_EQ(heardAfter(t, c.event, c.clickedSlot), c.sentence);
    }
}

TEST(CardWords, NamesAndCounts)
{
    EXPECT_EQ(cardName(card(1, Hearts)), "Ace of hearts");
    EXPECT_EQ(cardName(card(13, Spades)), "King of spades");
    EXPECT_EQ(cardNameInSentence(card(12, Clubs)), "queen of clubs");
    // kCards is one past the last card index, so it names no card and gives an empty string.
    EXPECT_EQ(cardName(kCards), "");
    // cardCount takes the count as text and uses the singular only for "1".
    EXPECT_EQ(cardCount("1"), "1 card");
    EXPECT_EQ(cardCount("3"), "3 cards");
}

} // namespace
} // namespace vantor::testing
