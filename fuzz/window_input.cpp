/*
 * Turns the fuzzer's bytes into window events. readWindowEvents takes one action byte from the
 * front of the input and picks the action by the windowCode range the byte falls in. It then reads
 * any further bytes that action needs and appends one or more events. Clicks are a press and
 * release aimed at the middle of a layout row's control, at the place WindowNow reports for it
 * now. Any button still held is released first. Missing bytes read as zero, so every byte sequence
 * decodes, and describe turns each event back into a line of text.
 */
#include "window_input.h"

#include "overloaded.h"

#include <QKeySequence>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>

namespace vantor::fuzz {

namespace {

using namespace std::chrono_literals;
using namespace windowCode;

// The unit for whole-interval jumps: the jump table's interval entries and the byte-scaled jumps
// are multiples of it.
constexpr std::chrono::nanoseconds kInterval = 2ms;

// Points of the table that no control covers, and two outside the window, where only a release
// can land (the button held since a press inside).
constexpr std::array kTableSpots{QPoint(0, 0), QPoint(78, 152), QPoint(956, 683), QPoint(-10, -10), QPoint(1000, 700)};
// Mouse targets are numbered with the layout rows first and the table spots after them, so a
// target byte taken modulo this count picks one or the other: index kLayoutRows is the first table
// spot.
constexpr std::size_t kSpotTargets = kLayoutRows + kTableSpots.size();

struct KeyCombination {
    int key;
    Qt::KeyboardModifiers modifiers;
};
// The three access keys twice over, their letters without Alt or with more, and keys the game
// does not take.
const std::array<KeyCombination, 16> kKeys{{
    {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_Q, Qt::AltModifier},
    {Qt::Key_N, Qt::AltModifier},
    {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_Q, Qt::AltModifier},
    {Qt::Key_N, Qt::AltModifier},
    {Qt::Key_S, Qt::NoModifier},
    {Qt::Key_Q, Qt::NoModifier},
    {Qt::Key_N, Qt::NoModifier},
    {Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier},
    {Qt::Key_Q, Qt::ControlModifier},
    {Qt::Key_X, Qt::AltModifier},
    {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},
}};

// Left is listed twice, so two of the four mouse-action bytes in each cycle of (b - kMouse) % 4
// press the left button.
constexpr std::array kMouseButtons{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
// PaintImage scales, picked by (b - kPaint) % 3, so bytes 236..241 give each scale twice.
constexpr std::array kScales{1.0, 1.5, 2.0};
// The window's logical area: presses are clamped into it, and the click-anywhere bytes are scaled
// across it.
constexpr QRect kWindowArea(0, 0, 957, 684);

// An exhausted input reads as 0, so an action whose argument bytes are missing still decodes.
int next(Input& input) { return input.takeFront().value_or(0); }

// Big-endian: the first byte read is the most significant, so bytes 0x01, 0x02 with bytes = 2 give
// 258; missing bytes count as zero.
std::uint32_t nextWord(Input& input, int bytes)
{
    std::uint32_t word = 0;
    for (int i = 0; i < bytes; ++i)
        word = (word << 8) | static_cast<std::uint32_t>(next(input));
    return word;
}

// Zero, a hair, parts of an interval, whole intervals, both sides of the most run at once (500
// intervals, a second), hours; and spans read from the input.
std::chrono::nanoseconds jump(int k, Input& input)
{
    // Built once, on the first call. Index 0..3 are small fixed spans, index i in 4..19 is (i - 3)
    // intervals (index 4 is one interval, 2 ms), and 20..36 are copied from rest.
    static const std::array<std::chrono::nanoseconds, 37> table = [] {
        std::array<std::chrono::nanoseconds, 37> spans{0ns, 1ns, 1ms, kInterval - 1ns};
        for (int i = 4; i < 20; ++i)
            spans.at(static_cast<std::size_t>(i)) = (i - 3) * kInterval;
        const std::array<std::chrono::nanoseconds, 17> rest{
            kInterval + 1ns, 3ms, 5ms, 7ms, 250ms, 998ms, 1000ms, 1000ms + 1ns, 1002ms, 1004ms, 999ms, 2s, 5s,
            60s, 1h, 3h, 10h};
        // Fills indices 20..36 with the 17 spans of rest, so all 4 + 16 + 17 = 37 entries are set.
        std::copy(rest.begin(), rest.end(), spans.begin() + 20);
        return spans;
    }();
    // k is b - kClock, 0..63; indices 0..36 come from the table and read no input.
    if (k < static_cast<int>(table.size()))
        return table.at(static_cast<std::size_t>(k));
    // k in 37..47 reads one byte as a count of intervals: 0..255 intervals, up to 510 ms.
    if (k < 48)
        return next(input) * kInterval;
    // k in 48..55 reads two bytes as milliseconds, up to 65535 ms; k in 56..63 reads three bytes
    // as microseconds.
    if (k < 56)
        return std::chrono::milliseconds(nextWord(input, 2));
    return std::chrono::microseconds(nextWord(input, 3));
}

// For a row target, the within byte picks a point on a 16 × 16 grid over the control's current
// rectangle. across = within % 16 and down = within / 16, each scaled from 0 to width - 1 or
// height - 1. Example: within 47 gives across 15 and down 2, which is the right edge, two
// fifteenths of the way down. A table-spot target ignores within and carries no row.
Spot spotOf(int target, int within, const WindowNow& now)
{
    const auto index = static_cast<std::size_t>(target) % kSpotTargets;
    if (index >= kLayoutRows)
        return {kTableSpots.at(index - kLayoutRows), std::nullopt};
    const QRect place = now.place(index);
    const int across = within % 16;
    const int down = within / 16;
    return {QPoint(place.left() + across * (place.width() - 1) / 15, place.top() + down * (place.height() - 1) / 15),
            index};
}

// Keeps the row with the point, so the printout can name the control aimed at.
Spot middleOf(std::size_t row, const WindowNow& now) { return {now.place(row).center(), row}; }

// The window system brings no press from outside the window.
Spot inside(Spot spot)
{
    // QRect's right() and bottom() are the last pixels inside, so (1000, 700) becomes (956, 683)
    // and (-10, -10) becomes (0, 0); the row is kept.
    spot.point.setX(std::clamp(spot.point.x(), kWindowArea.left(), kWindowArea.right()));
    spot.point.setY(std::clamp(spot.point.y(), kWindowArea.top(), kWindowArea.bottom()));
    return spot;
}

// A held button is first released at the unclamped spot, where a release may land outside. Only
// then comes the left press and release at the clamped point, so a click never starts with a
// button still down.
void click(Spot spot, const WindowNow& now, std::vector<WindowEvent>& events)
{
    if (now.held)
        events.emplace_back(MouseRelease{*now.held, spot});
    events.emplace_back(MousePress{Qt::LeftButton, inside(spot)});
    events.emplace_back(MouseRelease{Qt::LeftButton, inside(spot)});
}

// Finds the layout row whose control name is Piccard followed by the slot number in parentheses,
// by way of rowOf.
std::size_t slotRow(int slot) { return rowOf(QStringLiteral("Piccard(%1)").arg(slot)); }

} // namespace

// Returns false only when no action byte is left. An action that appends nothing, such as a fire
// with no timer due, still returns true. The ranges are half-open and follow windowCode order, so
// each byte value falls into exactly one branch, and the final else takes kClickAnywhere..255.
bool readWindowEvents(Input& input, const WindowNow& now, std::vector<WindowEvent>& events)
{
    const auto byte = input.takeFront();
    if (!byte)
        return false;
    const int b = *byte;
    const auto in = [b](int first, int end) { return b >= first && b < end; };
    if (in(kClickSlot, kClickAddCard))
        click(middleOf(slotRow(b - kClickSlot), now), now, events);
    else if (in(kClickAddCard, kClickButton))
        click(middleOf(rowOf(QStringLiteral("Picadd")), now), now, events);
    else if (in(kClickButton, kSelectMovable))
        click(middleOf(rowOf(toQString(nameOf(static_cast<Button>((b - kClickButton) % kButtonCount)))), now), now,
              events);
    else if (in(kSelectMovable, kMouse)) {
        // One byte n picks the pile. Bytes below kTakeTarget click the n-th movable pile; bytes
        // from kTakeTarget up click the n-th pile offered as a target.
        const int n = next(input);
        const int pile = b < kTakeTarget ? nthMovablePile(now.game.state(), n) : nthTargetPile(now.game.state(), n);
        click(middleOf(slotRow(pile), now), now, events);
    } else if (in(kMouse, kKey)) {
        // Reads two bytes, the target and then the within byte. A held button is released at the
        // raw spot, which may lie outside the window. Otherwise a button chosen by (b - kMouse) %
        // 4 is pressed at the clamped point.
        const int target = next(input);
        const Spot spot = spotOf(target, next(input), now);
        if (now.held)
            events.emplace_back(MouseRelease{*now.held, spot});
        else
            events.emplace_back(MousePress{kMouseButtons.at(static_cast<std::size_t>(b - kMouse) % kMouseButtons.size()),
                                           inside(spot)});
    } else if (in(kKey, kPressAction)) {
        // b - kKey runs 0..15, so each of the 16 key-table entries is reachable.
        const KeyCombination& k = kKeys.at(static_cast<std::size_t>(b - kKey));
        events.emplace_back(KeyStroke{k.key, k.modifiers});
    } else if (in(kPressAction, kFire))
        events.emplace_back(PressAction{static_cast<std::size_t>(next(input)) % kLayoutRows});
    else if (in(kFire, kCountdownRun)) {
        // With no timer due, this action appends nothing. Otherwise (b - kFire) modulo the due
        // count picks one: b = kFire + 5 with 3 due picks index 2.
        if (!now.due.empty())
            events.emplace_back(TimerFires{now.due[static_cast<std::size_t>(b - kFire) % now.due.size()]});
    } else if (in(kCountdownRun, kClock)) {
        // Each one fires only while the countdown still runs.
        for (int i = 0; i < 17 * (b - kCountdownRun + 1); ++i)
            events.emplace_back(TimerFires{Timer::Timer2});
    } else if (in(kClock, kWindow))
        events.emplace_back(ClockJump{jump(b - kClock, input)});
    else if (in(kWindow, kPaint))
        events.emplace_back(ShowWindow{static_cast<WindowState>((b - kWindow) % 4)});
    else if (in(kPaint, kClickAnywhere))
        events.emplace_back(PaintImage{kScales.at(static_cast<std::size_t>(b - kPaint) % kScales.size())});
    else {
        // A byte 0..255 is scaled across the window: x = byte × 957 / 256, so 255 gives 953 and
        // the far edge is never reached. These clicks carry no row.
        const int x = next(input) * kWindowArea.width() / 256;
        const int y = next(input) * kWindowArea.height() / 256;
        click({QPoint(x, y), std::nullopt}, now, events);
    }
    return true;
}

// One line of text per event, for printing a run.
std::string describe(const WindowEvent& event)
{
    const auto where = [](const Spot& spot) {
        std::string text = "at (" + std::to_string(spot.point.x()) + ", " + std::to_string(spot.point.y()) + ")";
        if (spot.row)
            text += " on " + controlName(layoutTable()[*spot.row]).toStdString();
        return text;
    };
    const auto buttonName = [](Qt::MouseButton button) {
        return std::string(button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle");
    };
    return std::visit(
        Overloaded{
            [&](const MousePress& e) { return "press " + buttonName(e.button) + " " + where(e.spot); },
            [&](const MouseRelease& e) { return "release " + buttonName(e.button) + " " + where(e.spot); },
            [](const KeyStroke& e) {
                // Qt encodes a key combination as the modifier bits ORed with the key code, so
                // QKeySequence prints it as a combination such as Alt+S.
                return "key " + QKeySequence(static_cast<int>(e.modifiers) | e.key).toString().toStdString();
            },
            [](const PressAction& e) {
                return "press action on " + controlName(layoutTable()[e.row]).toStdString();
            },
            [](const TimerFires& e) {
                return std::visit(Overloaded{
                                      [](Timer which) { return std::string(nameOf(which)) + " fires"; },
                                      [](Button which) { return "the delayed click of " + std::string(nameOf(which)); },
                                  },
                                  e.timer);
            },
            [](const ClockJump& e) { return "clock +" + std::to_string(e.span.count()) + " ns"; },
            [](const ShowWindow& e) {
                // Indexed by the WindowState value, whose enumerators run Hidden, Shown,
                // Minimised, Restored in this same order.
                static constexpr std::array<const char*, 4> kStates{"hidden", "shown", "minimised", "restored"};
                return std::string("window ") + kStates.at(static_cast<std::size_t>(e.state));
            },
            [](const PaintImage& e) {
                char scale[16];
                // %g drops trailing zeros, so 1.0 prints as "1x" and 1.5 as "1.5x".
                std::snprintf(scale, sizeof scale, "%gx", e.scale);
                return std::string("painted at ") + scale;
            },
        },
        event);
}

} // namespace vantor::fuzz
