/*
 * Checks a Game against the rules its state and controls must keep between events, such as ranges,
 * spare array entries, one shown button, selection markers, caption forms and pile bookkeeping. A
 * Checker gathers every failed expectation as a message instead of stopping at the first, and
 * findViolations returns the list, empty when all hold. Which deeper checks run depends on the
 * buttons: with Quit shown a game is in play and its table is checked pile by pile; otherwise only
 * the absence of clickable slots and of the add card is checked.
 */
#include "invariants.h"

#include "game.h"
#include "number_format.h"
#include "slot_grid.h"

#include <numeric>
#include <string_view>

namespace vantor {

namespace {

// Holds references into the Game, so it must not outlive it; findViolations builds it as a
// temporary.
class Checker {
public:
    explicit Checker(const Game& game)
        : m_game(game)
        , m_state(game.state())
        , m_controls(game.controls())
    {
    }

    std::vector<std::string> run()
    {
        checkRanges();
        checkSpareEntriesAreZero();
        checkOneButtonShown();
        checkSelection();
        checkCaptionForms();
        // Quit shows only during play, so it decides between the full table checks and the checks
        // for a game not in play.
        if (m_controls.isShown(Button::Cmdquit))
            checkRunningGame();
        else
            checkSlotsDisabled();
        return std::move(m_violations);
    }

private:
    // Collecting instead of stopping lets one event report every rule it broke.
    void expect(bool holds, const char* what)
    {
        if (!holds)
            m_violations.emplace_back(what);
    }

    void checkRanges()
    {
        const GameState& s = m_state;
        expect(s.last_pile >= kNoPile && s.last_pile < kCards, "last_pile out of range");
        expect(s.dealt >= 0 && s.dealt <= kCards, "dealt out of range");
        expect(s.bonus >= 0 && s.bonus <= 100, "bonus out of range");
        expect(s.bonus_points >= 0 && s.score >= 0 && s.pile_points >= 0 && s.high_score >= 0,
               "a score below zero");
        expect(s.select_mode == 0 || s.select_mode == 1, "select_mode not 0 or 1");
        expect(s.any_movable == 0 || s.any_movable == 1, "any_movable not 0 or 1");
        // Each drawn value becomes a pointer, null for an empty optional, so a field with no value
        // yet passes.
        for (const float* card : {s.random_card ? &*s.random_card : nullptr, s.next_card ? &*s.next_card : nullptr})
            expect(card == nullptr || (*card >= 0.0f && *card < kCards && *card == static_cast<float>(static_cast<int>(*card))),
                   "a drawn card that is no card index");
        for (int i = 0; i < kCards; ++i) {
            const auto at = static_cast<std::size_t>(i);
            expect(s.card_used[at] == 0 || s.card_used[at] == 1, "card_used not 0 or 1");
            expect(s.movable[at] == 0 || s.movable[at] == 1, "movable not 0 or 1");
            expect(s.pile_size[at] >= 0 && s.pile_size[at] <= kCards, "pile_size out of range");
        }
        // Game code never stops the draw timer, so it must run in every state.
        expect(m_controls.timer(Timer::Timer1).running, "the draw timer stopped");
    }

    void checkSpareEntriesAreZero()
    {
        const GameState& s = m_state;
        for (const auto* array : {&s.pile_card, &s.card_used, &s.pile_number, &s.pile_suit, &s.pile_size, &s.movable})
            expect((*array)[kCards] == 0, "entry 52 of a slot array is not 0");
        for (std::size_t i = kCards; i < s.move_to.size(); ++i)
            expect(s.move_to[i] == 0 && s.move_from[i] == 0, "entries 52..61 of move_to/move_from are not 0");
    }

    void checkOneButtonShown()
    {
        // int{} turns each bool into 0 or 1, so exactly one shown button sums to 1.
        const int shown = int{m_controls.isShown(Button::Cmdstart)} + int{m_controls.isShown(Button::Cmdquit)}
                        + int{m_controls.isShown(Button::Cmdnew)};
        expect(shown == 1, "not exactly one of the three buttons is shown");
    }

    void checkSelection()
    {
        const GameState& s = m_state;
        const bool anyMarker = anyOf([&](int i) { return m_controls.Lblinfo2(i) || m_controls.Lblinfo3(i); });
        // With no selection pending nothing may be marked or offered, on the window or in the
        // record.
        if (s.select_mode == 0) {
            expect(!anyMarker, "a marker shown with no selection pending");
            expect(!anyOf([&](int i) { return s.move_to[at(i)] != 0 || s.move_from[at(i)] != 0; }),
                   "move_to/move_from set with no selection pending");
            return;
        }
        const bool selectedIsPile = s.selected_pile && *s.selected_pile >= 0 && *s.selected_pile <= s.last_pile;
        expect(selectedIsPile, "a selection of no pile");
        // Stopping here keeps the checks below from indexing with a selection that is no pile.
        if (!selectedIsPile)
            return;
        const int selected = *s.selected_pile;
        expect(s.move_from[at(selected)] == 1 && m_controls.Lblinfo2(selected), "the selected pile is not marked");
        expect(anyOf([&](int i) { return s.move_to[at(i)] == 1; }), "a selection with no target");
        expect(!m_controls.Picadd().visible, "the add card shown while a selection is pending");
        for (int i = 0; i < kCards; ++i) {
            const bool isTarget = s.move_to[at(i)] == 1;
            expect(isTarget == m_controls.Lblinfo3(i), "a target mark disagrees with move_to");
            // A target must lie one or three slots left of the selected pile and match it: with
            // pile 5 selected, only piles 4 and 2 can be targets.
            expect(!isTarget || ((i == selected - 1 || i == selected - 3) && m_game.pilesMatch(i, selected)),
                   "a target that is no legal move");
            expect(m_controls.Lblinfo2(i) == (i == selected), "\"Moving this\" over a pile that is not selected");
        }
    }

    void checkCaptionForms()
    {
        for (Label label : {Label::Lblscore2, Label::Lblbonus2, Label::Lblhigh2}) {
            const std::string& caption = m_controls.label(label).caption;
            // Blank-signed means a leading blank then digits: " 120" passes, "120" and " " fail.
            if (!(caption.size() >= 2 && caption[0] == ' ' && isDigits(caption.substr(1))))
                m_violations.push_back(std::string(nameOf(label)) + " is not blank-signed");
        }
        const std::string& cardsLeft = m_controls.label(Label::Lblcards2).caption;
        // " 52" is the blank-signed form New game writes; every deal writes a plain number.
        expect(cardsLeft == " 52" || isDigits(cardsLeft), "Lblcards2 neither \" 52\" nor plain");
        for (int i = 0; i < kCards; ++i) {
            const LabelState& size = m_controls.Lbldeck(i);
            expect(!size.visible || isDigits(size.caption), "a shown pile size that is not plain");
        }
    }

    void checkRunningGame()
    {
        const GameState& s = m_state;
        int sizes = 0;
        // Each pile must hold a card, carry its top card's number and suit, show that card on an
        // enabled slot and show its size.
        for (int p = 0; p <= s.last_pile; ++p) {
            const auto at = static_cast<std::size_t>(p);
            const int card = s.pile_card[at];
            expect(s.pile_size[at] >= 1, "a pile with no card");
            expect(isCardIndex(card) && s.pile_number[at] == numberOf(card) && s.pile_suit[at] == suitOf(card),
                   "a pile whose number or suit is not its top card's");
            expect(m_controls.Piccard(p).visible && m_controls.Piccard(p).card == card && m_controls.Piccard(p).enabled,
                   "a pile not shown with its top card");
            expect(m_controls.Lbldeck(p).visible && m_controls.Lbldeck(p).caption == plain(s.pile_size[at]),
                   "a pile size label that disagrees");
            sizes += s.pile_size[at];
        }
        // Until the first deal of a game the move flags still describe the last game's table;
        // nothing reads them while no pile lies.
        const bool flagsAreCurrent = s.last_pile != kNoPile;
        for (int i = s.last_pile + 1; i < kCards; ++i) {
            const auto at = static_cast<std::size_t>(i);
            expect(s.pile_size[at] == 0 && (s.movable[at] == 0 || !flagsAreCurrent),
                   "a slot beyond the last pile that is not empty");
            expect(!m_controls.Piccard(i).visible && !m_controls.Lbldeck(i).visible,
                   "a slot beyond the last pile that shows something");
        }
        expect(sizes == s.dealt, "the pile sizes do not add up to dealt");
        // card_used entries are already checked to be 0 or 1 above, so their sum equals dealt
        // exactly when the dealt count of cards is marked.
        const int used = std::accumulate(s.card_used.begin(), s.card_used.begin() + kCards, 0);
        expect(used == s.dealt, "card_used does not mark exactly the dealt cards");
        expect(s.score == s.pile_points + s.bonus_points, "score is not pile_points + bonus_points");
        expect(m_controls.label(Label::Lblscore2).caption == blankSigned(s.score), "Lblscore2 does not show the score");
        // The move check never sets pile 0, since no pile lies to its left.
        expect(s.movable[0] == 0, "pile 0 movable");
        const AddCardState& add = m_controls.Picadd();
        if (add.visible) {
            expect(s.dealt < kCards && s.select_mode == 0, "the add card offered with no card to deal");
            // While shown, the add card must sit on the first free slot, one past last_pile.
            expect(s.last_pile < kCards - 1 && add.left == slotLeft(s.last_pile + 1) && add.top == slotTop(s.last_pile + 1),
                   "the add card not on the first free slot");
        }
    }

    void checkSlotsDisabled()
    {
        // With Start or New game shown no slot may take clicks and the add card must be hidden.
        expect(!anyOf([&](int i) { return m_controls.Piccard(i).enabled; }), "a slot takes clicks outside play");
        expect(!m_controls.Picadd().visible, "the add card shown outside play");
    }

    template <typename Predicate> static bool anyOf(Predicate predicate)
    {
        // Looks only at slots 0..kCards-1, never at the spare entries.
        for (int i = 0; i < kCards; ++i)
            if (predicate(i))
                return true;
        return false;
    }

    static bool isDigits(std::string_view text)
    {
        // An empty text is not digits, so an empty caption fails the forms above.
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }

    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    const Game& m_game;
    const GameState& m_state;
    const Controls& m_controls;
    std::vector<std::string> m_violations;
};

} // namespace

std::vector<std::string> findViolations(const Game& game)
{
    return Checker(game).run();
}

} // namespace vantor
