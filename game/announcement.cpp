#include "announcement.h"

#include "card_words.h"

namespace vantor {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Slots are counted from 1 for the ear.
std::string slotWords(int slot) { return "slot " + std::to_string(slot + 1); }

std::string dealt(const GameState& now)
{
    const int slot = now.last_pile;
    return cardName(now.pile_card[at(slot)]) + " dealt to " + slotWords(slot)
        + (now.any_movable != 0 ? ", a move is possible." : ", no pile can move.");
}

// The piles offered are named nearest first.
std::string chosen(int slot, const GameState& now)
{
    std::string sentence = cardName(now.pile_card[at(slot)]);
    std::string targets;
    for (int target = slot - 1; target >= 0; --target) {
        if (now.move_to[at(target)] != 1)
            continue;
        targets += targets.empty() ? " can go onto " : " or ";
        targets += cardNameInSentence(now.pile_card[at(target)]) + " in " + slotWords(target);
    }
    return sentence + (targets.empty() ? " cannot move." : targets + ".");
}

std::string clickedPile(int slot, const GameState& was, const GameState& now)
{
    if (was.select_mode == 0)
        return chosen(slot, now);
    // A move always lays two piles together, so one pile fewer is what tells it from a cancel.
    if (now.last_pile == was.last_pile - 1 && was.selected_pile)
        return cardName(was.pile_card[at(*was.selected_pile)]) + " onto " + cardNameInSentence(was.pile_card[at(slot)])
            + ", " + cardCount(std::to_string(now.pile_size[at(slot)])) + ".";
    return "Move cancelled.";
}

std::string finalScore(const GameState& was, const GameState& now)
{
    return "Final score " + std::to_string(now.score)
        + (now.high_score > was.high_score ? ", a new high score." : ".");
}

} // namespace

std::string announcement(const GameBefore& before, const Game& after, std::optional<int> clickedSlot)
{
    const GameState& was = before.state;
    const GameState& now = after.state();
    const Controls& shown = after.controls();
    const auto went = [&](Button button) { return before.controls.isShown(button) && !shown.isShown(button); };

    if (went(Button::Cmdstart))
        return "Game started.";
    if (went(Button::Cmdnew))
        return "New game. Start Playing begins it.";

    std::string sentence;
    if (now.dealt == was.dealt + 1) {
        sentence = dealt(now);
    } else if (clickedSlot && before.controls.Piccard(*clickedSlot).visible
               && before.controls.Piccard(*clickedSlot).enabled) {
        sentence = clickedPile(*clickedSlot, was, now);
    } else if (was.bonus > 0 && now.bonus == 0) {
        sentence = "The bonus has run out.";
    }
    // The game ends after the deal or the move that left nothing to do, or on Quit, which is then
    // the whole of the event.
    if (!before.controls.isShown(Button::Cmdnew) && shown.isShown(Button::Cmdnew))
        sentence = sentence.empty() ? "Game quit. " + finalScore(was, now)
                                    : sentence + " Game over. " + finalScore(was, now);
    return sentence;
}

} // namespace vantor
