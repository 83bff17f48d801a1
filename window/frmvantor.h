#pragma once

#include "card_picture.h"
#include "controls.h"
#include "draw_ticks.h"
#include "game.h"
#include "layout.h"
#include "uniform.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

// The game's one window. It builds its controls from the layout table, hands every click and
// every timer tick to the game's handler of the same name, and then brings the widgets and the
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

    // Every control is made the first time the game shows it: most never are (the markers and
    // pile sizes of most slots), the counters and two of the buttons not before a game starts, and
    // a window with fewer widgets shows sooner. Until then these give nullptr, which stands for a
    // hidden control in its first state.
    CardPicture* Piccard(int slot) const { return m_slots.at(at(slot)); }
    CardPicture* Picadd() const { return m_addCard; }
    QLabel* Lblinfo2(int slot) const { return m_movingThis.at(at(slot)); }
    QLabel* Lblinfo3(int slot) const { return m_toHere.at(at(slot)); }
    QLabel* Lbldeck(int slot) const { return m_pileSizes.at(at(slot)); }
    QLabel* label(Label which) const { return m_labels.at(at(which)); }
    QPushButton* button(Button which) const { return m_buttons.at(at(which)); }
    // The control of a row of layoutTable(), made now, in the state the game gives it, if it was
    // not yet; std::invalid_argument for a row from elsewhere.
    QWidget* control(const ControlLayout& row);
    // The face of each card, ready to be copied into a slot; never shown itself.
    const QPixmap& Picmcard(int card) const { return m_faces.at(at(card)); }

protected:
    void showEvent(QShowEvent* event) override;
    // The window is painted before any of its labels.
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename E> static std::size_t at(E value) { return static_cast<std::size_t>(value); }

    void loadPictures();
    void createTimers();
    // Every event reaches the game here: the draw ticks that fell due first, then the event's
    // handler, then what changed on screen.
    template <typename Handler> void hand(Handler handler);
    // Settles the heavy face, once, and gives it to the labels made before. It reads the system's
    // font list, which need not hold up the window's showing, only its first text.
    void settleFonts();
    void centreOnScreen();

    // Makes the control of a table row, not yet in the game's state, and stacks it as the table
    // orders it.
    QWidget* make(std::size_t row);
    QLabel* makeLabel(const ControlLayout& row);
    CardPicture* makePicture(const ControlLayout& row);
    QPushButton* makeButton(const ControlLayout& row);
    std::array<QLabel*, kCards>& slotLabels(Family family);

    // Applies what changed in the game's Controls since the last call; nothing at all when
    // nothing did, so that the 2 ms draw tick stays cheap.
    void sync();
    void apply(bool everything);
    // One control: made here once the game first shows it; then every field that changed, or
    // every field at all for a control just made.
    void applyRow(std::size_t row, const Controls& was, const Controls& now, bool everything);
    void applySlot(int slot, const Controls& was, const Controls& now, bool everything);
    void applyAddCard(const AddCardState& was, const AddCardState& now, bool everything);
    static void applyLabel(QLabel* label, const LabelState& before, const LabelState& after, bool everything);
    static LabelState slotLabelState(const Controls& controls, Family family, int slot);
    static bool isShownIn(const Controls& controls, const ControlLayout& row);
    void nameSlot(int slot);

    Game m_game;
    Controls m_applied;
    std::uint64_t m_appliedRevision = 0;

    std::array<QPixmap, kCards> m_faces;
    QPixmap m_addCardPicture;

    std::array<CardPicture*, kCards> m_slots{};
    std::array<QLabel*, kCards> m_movingThis{};
    std::array<QLabel*, kCards> m_toHere{};
    std::array<QLabel*, kCards> m_pileSizes{};
    std::array<QLabel*, kLabelCount> m_labels{};
    std::array<QPushButton*, kButtonCount> m_buttons{};
    CardPicture* m_addCard = nullptr;
    DrawTicks m_drawTicks;
    // The countdown and the two messages' timers, by their names; they run only while the game
    // says so.
    static constexpr std::array kWokenTimers{Timer::Timer2, Timer::Timer3, Timer::Timer4};
    std::array<QTimer, kWokenTimers.size()> m_timers;

    // Every control made so far, by its row in the layout table; a control made late goes
    // beneath the next control made, so that the stack is the table's order whatever the order
    // of making: pictures and buttons above the labels they overlap.
    std::vector<QWidget*> m_controls;

    // Shrinking a caption to fit measures it at every size tried, and the same two captions sit
    // on a hundred labels of one width, so each is fitted once.
    struct Fit {
        QString caption;
        int width = 0;
        QFont font;
    };
    std::vector<Fit> m_fits;
    bool m_heavyFaceSettled = false;
};

} // namespace vantor
