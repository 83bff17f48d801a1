/*
 * Keeps the window's control state behind setters and holds the fixed tables the window builds its
 * controls from: label names with their opening captions and visibility, button and timer names,
 * and timer intervals. Each setter finds its entry with .at() and writes through assign or
 * assignCaption, which raise the revision only when a value really changes. Equality compares what
 * is shown and ignores the revision.
 */
#include "controls.h"

#include "slot_grid.h"

namespace vantor {

namespace {

// One row of the opening label table: the control's name, its caption when the window opens and
// whether it shows then.
struct LabelAtStart {
    std::string_view name;
    std::string_view caption;
    bool visible;
};

// In the order of the Label enumeration.
constexpr std::array<LabelAtStart, kLabelCount> kLabelsAtStart{{
    {"Lblscore1", "TOTAL SCORE :", false},
    {"Lblscore2", " 0", false},
    {"Lblbonus1", "BONUS :", false},
    {"Lblbonus2", " 100", false},
    {"Lblcards1", "CARDS LEFT :", false},
    {"Lblcards2", " 52", false},
    {"Lblhigh1", "HIGH SCORE :", false},
    {"Lblhigh2", " 0", false},
    {"Lblnoadd", "No add bonus!", false},
    {"Lblpenalty", "Penalty!", false},
    {"Lblohje1", "You can move whole deck one deck to left, if the left side deck has same number or same suit.", true},
    {"Lblohje2", "You can jump over two decks to left, if three deck to left from it has same number or same suit.", true},
    {"Lblohje3", "If you think, that you can move some deck, click that card.", true},
}};

constexpr std::array<std::string_view, kButtonCount> kButtonNames{"Cmdstart", "Cmdquit", "Cmdnew"};
constexpr std::array<std::string_view, kTimerCount> kTimerNames{"Timer1", "Timer2", "Timer3", "Timer4"};
// Matched by position to kTimerNames: the draw timer every 2 ms, the bonus countdown every 250 ms,
// each message timer after 1000 ms.
constexpr std::array<int, kTimerCount> kTimerIntervalsMs{2, 250, 1000, 1000};

} // namespace

// Every lookup uses .at(), so a value cast from outside an enumeration's range throws
// std::out_of_range instead of reading past the table.
std::string_view nameOf(Label label) { return kLabelsAtStart.at(static_cast<std::size_t>(label)).name; }
std::string_view nameOf(Button button) { return kButtonNames.at(static_cast<std::size_t>(button)); }
std::string_view nameOf(Timer timer) { return kTimerNames.at(static_cast<std::size_t>(timer)); }
int intervalMs(Timer timer) { return kTimerIntervalsMs.at(static_cast<std::size_t>(timer)); }

// The constructor writes its fields directly rather than through assign, so a fresh Controls
// starts at revision 0; slot i shows card i, e.g. slot 7 shows card 7.
Controls::Controls()
{
    for (int slot = 0; slot < kCards; ++slot) {
        m_slots.at(index(slot)) = SlotState{true, false, static_cast<std::int16_t>(slot)};
        m_pileSizes.at(index(slot)) = LabelState{false, " 0"};
    }
    m_addCard = AddCardState{false, slotLeft(0), slotTop(0)};
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels.at(i) = LabelState{kLabelsAtStart.at(i).visible, std::string(kLabelsAtStart.at(i).caption)};
    m_buttons.at(index(Button::Cmdstart)) = true;
    m_timers.at(index(Timer::Timer1)) = TimerState{true, 1};
}

template <typename T> void Controls::assign(T& field, const T& value)
{
    // Comparing first means rewriting a value the field already holds leaves the revision alone;
    // hiding a label that is already hidden asks for no redraw.
    if (field != value) {
        field = value;
        ++m_revision;
    }
}

void Controls::assignCaption(std::string& field, std::string_view value)
{
    if (field != value) {
        field.assign(value);
        ++m_revision;
    }
}

void Controls::showSlot(int slot, bool shown) { assign(m_slots.at(index(slot)).visible, shown); }
void Controls::enableSlot(int slot, bool enabled) { assign(m_slots.at(index(slot)).enabled, enabled); }
void Controls::setSlotCard(int slot, int card)
{
    assign(m_slots.at(index(slot)).card, static_cast<std::int16_t>(card));
}

void Controls::showAddCard(bool shown) { assign(m_addCard.visible, shown); }
void Controls::placeAddCardOnSlot(int slot)
{
    assign(m_addCard.left, slotLeft(slot));
    assign(m_addCard.top, slotTop(slot));
}

void Controls::showMovingThis(int slot, bool shown) { assign(m_movingThis.at(index(slot)), shown); }
void Controls::showToHere(int slot, bool shown) { assign(m_toHere.at(index(slot)), shown); }
void Controls::showPileSize(int slot, bool shown) { assign(m_pileSizes.at(index(slot)).visible, shown); }
void Controls::setPileSizeCaption(int slot, std::string_view caption)
{
    assignCaption(m_pileSizes.at(index(slot)).caption, caption);
}

void Controls::showLabel(Label which, bool shown) { assign(m_labels.at(index(which)).visible, shown); }
void Controls::setCaption(Label which, std::string_view caption)
{
    assignCaption(m_labels.at(index(which)).caption, caption);
}

void Controls::showButton(Button which, bool shown) { assign(m_buttons.at(index(which)), shown); }

void Controls::runTimer(Timer which, bool running)
{
    TimerState& timer = m_timers.at(index(which));
    // starts rises only on a stopped-to-running switch and not through assign; the revision still
    // moves because running changes too. Example: a running timer with starts 3 that a handler
    // stops and starts again ends running, with starts 4 and the revision two higher.
    if (running && !timer.running)
        ++timer.starts;
    assign(timer.running, running);
}

// m_revision is left out, so two Controls showing the same thing compare equal whatever writes led
// to them.
bool Controls::operator==(const Controls& other) const
{
    return m_slots == other.m_slots && m_addCard == other.m_addCard && m_movingThis == other.m_movingThis
        && m_toHere == other.m_toHere && m_pileSizes == other.m_pileSizes && m_labels == other.m_labels
        && m_buttons == other.m_buttons && m_timers == other.m_timers;
}

} // namespace vantor
