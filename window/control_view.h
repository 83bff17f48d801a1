#pragma once

#include "card_art.h"
#include "controls.h"
#include "layout.h"

#include <QString>

#include <string_view>

// What one control of the window shows at a moment, read from the game's Controls through its
// row's binding. The window compares a control's view before and after an event and sets only
// what changed. A view points into the Controls it was read from and lives no longer than they.

namespace vantor {

struct ControlView {
    bool shown = false;
    bool enabled = true;
    std::string_view caption;   // a label's or a button's text
    int picture = -1;           // a picture's: the card whose face it shows, or kAddCardPicture
    int left = 0;               // twips
    int top = 0;
    std::string_view pileSize;  // a slot's: its pile size while that is shown, which its name says
    std::string_view marker;    // a slot's: the caption of the marker shown over it, if any
    std::string_view title;     // a counter value's: the caption it is read with
    bool operator==(const ControlView&) const = default;
};

ControlView viewOf(const ControlLayout& row, const Controls& controls);

// What a screen reader is told of a control beyond what Qt tells of every widget; empty where
// Qt's own serve.
struct Spoken {
    QString name;
    QString description;
    bool operator==(const Spoken&) const = default;
};
Spoken spokenOf(const ControlLayout& row, const ControlView& view);

} // namespace vantor
