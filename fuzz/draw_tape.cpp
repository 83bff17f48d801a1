/*
 * Serves card draws from one shared tape of picks: each reader maps its n-th pick onto the cards
 * not yet dealt in the game it watches.
 */
#include "draw_tape.h"

namespace vantor::fuzz {

namespace {

constexpr std::uint32_t kSeedBase = 20240601;

} // namespace

DrawTape::DrawTape(Input& input)
    : m_input(input)
{
}

std::uint32_t DrawTape::pick(std::size_t n)
{
    if (m_picks.empty()) {
        std::uint32_t seed = kSeedBase;
        // Seeds once, from up to two bytes taken off the input's back, with a missing byte
        // counting as 0.
        for (int i = 0; i < 2; ++i)
            seed = seed * 256 + m_input.takeBack().value_or(0);
        m_picker.seed(seed);
    }
    while (m_picks.size() <= n)
        m_picks.push_back(static_cast<std::uint32_t>(m_picker()));
    return m_picks.at(n);
}

float DrawTape::Reader::draw()
{
    const std::uint32_t pick = m_tape.pick(m_next++);
    int card = 0;
    if (m_game != nullptr) {
        const auto& used = m_game->state().card_used;
        int undealt = 0;
        for (int c = 0; c < kCards; ++c)
            undealt += used.at(static_cast<std::size_t>(c)) == 0 ? 1 : 0;
        if (undealt > 0) {
            // With 3 cards undealt and pick 7, wanted is 1, so the second undealt card is drawn.
            int wanted = static_cast<int>(pick % static_cast<std::uint32_t>(undealt));
            for (card = 0; card < kCards; ++card)
                if (used.at(static_cast<std::size_t>(card)) == 0 && wanted-- == 0)
                    break;
        }
    }
    // Card c maps to the middle of its 1/52 band, so card 0 gives 0.5 / 52.
    const float u = (static_cast<float>(card) + 0.5f) / static_cast<float>(kCards);
    m_recent.push_back(u);
    return u;
}

} // namespace vantor::fuzz
