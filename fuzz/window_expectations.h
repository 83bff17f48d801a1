#pragma once

#include "controls.h"
#include "layout.h"

#include "control_view.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What each control of the window should show, read straight from the game's Controls rather
// than through the window's own reading of them, and the differences between that and the
// widgets the window made. What a screen reader is told comes from the window's own wording, so
// that these checks follow it when it changes.

namespace vantor::fuzz {

// Points into the Controls it was read from, and lives no longer than they.
struct Expected {
    bool shown = false;
    bool enabled = true;
    std::string_view text; // a label's or a button's, UTF-8
    QRect place;           // logical pixels
    int picture = -1;      // a picture's
    bool operator==(const Expected&) const = default;
};

Expected expectedOf(const ControlLayout& row, const Controls& controls);

// Each row's widget as the window made it, nullptr where it has not.
using MadeControls = std::array<QWidget*, kLayoutRows>;

// Holds every control of one window against the game's Controls. What a screen reader should be
// told of a control is worded anew only where what it is worded from changed.
class ControlChecker {
public:
    // One line for every property of every control that differs from what the game says, and
    // for every control the game shows that the window never made.
    std::vector<std::string> mismatches(const MadeControls& made, const Controls& controls);

private:
    const Spoken& spoken(std::size_t row, const ControlView& view);

    // By row: the view the wording was made from, its texts kept, and the wording.
    struct Worded {
        bool valid = false;
        ControlView view;
        std::array<std::string, 4> texts;
        Spoken spoken;
    };
    std::array<Worded, kLayoutRows> m_worded;
};

} // namespace vantor::fuzz
