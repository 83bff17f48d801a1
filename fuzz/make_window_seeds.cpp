// Writes the window fuzzer's seed corpus: a few sessions at the window written as its input, so
// that the fuzzer starts from whole games played by mouse, keys and screen reader, long idles,
// hidden and minimised windows and paints, rather than from nothing. The actions that choose a
// pile read the game as it is when they are played, so a tidy game needs no game here to write.
//
//   vantor_window_seeds <folder>

#include "layout.h"
#include "seed_files.h"
#include "window_input.h"

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vantor::fuzz {
namespace {

using namespace windowCode;

class SeedWriter {
public:
    explicit SeedWriter(std::uint32_t seed) : m_random(seed) {}

    void act(std::uint8_t action) { m_bytes.push_back(action); }
    void act(std::uint8_t action, std::uint8_t argument)
    {
        act(action);
        act(argument);
    }
    void button(Button which) { act(static_cast<std::uint8_t>(kClickButton + static_cast<int>(which))); }
    void key(int n) { act(static_cast<std::uint8_t>(kKey + n)); }
    void pressAction(const char* control) { act(kPressAction, static_cast<std::uint8_t>(rowOf(QString::fromLatin1(control)))); }
    std::uint8_t any() { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(m_random)); }

    // One step of a tidy player, a draw interval or more after the last: take an offered target,
    // else choose a pile that can move, then deal.
    void playTidily()
    {
        act(static_cast<std::uint8_t>(kOneInterval + any() % 4));
        act(kTakeTarget, any());
        act(kSelectMovable, any());
        act(kTakeTarget, any());
        act(kClickAddCard);
    }

    // The generator's seed comes last.
    std::vector<std::uint8_t> bytes()
    {
        std::vector<std::uint8_t> all = m_bytes;
        all.push_back(any());
        all.push_back(any());
        return all;
    }

private:
    std::mt19937 m_random;
    std::vector<std::uint8_t> m_bytes;
};

void tidyGame(SeedWriter& w)
{
    w.button(Button::Cmdstart);
    for (int i = 0; i < 70; ++i)
        w.playTidily();
    w.button(Button::Cmdquit);
    w.button(Button::Cmdnew);
    w.button(Button::Cmdstart);
    for (int i = 0; i < 10; ++i)
        w.playTidily();
}

// The access keys and a screen reader's presses, each button's click coming when the event loop
// fires its delay.
void keysAndScreenReader(SeedWriter& w)
{
    w.key(0);
    w.act(kFire);
    for (int i = 0; i < 20; ++i) {
        w.act(kOneInterval);
        w.pressAction("Picadd");
        w.act(kPressAction, static_cast<std::uint8_t>(rowOf(QStringLiteral("Piccard(%1)").arg(w.any() % 52))));
    }
    w.key(1);
    w.act(kFire);
    w.act(kFire + 1);
    w.pressAction("Cmdnew");
    w.act(kFire);
    w.pressAction("Cmdstart");
    w.key(3);
    w.act(kFire);
    w.pressAction("Lblscore2");
    w.key(9);
    w.key(12);
    w.key(15);
}

// Deals after idling past the most draw ticks run at once, and on either side of it.
void longIdles(SeedWriter& w)
{
    w.button(Button::Cmdstart);
    for (std::uint8_t idle : {kOneHour, kOneSecond, std::uint8_t(kOneSecond - 1), std::uint8_t(kOneSecond + 2),
                              std::uint8_t(kClock), std::uint8_t(kClock + 1), std::uint8_t(kClock + 3)}) {
        w.act(idle);
        w.act(kClickAddCard);
    }
    w.act(kCountdownRun + 5);
    w.act(kFire);
    w.act(kFire + 1);
    w.act(kClock + 37, 200);
    w.act(kClickAddCard);
}

// Hidden, minimised and restored, painted at every density, pressed by a screen reader while
// hidden; presses with other buttons and releases away from where they began.
void windowStates(SeedWriter& w)
{
    w.button(Button::Cmdstart);
    w.act(kClickAddCard);
    w.act(kOneInterval);
    w.act(kWindow + 0);
    w.act(kClickAddCard);
    w.pressAction("Picadd");
    w.act(kWindow + 1);
    w.act(kPaint + 0);
    w.act(kPaint + 1);
    w.act(kPaint + 2);
    w.act(kWindow + 2);
    w.pressAction("Picadd");
    w.key(0);
    w.act(kWindow + 3);
    const auto addCardRow = static_cast<std::uint8_t>(rowOf(QStringLiteral("Picadd")));
    w.act(kMouse + 0, addCardRow);
    w.act(0x77);
    w.act(kMouse + 0, 2);
    w.act(0x00);
    w.act(kMouse + 2, addCardRow);
    w.act(0x11);
    w.act(kMouse + 2, addCardRow);
    w.act(0x11);
    w.act(kMouse + 0, addCardRow);
    w.act(0x00);
    w.act(kMouse + 0, 231);
    w.act(0x00);
    for (int i = 0; i < 30; ++i) {
        w.act(kClickAnywhere, w.any());
        w.act(w.any());
        w.playTidily();
    }
}

} // namespace
} // namespace vantor::fuzz

int main(int argc, char** argv)
{
    using namespace vantor::fuzz;
    const auto folder = seedFolder(argc, argv);
    if (!folder)
        return 2;
    const std::vector<std::tuple<std::string, std::uint32_t, std::function<void(SeedWriter&)>>> seeds{
        {"tidy-game", 1, tidyGame},
        {"keys-and-screen-reader", 2, keysAndScreenReader},
        {"long-idles", 3, longIdles},
        {"window-states", 4, windowStates},
    };
    for (const auto& [name, seed, play] : seeds) {
        SeedWriter writer(seed);
        play(writer);
        const auto bytes = writer.bytes();
        writeSeed(*folder, name, bytes);
    }
    return 0;
}
