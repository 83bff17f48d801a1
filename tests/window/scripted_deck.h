#pragma once

#include "cards.h"
#include "game.h"
#include "uniform.h"

#include <algorithm>
#include <memory>
#include <vector>

// Deals the cards in a chosen order: every draw returns the first card of the order that the game
// has not dealt yet, however many draw ticks pass between two deals.
class ScriptedDeck {
public:
    explicit ScriptedDeck(std::vector<int> order)
        : m_shared(std::make_shared<Shared>())
    {
        m_shared->order = std::move(order);
        for (int card = 0; card < vantor::kCards; ++card)
            if (std::find(m_shared->order.begin(), m_shared->order.end(), card) == m_shared->order.end())
                m_shared->order.push_back(card);
    }

    vantor::Uniform uniform() const
    {
        return [shared = m_shared] {
            int card = 0;
            if (shared->game != nullptr) {
                const auto& used = shared->game->state().card_used;
                for (int candidate : shared->order)
                    if (used.at(static_cast<std::size_t>(candidate)) == 0) {
                        card = candidate;
                        break;
                    }
            }
            return (static_cast<float>(card) + 0.5f) / static_cast<float>(vantor::kCards);
        };
    }

    // The game reads its own record back through this; call it before the first draw tick.
    void watch(const vantor::Game& game) const { m_shared->game = &game; }

    // An order in which no two piles ever match, one or three places apart: dealt without a move,
    // it ends the game at the 52nd card. Hearts alternate with clubs, then diamonds with spades,
    // the second suit of each pair five numbers ahead.
    static std::vector<int> withoutMoves()
    {
        std::vector<int> order;
        for (int pair : {0, 2})
            for (int number = 0; number < vantor::kColumns; ++number) {
                order.push_back(pair * vantor::kColumns + number);
                order.push_back((pair + 1) * vantor::kColumns + (number + 5) % vantor::kColumns);
            }
        return order;
    }

private:
    struct Shared {
        std::vector<int> order;
        const vantor::Game* game = nullptr;
    };
    std::shared_ptr<Shared> m_shared;
};
