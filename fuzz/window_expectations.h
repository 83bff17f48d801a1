#pragma once

#include "controls.h"
#include "layout.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// What each control of the window should show, read straight from the game's Controls rather
// than through the window's own reading of them, and the differences between that and the
// widgets the window made. What a screen reader is told comes from the window's own wording, so
// that these checks follow it when it changes.

namespace vantor::fuzz {

struct Expected {
    bool shown = false;
    bool enabled = true;
    QString text;       // a label's or a button's
    QRect place;        // logical pixels
    int picture = -1;   // a picture's
};

Expected expectedOf(const ControlLayout& row, const Controls& controls);

// Each row's widget as the window made it, nullptr where it has not.
using MadeControls = std::array<QWidget*, kLayoutRows>;

// One line for every property of every control that differs from what the game says, and for
// every control the game shows that the window never made.
std::vector<std::string> controlMismatches(const MadeControls& made, const Controls& controls);

} // namespace vantor::fuzz
