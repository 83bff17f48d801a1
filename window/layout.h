#pragma once

#include "controls.h"
#include "slot_grid.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

// Where every control of the window stands and how it looks, in one table that the window builds
// itself from and the tests check it against. Places are kept in twips, as the slot grid is; the
// window turns them into logical pixels. Each row is bound to what it shows of the game: what
// changes while the game runs (visibility, captions, pictures, the add card's place) comes from
// the game's Controls through that binding; the table holds only what never changes.

namespace vantor {

// The font of a control: the window's default; the default face made as small as it takes for the
// caption to fit (the markers, whose boxes are narrow for some platforms' fonts); or the heavy
// face at one of its sizes.
enum class FontRole : std::uint8_t { Default, Fitted, Title, Counter, PileSize, Credit };

// The controls bound to a slot, one of each per slot.
enum class Family : std::uint8_t { Piccard, Lblinfo2, Lblinfo3, Lbldeck };

// What a row shows of the game, which also makes it the kind of control it is.
struct FixedCaption {        // a label the game never touches: the title and the credit lines
    std::string_view name;
};
struct SlotControl {         // a member of a slot family: the slot's picture, a marker, the pile size
    Family family;
    int slot;
};
struct AddCard {};           // the add card, which the game shows, hides and moves
using Binding = std::variant<FixedCaption, Label, SlotControl, Button, AddCard>;

enum class ControlKind : std::uint8_t { Label, Button, Picture };
ControlKind kindOf(const Binding& binding);

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
inline QRect toPixels(TwipsRect r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

struct ControlLayout {
    Binding binding;
    TwipsRect place;           // where the add card stands comes from the game instead
    QColor colour;             // a label's text, a button's face; unused for pictures
    FontRole font = FontRole::Default;
    Qt::Alignment alignment;   // horizontal; text always starts at the top of its box
    std::string_view caption;  // the caption that never changes; empty where the game writes it
    // For a screen reader: a counter's value is read with the caption before it, as one sentence
    // ("TOTAL SCORE : 258"); a message is announced as it appears; a label whose text another
    // control's name already says (a counter's caption, a pile size, a marker) is not there at all.
    std::optional<Label> titledBy;
    bool announced = false;
    bool silent = false;
};

// The single labels, the three slot label families, the slots, the add card and the buttons.
inline constexpr std::size_t kLayoutRows = 16 + 3 * kCards + kCards + 1 + kButtonCount;

// Every control, labels before pictures and buttons: the order in which they stack, so that
// pictures and buttons lie above the labels they overlap.
std::span<const ControlLayout, kLayoutRows> layoutTable();

// The control's object name: "Lblscore1", "Piccard(7)".
QString controlName(const ControlLayout& row);

// The row of the named control; throws std::out_of_range for an unknown name.
std::size_t rowOf(const QString& name);

// One conversion for every text the game and the table hold.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline constexpr TwipsRect kClientArea{0, 0, 14355, 10260};
inline constexpr QColor kTableColour{0, 0, 0};
inline constexpr char kWindowTitle[] = "Vantor Solitaire II";

} // namespace vantor
