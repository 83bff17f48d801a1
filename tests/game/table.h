#pragma once

#include "game.h"
#include "invariants.h"
#include "scripted_draws.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// A game whose draws the test chooses, with short names for the cards and the steps of play.

namespace vantor::testing {

enum Suit { Hearts = 1, Clubs = 2, Diamonds = 3, Spades = 4 };

constexpr int card(int number, Suit suit) { return (suit - 1) * kColumns + number - 1; }

// The whole deck in an order where no card shares number or suit with the one or three before it.
inline std::vector<int> neverMatchingOrder()
{
    std::vector<int> order;
    for (int i = 0; i < kCards; ++i)
        order.push_back((i % 4) * kColumns + ((i / 4) * 5 + (i % 4) * 2) % kColumns);
    return order;
}

class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Queues draws that land on the given card.
    void queueCard(int cardIndex) { m_draws.queue((static_cast<float>(cardIndex) + 0.5f) / kCards); }
    void queueDraw(float u) { m_draws.queue(u); }

    void start() { game.press(Button::Cmdstart); }
    void quit() { game.press(Button::Cmdquit); }
    void newGame() { game.press(Button::Cmdnew); }

    // One draw tick that finds the card, then a click on the add card.
    void deal(int cardIndex)
    {
        queueCard(cardIndex);
        game.tick(Timer::Timer1);
        game.Picadd_Click();
    }
    void deal(std::initializer_list<int> cards)
    {
        for (int c : cards)
            deal(c);
    }
    void click(int slot) { game.Piccard_Click(slot); }
    void move(int from, int to)
    {
        click(from);
        click(to);
    }
    void countdown(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            game.tick(Timer::Timer2);
    }

    const GameState& state() const { return game.state(); }
    const Controls& controls() const { return game.controls(); }
    bool shown(Label label) const { return controls().label(label).visible; }
    const std::string& caption(Label label) const { return controls().label(label).caption; }

    void expectConsistent() const
    {
        const auto violations = findViolations(game);
        EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
    }

private:
    ScriptedDraws m_draws{7};

public:
    Game game{m_draws.uniform()};
};

} // namespace vantor::testing
