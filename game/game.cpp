/*
 * Runs the card game as event handlers the window calls, each reading and writing the GameState
 * record and the Controls the window draws from. Start, Quit and New game move a game through its
 * phases; the draw timer keeps picking an undealt card, which a click on the add card lays on the
 * next free slot. A first click on a pile offers targets, a second moves or cancels. After each
 * deal or click the move check recomputes which piles can move and ends the game once the deck is
 * dealt and none can. Every public handler opens with an EventCheck.
 */
#include "game.h"

#include "invariants.h"
#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vantor {

namespace {

// A penalty of kPenalty is taken only while bonus_points holds at least
// kLeastBonusPointsForPenalty, so bonus_points never drops below zero.
constexpr std::int16_t kBonusStart = 100;
constexpr std::int32_t kAddBonus = 100;
constexpr std::int32_t kPenalty = 10;
constexpr std::int32_t kLeastBonusPointsForPenalty = 10;

// Cards in the first row count 130 in slot 0 down to 10 in slot 12; the other rows count nothing.
constexpr std::int16_t weightOf(int slot) { return static_cast<std::int16_t>(130 - 10 * slot); }

std::int16_t i16(int value) { return static_cast<std::int16_t>(value); }

// Where the build asks for it (the dev preset), the whole game is checked at the end of every
// event, and a broken invariant stops the run right there, naming the event that broke it.
class EventCheck {
public:
    EventCheck(const Game& game, const char* event)
        : m_game(game)
        , m_event(event)
    {
    }
    EventCheck(const EventCheck&) = delete;
    EventCheck& operator=(const EventCheck&) = delete;

    // The check runs in the destructor, so it sees the game after the handler's body, whatever
    // return path it took; copies are deleted so no second destructor repeats it. Without
    // VANTOR_CHECK_INVARIANTS the destructor is empty, hence the [[maybe_unused]] members.
    ~EventCheck()
    {
#ifdef VANTOR_CHECK_INVARIANTS
        const std::vector<std::string> violations = findViolations(m_game);
        if (violations.empty())
            return;
        std::fprintf(stderr, "after %s:\n", m_event);
        for (const std::string& violation : violations)
            std::fprintf(stderr, "  %s\n", violation.c_str());
        std::abort();
#endif
    }

private:
    [[maybe_unused]] const Game& m_game;
    [[maybe_unused]] const char* m_event;
};
std::size_t at(int index) { return static_cast<std::size_t>(index); }

} // namespace

// Members are built in declaration order, so m_state and m_controls hold their start values before
// Form_Load runs.
Game::Game(Uniform uniform)
    : m_uniform(std::move(uniform))
{
    Form_Load();
}

// ---- Game flow -----------------------------------------------------------------------------

void Game::Form_Load()
{
    // kNoPile marks an empty table, and clearing movable means no pile counts as movable before
    // the first deal.
    m_state.last_pile = kNoPile;
    for (int i = 0; i < kCards; ++i)
        m_state.movable[at(i)] = 0;
}

void Game::Cmdnew_Click()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.isShown(Button::Cmdnew))
        return;
    // Clearing card_used lets the draw pick from the whole deck again; slot i shows card i face up
    // until Start hides them.
    m_state.dealt = 0;
    m_state.last_pile = kNoPile;
    for (int i = 0; i < kCards; ++i) {
        m_controls.setSlotCard(i, i);
        m_controls.showSlot(i, true);
        m_controls.showMovingThis(i, false);
        m_controls.showToHere(i, false);
        m_controls.showPileSize(i, false);
        m_state.card_used[at(i)] = 0;
    }
    m_controls.showButton(Button::Cmdnew, false);
    for (Label label : {Label::Lblohje1, Label::Lblohje2, Label::Lblohje3})
        m_controls.showLabel(label, true);
    for (Label label : {Label::Lblscore1, Label::Lblscore2, Label::Lblbonus1, Label::Lblbonus2, Label::Lblcards1,
                        Label::Lblcards2})
        m_controls.showLabel(label, false);
    // The cards-left caption is blank-signed here while each deal writes it plain; the invariant
    // check accepts both forms.
    m_controls.setCaption(Label::Lblcards2, blankSigned(kCards));
    m_controls.setCaption(Label::Lblscore2, blankSigned(0));
    m_controls.showButton(Button::Cmdstart, true);
}

void Game::Cmdstart_Click()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.isShown(Button::Cmdstart))
        return;
    m_state.score = 0;
    m_state.bonus_points = 0;
    m_state.pile_points = 0;
    m_state.dealt = 0;
    for (int i = 0; i < kCards; ++i) {
        m_controls.showSlot(i, false);
        // Slots are hidden but enabled, so each pile takes clicks as soon as a deal shows it.
        m_controls.enableSlot(i, true);
        m_state.pile_size[at(i)] = 0;
    }
    m_controls.showButton(Button::Cmdstart, false);
    for (Label label : {Label::Lblscore1, Label::Lblscore2, Label::Lblcards1, Label::Lblcards2})
        m_controls.showLabel(label, true);
    for (Label label : {Label::Lblohje1, Label::Lblohje2, Label::Lblohje3})
        m_controls.showLabel(label, false);
    m_controls.placeAddCardOnSlot(0);
    m_controls.showAddCard(true);
    m_controls.showButton(Button::Cmdquit, true);
    m_state.bonus = kBonusStart;
    // Timer2 starts the bonus countdown from kBonusStart for the first deal.
    m_controls.runTimer(Timer::Timer2, true);
}

void Game::Cmdquit_Click()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.isShown(Button::Cmdquit))
        return;
    // dealt returns to 0 but card_used keeps the dealt cards marked until New game, so the draw
    // timer only draws cards still undealt.
    for (int i = 0; i < kCards; ++i)
        m_controls.enableSlot(i, false);
    hideMarkers();
    clearOffers();
    m_state.select_mode = 0;
    m_state.dealt = 0;
    m_controls.showAddCard(false);
    for (Timer timer : {Timer::Timer2, Timer::Timer3, Timer::Timer4})
        m_controls.runTimer(timer, false);
    for (Label label : {Label::Lblbonus1, Label::Lblbonus2, Label::Lblcards1, Label::Lblcards2, Label::Lblnoadd,
                        Label::Lblpenalty})
        m_controls.showLabel(label, false);
    m_controls.showButton(Button::Cmdquit, false);
    m_controls.showButton(Button::Cmdnew, true);
    updateHighScore();
}

// press and tick only dispatch; the shown and running guards live in each handler.
void Game::press(Button button)
{
    switch (button) {
    case Button::Cmdstart: Cmdstart_Click(); break;
    case Button::Cmdquit: Cmdquit_Click(); break;
    case Button::Cmdnew: Cmdnew_Click(); break;
    }
}

void Game::tick(Timer timer)
{
    switch (timer) {
    case Timer::Timer1: Timer1_Timer(); break;
    case Timer::Timer2: Timer2_Timer(); break;
    case Timer::Timer3: Timer3_Timer(); break;
    case Timer::Timer4: Timer4_Timer(); break;
    }
}

// ---- Drawing and dealing -------------------------------------------------------------------

// Draws until it hits a card not yet dealt in this game and keeps it in next_card. After a game
// quit with the whole deck dealt every card is still marked until New game, so then no draw is
// made at all rather than looping for ever.
bool Game::drawUndealtCard()
{
    const auto first = m_state.card_used.begin();
    // std::find over the first kCards entries reaches the end only when every card is marked, the
    // case the loop below could never leave.
    if (std::find(first, first + kCards, 0) == first + kCards)
        return false;
    int card = 0;
    do {
        const double u = static_cast<double>(m_uniform());
        // The draw is scaled by kCards and clamped into 0..kCards-1; e.g. 0.5 gives floor(26.0) =
        // card 26, and a value that would reach kCards stays kCards-1.
        card = std::clamp(static_cast<int>(std::floor(u * kCards)), 0, kCards - 1);
        // random_card records every draw, rejected ones included; only the accepted card reaches
        // next_card.
        m_state.random_card = static_cast<float>(card);
    } while (m_state.card_used[at(card)] != 0);
    m_state.next_card = static_cast<float>(card);
    return true;
}

void Game::Timer1_Timer()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.timer(Timer::Timer1).running)
        return;
    if (m_state.dealt != kCards)
        drawUndealtCard();
    else
        m_controls.showAddCard(false);
}

void Game::Picadd_Click()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.Picadd().visible || m_state.dealt >= kCards)
        return;
    // A second click before the next draw tick would lay the card just dealt again.
    const bool nextCardIsFresh = m_state.next_card && m_state.card_used[at(static_cast<int>(*m_state.next_card))] == 0;
    if (!nextCardIsFresh && !drawUndealtCard())
        return;
    const int card = static_cast<int>(*m_state.next_card);

    // The countdown's value at the click is banked: a click with the countdown at 73 banks 73.
    m_state.bonus_points += m_state.bonus;
    setScoreCaption();
    // Stopping Timer2 here and starting it again below moves its starts count, so the window
    // restarts the countdown's interval from this deal.
    m_controls.runTimer(Timer::Timer2, false);
    m_controls.showLabel(Label::Lblbonus1, false);
    m_controls.showLabel(Label::Lblbonus2, false);
    // The first deal of a game, or a deal with no pile able to move, earns kAddBonus too: with the
    // countdown at 73 bonus_points rises by 173; otherwise by 73 only, and the message shows until
    // Timer3 ticks.
    if (m_state.last_pile == kNoPile || m_state.any_movable == 0) {
        m_state.bonus_points += kAddBonus;
        setScoreCaption();
    } else {
        m_controls.showLabel(Label::Lblnoadd, true);
        m_controls.runTimer(Timer::Timer3, true);
    }
    // The new pile goes one past the right-most; on an empty table last_pile goes from -1 to 0.
    m_state.last_pile = i16(m_state.last_pile + 1);
    const auto pile = at(m_state.last_pile);
    m_state.dealt = i16(m_state.dealt + 1);
    m_state.pile_card[pile] = i16(card);
    m_state.card_used[at(card)] = 1;
    m_state.cards_left = i16(kCards - m_state.dealt);
    m_controls.setCaption(Label::Lblcards2, plain(m_state.cards_left));
    m_state.pile_suit[pile] = i16(suitOf(card));
    m_state.pile_number[pile] = i16(numberOf(card));
    m_state.pile_size[pile] = i16(m_state.pile_size[pile] + 1);
    m_controls.setSlotCard(m_state.last_pile, card);
    m_controls.showSlot(m_state.last_pile, true);
    // Order matters: the add card moves to the next free slot, the pile labels and score are
    // recomputed with the new pile, and only then the move check runs, so an end of game records
    // the final score as the high score.
    tarkista_add();
    pistelaskenta();
    m_state.bonus = kBonusStart;
    m_controls.runTimer(Timer::Timer2, true);
    siirtotarkistus();
    // Once the deck is dealt the next draw tick hides the add card; hide it now, so that no click
    // (New game's included) can fall between this deal and that tick while it still shows.
    if (m_state.dealt == kCards)
        m_controls.showAddCard(false);
}

void Game::tarkista_add()
{
    // With last_pile -1 neither branch runs; Cmdstart has already placed the add card on slot 0.
    if (m_state.last_pile >= 0 && m_state.last_pile < kCards - 1)
        m_controls.placeAddCardOnSlot(m_state.last_pile + 1);
    else if (m_state.last_pile == kCards - 1)
        m_controls.showAddCard(false);
}

// ---- Move check and end of game ------------------------------------------------------------

bool Game::pilesMatch(int a, int b) const
{
    return m_state.pile_number[at(a)] == m_state.pile_number[at(b)]
        || m_state.pile_suit[at(a)] == m_state.pile_suit[at(b)];
}

// A pile is movable when its top card matches the pile one or three to its left; piles 1 and 2 can
// only look one left, and pile 0 never moves. Example: with last_pile 4, a pile 4 sharing a suit
// with pile 1 is movable even if it does not match pile 3.
void Game::siirtotarkistus()
{
    auto& movable = m_state.movable;
    for (int i = 0; i < kCards; ++i)
        movable[at(i)] = 0;
    const int last = m_state.last_pile;
    if (last > 0 && pilesMatch(1, 0))
        movable[1] = 1;
    if (last > 1 && pilesMatch(2, 1))
        movable[2] = 1;
    if (last > 2) {
        for (int i = 3; i <= last; ++i)
            if (pilesMatch(i, i - 3))
                movable[at(i)] = 1;
        for (int i = 3; i <= last; ++i)
            if (pilesMatch(i, i - 1))
                movable[at(i)] = 1;
    }
    m_state.any_movable = 0;
    for (int i = 0; i < kCards; ++i)
        if (movable[at(i)] == 1)
            m_state.any_movable = 1;
    // Game over needs both the whole deck dealt and no move left; with cards still to deal play
    // goes on even with no move.
    if (m_state.dealt == kCards && m_state.any_movable == 0)
        endGame();
}

void Game::endGame()
{
    // Disabling every slot stops further pile clicks; only New game stays shown.
    for (int i = 0; i < kCards; ++i)
        m_controls.enableSlot(i, false);
    m_controls.showButton(Button::Cmdquit, false);
    m_controls.showButton(Button::Cmdnew, true);
    for (Timer timer : {Timer::Timer2, Timer::Timer3, Timer::Timer4})
        m_controls.runTimer(timer, false);
    for (Label label : {Label::Lblbonus1, Label::Lblbonus2, Label::Lblcards1, Label::Lblcards2})
        m_controls.showLabel(label, false);
    updateHighScore();
}

// ---- Selecting, moving and cancelling ------------------------------------------------------

void Game::Piccard_Click(int index)
{
    const EventCheck check(*this, __func__);
    // Clicks out of range, on hidden piles or on disabled slots change nothing.
    if (!isCardIndex(index) || !m_controls.Piccard(index).visible || !m_controls.Piccard(index).enabled)
        return;
    const auto slot = at(index);
    if (m_state.select_mode == 0) {
        m_state.selected_pile = i16(index);
        valinta();
    } else {
        // A click on a marked target moves; any other click, the selected pile's included, cancels.
        m_state.target_pile = i16(index);
        if (m_state.move_to[slot] == 1)
            liikutus();
        else
            peruutus();
    }
    // Every click ends with a move check, so movable always reflects the table after it.
    siirtotarkistus();
}

void Game::offerTarget(int target)
{
    // Called once for each matching target, so a pile may get both targets marked; select_mode 1
    // therefore always means at least one target is offered.
    const int selected = *m_state.selected_pile;
    m_controls.showToHere(target, true);
    m_controls.showMovingThis(selected, true);
    m_state.move_from[at(selected)] = 1;
    m_state.move_to[at(target)] = 1;
    m_state.select_mode = 1;
}

void Game::valinta()
{
    const int s = *m_state.selected_pile;
    hideMarkers();
    // The add card stays hidden while targets are offered and comes back only if the click found
    // none.
    m_controls.showAddCard(false);
    if (s == 1 || s == 2) {
        if (pilesMatch(s, s - 1))
            offerTarget(s - 1);
    } else if (s > 2) {
        if (pilesMatch(s, s - 1))
            offerTarget(s - 1);
        if (pilesMatch(s, s - 3))
            offerTarget(s - 3);
    }
    if (m_state.select_mode == 0) {
        showAddCardWhileCardsRemain();
        // A click on a pile with no legal move costs kPenalty once bonus_points reaches the
        // threshold: 25 becomes 15, while 9 stays 9 and no message shows.
        if (m_state.bonus_points >= kLeastBonusPointsForPenalty) {
            m_controls.showLabel(Label::Lblpenalty, true);
            m_state.bonus_points -= kPenalty;
            m_controls.showLabel(Label::Lblscore2, true);
            m_controls.runTimer(Timer::Timer4, true);
            pistelaskenta();
        }
    }
}

void Game::liikutus()
{
    const int s = *m_state.selected_pile;
    const int t = *m_state.target_pile;
    hideMarkers();
    auto& st = m_state;
    // The moved pile's top card and cards go onto the target; when piles lie to its right they
    // all shift one slot left to close the gap, so the slot emptied is always the right-most.
    m_controls.setSlotCard(t, m_controls.Piccard(s).card);
    m_controls.showSlot(s, false);
    st.pile_card[at(t)] = st.pile_card[at(s)];
    st.pile_size[at(t)] = i16(st.pile_size[at(s)] + st.pile_size[at(t)]);
    st.pile_suit[at(t)] = st.pile_suit[at(s)];
    st.pile_number[at(t)] = st.pile_number[at(s)];
    const int last = st.last_pile;
    for (int i = s + 1; i <= last; ++i) {
        m_controls.setSlotCard(i - 1, m_controls.Piccard(i).card);
        m_controls.showSlot(i - 1, true);
        st.pile_card[at(i - 1)] = st.pile_card[at(i)];
        st.pile_size[at(i - 1)] = st.pile_size[at(i)];
        st.pile_suit[at(i - 1)] = st.pile_suit[at(i)];
        st.pile_number[at(i - 1)] = st.pile_number[at(i)];
    }
    // When the selected pile was the right-most the loop does not run, and this hides slot s
    // itself.
    m_controls.showSlot(last, false);
    st.pile_card[at(last)] = 0;
    st.pile_size[at(last)] = 0;
    st.pile_suit[at(last)] = 0;
    st.pile_number[at(last)] = 0;
    st.last_pile = i16(last - 1);
    // A move banks the running countdown and resets it to kBonusStart, just as a deal does.
    bankBonus();
    tarkista_add();
    pistelaskenta();

    showAddCardWhileCardsRemain();
    st.select_mode = 0;
    clearOffers();
    siirtotarkistus();
}

void Game::peruutus()
{
    // movable is zeroed here, and the move check that Piccard_Click runs afterwards sets it again.
    for (int i = 0; i < kCards; ++i)
        m_state.movable[at(i)] = 0;
    showAddCardWhileCardsRemain();
    tarkista_add();
    m_state.select_mode = 0;
    m_state.selected_pile = i16(kNoChoice);
    m_state.target_pile = i16(kNoChoice);
    clearOffers();
    hideMarkers();
}

void Game::hideMarkers()
{
    // Only the markers on the window are cleared here; clearOffers clears the matching move_to and
    // move_from flags, and callers use both.
    for (int i = 0; i < kCards; ++i) {
        m_controls.showMovingThis(i, false);
        m_controls.showToHere(i, false);
    }
}

void Game::clearOffers()
{
    for (int i = 0; i < kCards; ++i) {
        m_state.move_from[at(i)] = 0;
        m_state.move_to[at(i)] = 0;
    }
}

// Every step that brings the add card back does so only while the deck still holds cards.
void Game::showAddCardWhileCardsRemain()
{
    if (m_state.dealt < kCards)
        m_controls.showAddCard(true);
}

// ---- Scoring, bonus and high score ---------------------------------------------------------

void Game::bankBonus()
{
    // Adds the countdown's current value to bonus_points, so a faster move banks more.
    m_state.bonus_points += m_state.bonus;
    m_state.bonus = kBonusStart;
}

void Game::setScoreCaption()
{
    m_controls.setCaption(Label::Lblscore2, blankSigned(m_state.score));
}

void Game::pistelaskenta()
{
    const int last = m_state.last_pile;
    // Shows the size label on every slot that holds a pile and hides the rest; the invariant check
    // expects exactly this.
    for (int i = 0; i < kCards; ++i) {
        const bool liesOnTable = i <= last;
        if (liesOnTable)
            m_controls.setPileSizeCaption(i, plain(m_state.pile_size[at(i)]));
        m_controls.showPileSize(i, liesOnTable);
    }
    m_state.pile_points = 0;
    for (int slot = 0; slot < kColumns; ++slot)
        m_state.pile_points += static_cast<std::int16_t>(weightOf(slot) * m_state.pile_size[at(slot)]);
    m_state.score = m_state.pile_points + m_state.bonus_points;
    setScoreCaption();
}

void Game::Timer2_Timer()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.timer(Timer::Timer2).running)
        return;
    // The countdown goes down by one per tick and stops at zero: from 1 the caption shows 0 and
    // the timer stops until the next deal or move restarts it.
    if (m_state.bonus > 0)
        m_state.bonus = i16(m_state.bonus - 1);
    m_controls.setCaption(Label::Lblbonus2, blankSigned(m_state.bonus));
    m_controls.showLabel(Label::Lblbonus1, true);
    m_controls.showLabel(Label::Lblbonus2, true);
    if (m_state.bonus == 0)
        m_controls.runTimer(Timer::Timer2, false);
}

void Game::Timer3_Timer()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.timer(Timer::Timer3).running)
        return;
    // The message timers are one-shot: each tick hides its message and stops its own timer, so
    // each message shows for one interval.
    m_controls.showLabel(Label::Lblnoadd, false);
    m_controls.runTimer(Timer::Timer3, false);
}

void Game::Timer4_Timer()
{
    const EventCheck check(*this, __func__);
    if (!m_controls.timer(Timer::Timer4).running)
        return;
    m_controls.showLabel(Label::Lblpenalty, false);
    m_controls.runTimer(Timer::Timer4, false);
}

void Game::updateHighScore()
{
    // The high score only rises; since it starts at 0, a game scoring 0 never shows its labels.
    if (m_state.score > m_state.high_score) {
        m_state.high_score = i16(m_state.score);
        m_controls.setCaption(Label::Lblhigh2, blankSigned(m_state.high_score));
        m_controls.showLabel(Label::Lblhigh1, true);
        m_controls.showLabel(Label::Lblhigh2, true);
    }
}

} // namespace vantor
