/*
 * Raises one event per call: the new-game or start button first when it shows, otherwise draw
 * ticks alternating with clicks that finish a selection, move a pile or add a card.
 */
#include "simple_player.h"

namespace vantor::bench {

int SimplePlayer::step()
{
    const Controls& controls = m_game.controls();
    const GameState& state = m_game.state();
    if (controls.isShown(Button::Cmdnew)) {
        ++m_gamesFinished;
        m_game.Cmdnew_Click();
        return 1;
    }
    if (controls.isShown(Button::Cmdstart)) {
        m_game.Cmdstart_Click();
        return 1;
    }
    if (m_tickNext) {
        m_tickNext = false;
        m_game.Timer1_Timer();
        return 1;
    }
    m_tickNext = true;
    if (state.select_mode == 1) {
        const int selected = *state.selected_pile;
        // Steps one pile left when that pile's move_to entry, indexed from zero, is 1; otherwise
        // it steps three left.
        const int target = state.move_to[static_cast<std::size_t>(selected - 1)] == 1 ? selected - 1 : selected - 3;
        m_game.Piccard_Click(target);
        return 1;
    }
    if (state.any_movable == 1) {
        // Counting down picks the right-most movable pile; pile 0 is never tried.
        for (int pile = state.last_pile; pile > 0; --pile)
            if (state.movable[static_cast<std::size_t>(pile)] == 1) {
                m_game.Piccard_Click(pile);
                return 1;
            }
    }
    m_game.Picadd_Click();
    return 1;
}

} // namespace vantor::bench
