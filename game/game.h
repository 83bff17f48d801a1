#pragma once

#include "controls.h"
#include "game_state.h"
#include "uniform.h"

// The whole game: its state, what the window shows of it, and every event handler and procedure
// under the name the rules give it. Creating a Game is creating the window: the controls take
// their opening state, the record its start values, and Form_Load runs. An event that the window
// could not raise (a click on a hidden or disabled control, a tick of a stopped timer) changes
// nothing, so no sequence of events can take the game where play could not.

namespace vantor {

class Game {
public:
    explicit Game(Uniform uniform);

    const GameState& state() const { return m_state; }
    const Controls& controls() const { return m_controls; }

    void Cmdnew_Click();
    void Cmdstart_Click();
    void Cmdquit_Click();
    void Picadd_Click();
    void Piccard_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

    // A button's access key presses it exactly as a click does, and only while it is shown.
    void press(Button button);
    // One tick of the given timer, only while it runs.
    void tick(Timer timer);

    // Do piles a and b match: the same number or the same suit on their top cards?
    bool pilesMatch(int a, int b) const;

private:
    void Form_Load();
    void valinta();
    void liikutus();
    void peruutus();
    void siirtotarkistus();
    void pistelaskenta();
    void tarkista_add();
    void updateHighScore();
    void endGame();

    bool drawUndealtCard();
    void offerTarget(int target);
    void hideMarkers();
    void clearOffers();
    void showAddCardWhileCardsRemain();
    void bankBonus();
    void setScoreCaption();

    Uniform m_uniform;
    GameState m_state;
    Controls m_controls;
};

} // namespace vantor
