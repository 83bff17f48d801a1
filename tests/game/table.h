#pragma once

#include "game.h"
#include "invariants.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <random>

// A game whose draws the test chooses, with short names for the cards and the steps of play.

namespace vantor::testing {

enum Suit { Hearts = 1, Clubs = 2, Diamonds = 3, Spades = 4 };

constexpr int card(int number, Suit suit) { return (suit - 1) * kColumns + number - 1; }

class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Queues draws that land on the given card.
    void queueCard(int cardIndex) { m_draws.push_back((static_cast<float>(cardIndex) + 0.5f) / kCards); }
    void queueDraw(float u) { m_draws.push_back(u); }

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
    float draw()
    {
        if (m_draws.empty())
            return unitFromBits(static_cast<std::uint32_t>(m_fallback()));
        const float u = m_draws.front();
        m_draws.pop_front();
        return u;
    }

    std::deque<float> m_draws;
    std::mt19937 m_fallback{7};

public:
    Game game{[this] { return draw(); }};
};

} // namespace vantor::testing
