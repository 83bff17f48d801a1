#pragma once

#include "card_art.h"
#include "control_view.h"
#include "controls.h"
#include "draw_ticks.h"
#include "game.h"
#include "layout.h"
#include "live_region.h"
#include "status_line.h"
#include "uniform.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The game's one window. It builds its controls from the layout table, hands every click and
// every timer tick to the game's handler of the same name, and then brings the controls and the
// timers in line with what the game's Controls say, touching only what changed. No rule of the
// game lives here. The draw timer is not woken: its ticks are handed over just before each other
// event, when they matter.

namespace vantor {

class frmvantor : public QWidget {
    Q_OBJECT
public:
    // Tests hand in a scripted generator and a clock of their own; the program plays with the
    // system's.
    explicit frmvantor(Uniform uniform = systemUniform(), MonotonicClock clock = steadyClock(),
                       QWidget* parent = nullptr);

    const Game& game() const { return m_game; }

    // The control of a row of layoutTable(), in the state the game gives it. Every control is
    // made the first time the game shows it (most markers and pile sizes never are, the counters
    // not before a game starts, and a window with fewer widgets shows sooner); this makes it now
    // if it was not yet.
    QWidget& control(std::size_t row);

private:
    // Every event reaches the game here: the draw ticks that fell due first, then the event's
    // handler, then what changed on screen, then the news of it to a screen reader. clickedSlot
    // names the slot of a slot's click.
    template <typename Handler> void hand(Handler handler, std::optional<int> clickedSlot = {});

    void createTimers();
    void centreOnScreen();

    // Makes a row's control, stacked as the table orders it, with what never changes; the game's
    // part comes from setView.
    QWidget& make(std::size_t row);
    void connectClick(QWidget& control, const Binding& binding);

    // Brings every control and timer in line with the game's Controls, from the state last
    // applied; sync() does nothing at all when nothing changed, as after most draw ticks.
    void sync();
    void apply();
    void setView(std::size_t row, const ControlView* before, const ControlView& after);
    void syncTimers(const Controls& was, const Controls& now);

    Game m_game;
    Controls m_applied;
    std::uint64_t m_appliedRevision = 0;
    CardArt m_art;
    // Each row's control once made, by its row in the layout table.
    std::array<QWidget*, kLayoutRows> m_controls{};

    DrawTicks m_drawTicks;
    StatusLine m_statusLine;
    LiveRegion m_liveRegion;
    // The countdown and the two messages' timers, by their names; they run only while the game
    // says so.
    static constexpr std::array kWokenTimers{Timer::Timer2, Timer::Timer3, Timer::Timer4};
    std::array<QTimer, kWokenTimers.size()> m_timers;
};

} // namespace vantor
