// The real window under libFuzzer. Each input opens one frmvantor on Qt's offscreen platform,
// with a scripted generator and a clock that moves only when the input says, and brings it every
// event the input decodes to: mouse presses and releases anywhere, keys, a screen reader's
// presses, the time-outs of due timers, clock jumps, hiding, showing, minimising and painting.
// After each event every control is held against what the game's Controls say it shows, every
// timer against what the game says runs, the game's invariants are checked, and the game must
// keep up with a second one that the fuzzer hands the calls each event should cause.
//
// With VANTOR_FUZZ_REPLAY set, each input is also written to standard output: every event as a
// comment, and the calls the game is handed as a vantor-replay script.

#include "draw_tape.h"
#include "frmvantor.h"
#include "invariants.h"
#include "offscreen_main.h"
#include "replay_printout.h"
#include "window_driver.h"
#include "window_expectations.h"
#include "window_input.h"
#include "window_model.h"

#include <QApplication>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace vantor::fuzz {
namespace {

// A painting of the whole window costs as much as a few hundred other events; past this many an
// input's paintings are left out, so that no input runs for long.
constexpr int kMostPaints = 12;

std::uint64_t g_inputs = 0;
std::uint64_t g_events = 0;

void printTotals()
{
    if (g_inputs > 0)
        std::fprintf(stderr, "vantor_window_fuzz: %" PRIu64 " events in %" PRIu64 " inputs\n", g_events, g_inputs);
}

bool isAccessKey(const KeyStroke& stroke, Button& which)
{
    if (stroke.modifiers != Qt::AltModifier)
        return false;
    switch (stroke.key) {
    case Qt::Key_S: which = Button::Cmdstart; return true;
    case Qt::Key_Q: which = Button::Cmdquit; return true;
    case Qt::Key_N: which = Button::Cmdnew; return true;
    default: return false;
    }
}

// What differs between two Controls, as the rows and timers that show it.
std::string differences(const Controls& window, const Controls& model)
{
    std::string text;
    const auto table = layoutTable();
    for (const ControlLayout& row : table) {
        if (!(expectedOf(row, window) == expectedOf(row, model)))
            text += " " + controlName(row).toStdString();
    }
    for (Timer which : {Timer::Timer1, Timer::Timer2, Timer::Timer3, Timer::Timer4})
        if (!(window.timer(which) == model.timer(which)))
            text += " " + std::string(nameOf(which));
    return text.empty() ? " (only what no control shows)" : text;
}

class Run {
public:
    Run(const std::uint8_t* data, std::size_t size, bool printEvents)
        : m_input(data, size)
        , m_tape(m_input)
        , m_windowDraws(m_tape)
        , m_clock(std::make_shared<std::chrono::nanoseconds>(0))
        , m_window(std::make_unique<frmvantor>([this] { return m_windowDraws.draw(); },
                                               [clock = m_clock] { return *clock; }))
        , m_model(m_tape)
        , m_driver(*m_window, m_clock)
        , m_print(printEvents)
    {
        m_windowDraws.watch(m_window->game());
    }

    void play()
    {
        check(nullptr, Snapshot{});
        std::vector<WindowEvent> events;
        while (true) {
            m_driver.made();
            const auto due = m_driver.due();
            const WindowNow now{m_window->game(), m_model.held(), due,
                                [this](std::size_t row) { return expectedOf(layoutTable()[row], m_model.game().controls()).place; }};
            if (!readWindowEvents(m_input, now, events))
                break;
            for (const WindowEvent& event : events)
                step(event);
            events.clear();
        }
        // The window closes with the mouse free, as the next one opens.
        if (const auto held = m_model.held())
            step(MouseRelease{*held, {QPoint(-1, -1), std::nullopt}});
    }

private:
    // What the checks after an event compare with.
    struct Snapshot {
        std::array<TimerState, kTimerCount> timers{};
        std::array<bool, kButtonCount> buttons{};
        std::array<int, kWokenTimers.size()> starts{};
        std::size_t windowDraws = 0;
        std::size_t modelDraws = 0;
        bool active = false;
    };

    bool reaches(const WindowEvent& event) const
    {
        if (std::holds_alternative<MousePress>(event) || std::holds_alternative<MouseRelease>(event)
            || std::holds_alternative<KeyStroke>(event))
            return m_model.takesInput();
        if (std::holds_alternative<PaintImage>(event))
            return m_paints < kMostPaints;
        return m_driver.canDeliver(event);
    }

    void step(const WindowEvent& event)
    {
        ++m_eventNumber;
        m_event = &event;
        if (!reaches(event)) {
            if (std::holds_alternative<MouseRelease>(event))
                m_model.releaseElsewhere();
            if (m_print)
                std::printf("# %s: does not reach the window\n", describe(event).c_str());
            return;
        }
        ++g_events;
        if (std::holds_alternative<PaintImage>(event))
            ++m_paints;
        const Controls& controls = m_window->game().controls();
        Snapshot before{{}, {}, {}, m_windowDraws.draws(), m_model.draws().draws(),
                        QApplication::activeWindow() == m_window.get()};
        for (std::size_t i = 0; i < kTimerCount; ++i)
            before.timers.at(i) = controls.timer(static_cast<Timer>(i));
        for (std::size_t i = 0; i < kButtonCount; ++i)
            before.buttons.at(i) = controls.isShown(static_cast<Button>(i));
        for (std::size_t i = 0; i < kWokenTimers.size(); ++i)
            before.starts.at(i) = m_driver.starts(kWokenTimers.at(i));

        m_driver.deliver(event);
        std::vector<Event> calls;
        m_model.deliver(event, *m_clock, calls);
        if (m_print)
            printCalls(event, calls);
        check(&event, before);
    }

    void check(const WindowEvent* event, const Snapshot& before)
    {
        const Game& game = m_window->game();
        if (event != nullptr) {
            const std::size_t windowDrew = m_windowDraws.draws() - before.windowDraws;
            const std::size_t modelDrew = m_model.draws().draws() - before.modelDraws;
            if (windowDrew != modelDrew)
                fail("the draw ticks delivered are not the ticks due: the window's game drew " + std::to_string(windowDrew)
                     + " times, the game handed min(" + std::to_string(m_model.lastDue()) + " due, "
                     + std::to_string(DrawTicks::kMostAtOnce) + ") ticks drew " + std::to_string(modelDrew));
        }
        if (!(game.controls() == m_model.game().controls()))
            fail("the window's game does not show what the calls the events should cause show:"
                 + differences(game.controls(), m_model.game().controls()));
        if (const auto violations = findViolations(game); !violations.empty()) {
            std::string all = "invariants broken:";
            for (const std::string& violation : violations)
                all += "\n  " + violation;
            fail(all);
        }
        if (const auto wrong = m_controls.mismatches(m_driver.made(), game.controls()); !wrong.empty()) {
            std::string all = "controls differ from the game:";
            for (const std::string& line : wrong)
                all += "\n  " + line;
            fail(all);
        }
        checkTimers(before);
        if (event != nullptr)
            checkDelayedClick(*event, before);
    }

    void checkTimers(const Snapshot& before)
    {
        const Controls& now = m_window->game().controls();
        for (std::size_t i = 0; i < kWokenTimers.size(); ++i) {
            const Timer which = kWokenTimers.at(i);
            const QTimer& timer = m_driver.timer(which);
            const std::string name(nameOf(which));
            if (timer.isActive() != now.timer(which).running)
                fail(name + (timer.isActive() ? " runs while the game has it stopped" : " is stopped while the game runs it"));
            if (timer.interval() != intervalMs(which))
                fail(name + " has an interval of " + std::to_string(timer.interval()) + " ms");
            const bool started = m_driver.starts(which) != before.starts.at(i);
            const bool startedInGame = now.timer(which).running && now.timer(which).starts != before.timers.at(static_cast<std::size_t>(which)).starts;
            if (started != startedInGame)
                fail(name + (started ? " was restarted while the game left it running"
                                     : " was not restarted where the game started it anew"));
        }
    }

    // An access key of a shown button in the active window, and a screen reader's press on any
    // button, press it after the event loop's delay.
    void checkDelayedClick(const WindowEvent& event, const Snapshot& before)
    {
        Button which{};
        bool pressed = false;
        if (const auto* stroke = std::get_if<KeyStroke>(&event))
            pressed = isAccessKey(*stroke, which) && before.active && before.buttons.at(static_cast<std::size_t>(which));
        else if (const auto* action = std::get_if<PressAction>(&event)) {
            const Binding& binding = layoutTable()[action->row].binding;
            if (const Button* button = std::get_if<Button>(&binding); button && m_driver.made().at(action->row) != nullptr) {
                which = *button;
                pressed = true;
            }
        }
        if (pressed && !m_driver.hasDelayedClick(which))
            fail(std::string(nameOf(which)) + " was pressed but no click is coming");
    }

    void printCalls(const WindowEvent& event, const std::vector<Event>& calls)
    {
        std::printf("# %s\n", describe(event).c_str());
        if (const std::vector<float> draws = m_model.draws().takeRecent(); !draws.empty())
            std::printf("%s\n", rngLine(draws).c_str());
        for (const Event& call : calls)
            std::printf("%s\n", replayLine(call).c_str());
    }

    [[noreturn]] void fail(const std::string& what)
    {
        std::fflush(stdout);
        const std::string event = m_event != nullptr ? describe(*m_event) : "the window opens";
        std::fprintf(stderr, "vantor_window_fuzz: after event %ld (%s): %s\n", m_eventNumber, event.c_str(), what.c_str());
        std::fprintf(stderr, "vantor_window_fuzz: run the input again with VANTOR_FUZZ_REPLAY=1 for its events\n");
        std::abort();
    }

    Input m_input;
    DrawTape m_tape;
    DrawTape::Reader m_windowDraws;
    std::shared_ptr<std::chrono::nanoseconds> m_clock;
    std::unique_ptr<frmvantor> m_window;
    WindowModel m_model;
    WindowDriver m_driver;
    ControlChecker m_controls;
    bool m_print;
    int m_paints = 0;
    long m_eventNumber = 0;
    const WindowEvent* m_event = nullptr;
};

} // namespace
} // namespace vantor::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir scratch;
    chooseOffscreenPlatform(scratch);
    // Qt takes the arguments it knows out of the list it is given; libFuzzer's stay whole. The
    // application lives as long as the process.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static const auto* app = new QApplication(qtArgc, qtArgv);
    (void)app;
    (void)argc;
    std::atexit(vantor::fuzz::printTotals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ++vantor::fuzz::g_inputs;
    {
        vantor::fuzz::Run run(data, size, vantor::fuzz::printsInput(data, size));
        run.play();
    }
    // What the closed window left for the event loop to delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
