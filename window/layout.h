#pragma once

#include "controls.h"
#include "slot_grid.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// Where every control of the window stands and how it looks, in one table that the window builds
// itself from and the tests check it against. Places are kept in twips, as the slot grid is; the
// window turns them into logical pixels. What the game changes while it runs (visibility, the
// captions of the counters) comes from the game's Controls; the table holds only the captions
// that never change and that the game does not know.

namespace vantor {

enum class ControlKind : std::uint8_t { Label, Button, Picture };

// The font of a control: the window's default; the default face made as small as it takes for the
// caption to fit (the markers, whose boxes are narrow for some platforms' fonts); or the heavy
// face at one of its sizes.
enum class FontRole : std::uint8_t { Default, Fitted, Title, Counter, PileSize, Credit };

// The controls bound to a slot, one of each per slot.
enum class Family : std::uint8_t { None, Piccard, Lblinfo2, Lblinfo3, Lbldeck };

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
    QString name;                    // the control's object name: "Lblscore1", "Piccard(7)"
    ControlKind kind = ControlKind::Label;
    TwipsRect place;                 // the add card's Left and Top come from the game instead
    QColor colour;                   // a label's text, a button's face; unused for pictures
    FontRole font = FontRole::Default;
    Qt::Alignment alignment;         // horizontal; text always starts at the top of its box
    QString caption;                 // fixed caption; empty where the game writes it
    Family family = Family::None;
    int slot = -1;                   // the slot of a family member
    std::optional<Label> label;      // the game's label this one shows
    std::optional<Button> button;    // the game's button this one is
};

// Every control, the slot families included, labels before pictures and buttons.
const std::vector<ControlLayout>& layoutTable();

// The one row of the named control; throws std::out_of_range for an unknown name.
const ControlLayout& layoutOf(const QString& name);

inline constexpr TwipsRect kClientArea{0, 0, 14355, 10260};
inline constexpr QColor kTableColour{0, 0, 0};
inline constexpr char kWindowTitle[] = "Vantor Solitaire II";

} // namespace vantor
