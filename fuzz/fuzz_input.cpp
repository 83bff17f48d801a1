/*
 * Decodes a fuzzer input into game events and generator values. Input reads actions from the front
 * of the bytes and draws from the back, both from one shrinking range; once the two ends meet,
 * readEvents returns false and draw switches to a fixed-seed Mersenne Twister. The pile-choosing
 * actions in readEvents read the current GameState, so each batch of events must be applied before
 * the next action is read. apply sends each Event to the Game handler the window would call, and
 * replayLine prints the event as a script line.
 */
#include "fuzz_input.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace vantor::fuzz {

namespace {

// Indexes a slot click can carry that name no slot: just outside the table, the "no choice"
// marker, past the 62-entry arrays, and the ends of int.
constexpr std::array<int, 8> kOffTableIndexes{
    -1, kCards, kCards + 1, kNoChoice, 61, 62, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// Seeds the fallback generator, so draws asked for after the bytes run out are the same on every
// run of an input.
constexpr std::uint32_t kFallbackSeed = 20240531;

// For every card the lowest and the highest float that deal it. Draws that sit exactly on the
// edges are where a rounding slip in the tick would show.
struct CardEdges {
    std::array<float, kCards> lowest{};
    std::array<float, kCards> highest{};
    // Each edge is searched with nextafter from the nominal bounds card/52 and (card+1)/52,
    // checked with cardOf rather than trusting the division. For example, card 0's lowest float is
    // 0, and card 51's highest is the largest float below 1.
    CardEdges()
    {
        for (int card = 0; card < kCards; ++card) {
            float low = static_cast<float>(card) / kCards;
            while (low > 0.0f && cardOf(low) >= card)
                low = std::nextafter(low, 0.0f);
            while (cardOf(low) < card)
                low = std::nextafter(low, 1.0f);
            float high = std::min(static_cast<float>(card + 1) / kCards, std::nextafter(1.0f, 0.0f));
            while (cardOf(high) > card)
                high = std::nextafter(high, 0.0f);
            // Widen up to the last float that still deals this card, never past the largest float
            // below 1.
            while (high < std::nextafter(1.0f, 0.0f) && cardOf(std::nextafter(high, 1.0f)) == card)
                high = std::nextafter(high, 1.0f);
            lowest[static_cast<std::size_t>(card)] = low;
            highest[static_cast<std::size_t>(card)] = high;
        }
    }
};

const CardEdges& edges()
{
    static const CardEdges table;
    return table;
}

Event slotClick(int index) { return {Event::Kind::Slot, index}; }

// The n-th slot (counting round) for which the flag is set, or slot n when none is.
int nthFlagged(const Flags53& flags, int n)
{
    int count = 0;
    for (int i = 0; i < kCards; ++i)
        count += flags[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    if (count == 0)
        return n % kCards;
    // Counting round: with slots 3, 7 and 9 flagged, n = 4 gives wanted 1 and returns slot 7.
    int wanted = n % count;
    for (int i = 0; i < kCards; ++i)
        if (flags[static_cast<std::size_t>(i)] != 0 && wanted-- == 0)
            return i;
    return n % kCards;
}

// Only the first entries of the 62 target flags are copied, and nthFlagged reads just the first
// kCards of those.
Flags53 firstSlotsOf(const Flags62& flags)
{
    Flags53 slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = flags[i];
    return slots;
}

} // namespace

int nthMovablePile(const GameState& state, int n) { return nthFlagged(state.movable, n); }

int nthTargetPile(const GameState& state, int n) { return nthFlagged(firstSlotsOf(state.move_to), n); }

// The product is taken in double, where a float's 24-bit significand times 52 is exact, so the
// floor never rounds across a card boundary.
int cardOf(float u) { return static_cast<int>(std::floor(static_cast<double>(u) * kCards)); }

void apply(Game& game, const Event& event)
{
    switch (event.kind) {
    case Event::Kind::Slot: game.Piccard_Click(event.value); break;
    case Event::Kind::AddCard: game.Picadd_Click(); break;
    case Event::Kind::ButtonClick:
        switch (static_cast<Button>(event.value)) {
        case Button::Cmdstart: game.Cmdstart_Click(); break;
        case Button::Cmdquit: game.Cmdquit_Click(); break;
        case Button::Cmdnew: game.Cmdnew_Click(); break;
        }
        break;
    // An access key goes through press rather than the click handler, so both paths into a button
    // are exercised.
    case Event::Kind::AccessKey: game.press(static_cast<Button>(event.value)); break;
    case Event::Kind::Tick: game.tick(static_cast<Timer>(event.value)); break;
    }
}

std::string replayLine(const Event& event)
{
    static constexpr std::array<const char*, kButtonCount> kClickWords{"start", "quit", "new"};
    static constexpr std::array<const char*, kButtonCount> kKeys{"alt+s", "alt+q", "alt+n"};
    // at() throws for a value past the button tables rather than reading outside them.
    const auto which = static_cast<std::size_t>(event.value);
    switch (event.kind) {
    case Event::Kind::Slot:
        if (isCardIndex(event.value))
            return "click card " + std::to_string(event.value);
        return "# click card " + std::to_string(event.value) + " (no such slot)";
    case Event::Kind::AddCard: return "click add";
    case Event::Kind::ButtonClick: return std::string("click ") + kClickWords.at(which);
    case Event::Kind::AccessKey: return std::string("key ") + kKeys.at(which);
    case Event::Kind::Tick: return "tick " + std::to_string(event.value + 1);
    }
    return {};
}

Input::Input(const std::uint8_t* data, std::size_t size)
    : m_data(data)
    , m_back(size)
    , m_fallback(kFallbackSeed)
{
}

std::optional<std::uint8_t> Input::takeFront()
{
    // Each byte is taken by only one end, and both ends return nothing once they meet.
    if (m_front >= m_back)
        return std::nullopt;
    return m_data[m_front++];
}

std::optional<std::uint8_t> Input::takeBack()
{
    if (m_back <= m_front)
        return std::nullopt;
    return m_data[--m_back];
}

// The first byte taken becomes the most significant: trailing bytes 0x12 0x34 0x56 give 0x563412.
// If the bytes run out partway, no word is returned, but the bytes already taken stay consumed.
std::optional<std::uint32_t> Input::takeBackWord(int bytes)
{
    std::uint32_t word = 0;
    for (int i = 0; i < bytes; ++i) {
        const auto byte = takeBack();
        if (!byte)
            return std::nullopt;
        word = (word << 8) | *byte;
    }
    return word;
}

float Input::draw()
{
    const CardEdges& table = edges();
    std::optional<float> value;
    if (const auto form = takeBack()) {
        const std::uint8_t b = *form;
        // A form byte b below 52 deals the middle of card b: b = 10 gives 10.5/52, which cardOf
        // maps to card 10. Bytes 52..155 pick the lowest or highest float of a card, 156..207 read
        // three more bytes, and 208..255 read four.
        if (b < code::kCardLowest)
            value = (static_cast<float>(b) + 0.5f) / kCards;
        else if (b < code::kCardHighest)
            value = table.lowest.at(b - code::kCardLowest);
        else if (b < 156)
            value = table.highest.at(b - code::kCardHighest);
        else if (b < 208) {
            if (const auto bits = takeBackWord(3))
                value = unitFromBits(*bits);
        } else if (const auto bits = takeBackWord(4)) {
            // Any float in [0, 1): clearing these bits leaves a sign of + and an exponent below
            // 1's, subnormals included.
            value = std::bit_cast<float>(*bits & 0x3F7FFFFFu);
        }
    }
    // A missing form byte or a short word falls back to the fixed-seed generator.
    return value ? *value : unitFromBits(static_cast<std::uint32_t>(m_fallback()));
}

bool readEvents(Input& input, const Game& game, std::vector<Event>& events)
{
    const auto byte = input.takeFront();
    if (!byte)
        return false;
    const int b = *byte;
    const auto in = [b](int first, int end) { return b >= first && b < end; };
    // Codes 0..103 name each slot twice, as b % 52.
    if (in(code::kSlot, code::kOffTable))
        events.push_back(slotClick(b % kCards));
    else if (in(code::kOffTable, code::kDrawTick))
        events.push_back(slotClick(kOffTableIndexes.at(static_cast<std::size_t>(b - code::kOffTable))));
    else if (in(code::kDrawTick, code::kAddCard))
        events.push_back({Event::Kind::Tick, static_cast<int>(Timer::Timer1)});
    else if (in(code::kAddCard, code::kCountdownTick))
        events.push_back({Event::Kind::AddCard, 0});
    else if (in(code::kCountdownTick, code::kNoAddTick))
        events.push_back({Event::Kind::Tick, static_cast<int>(Timer::Timer2)});
    else if (in(code::kNoAddTick, code::kPenaltyTick))
        events.push_back({Event::Kind::Tick, static_cast<int>(Timer::Timer3)});
    else if (in(code::kPenaltyTick, code::kStart))
        events.push_back({Event::Kind::Tick, static_cast<int>(Timer::Timer4)});
    else if (in(code::kStart, code::kCountdownRun)) {
        // Each button takes six codes, alternating click and access key. For example, 222 is
        // offset 6, a click on button 1, and 223 is its access key.
        const int offset = b - code::kStart;
        const auto kind = offset % 2 == 0 ? Event::Kind::ButtonClick : Event::Kind::AccessKey;
        events.push_back({kind, offset / 6});
    } else if (in(code::kCountdownRun, code::kSelectMovable)) {
        // 234 gives 17 Timer2 ticks and 239 gives 102.
        const int ticks = 17 * (b - code::kCountdownRun + 1);
        for (int i = 0; i < ticks; ++i)
            events.push_back({Event::Kind::Tick, static_cast<int>(Timer::Timer2)});
    } else {
        // A missing argument counts as 0, which picks the first flagged pile, or slot 0 when no
        // pile is flagged.
        const int n = input.takeFront().value_or(0);
        const GameState& state = game.state();
        events.push_back(slotClick(b < code::kTakeTarget ? nthMovablePile(state, n) : nthTargetPile(state, n)));
    }
    return true;
}

} // namespace vantor::fuzz
