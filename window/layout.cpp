/*
 * Builds the window's layout table at compile time and answers lookups on it. Small constructor
 * helpers set each row's binding, place, colour, font, alignment and screen-reader flags.
 * buildTable lists the sixteen single rows by hand, then kCards rows for each of the three label
 * families, then the slot pictures, the add card and the three buttons, so this order decides how
 * the controls stack. kindOf and controlName read a row's binding with Overloaded visitors. rowOf
 * reverses controlName through a hash that is built on its first call.
 */
#include "layout.h"

#include "overloaded.h"

#include <QHash>

#include <array>
#include <stdexcept>

namespace vantor {

namespace {

constexpr QColor kYellow{255, 255, 0};
constexpr QColor kGreen{0, 255, 0};
constexpr QColor kOrange{255, 128, 0};
constexpr QColor kRed{255, 0, 0};
constexpr QColor kMagenta{255, 0, 255};
constexpr QColor kLightGrey{224, 224, 224};
constexpr QColor kSilver{192, 192, 192};
constexpr QColor kLightCyan{192, 255, 255};

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// The marker and pile-size labels stand in the gaps between the rows of slots.
constexpr int kMarkerAbove = 240;
// Each pile-size label stands this far below its slot's top, and each marker stands kMarkerAbove
// above it. For a slot whose top is T, both markers sit at T - 240 and the pile size sits at T +
// 1440.
constexpr int kPileSizeBelow = 1440;
constexpr int kSlotLabelWidth = 855;
constexpr int kSlotLabelHeight = 255;

// Indexed by Family's underlying value, so the order must match the enum's (Piccard, Lblinfo2,
// Lblinfo3, Lbldeck); controlName reads it with at(), which throws for any other value.
constexpr std::array<std::string_view, 4> kFamilyNames{"Piccard", "Lblinfo2", "Lblinfo3", "Lbldeck"};

constexpr ControlLayout label(Binding shows, TwipsRect place, QColor colour, FontRole font, Qt::Alignment alignment,
                              std::string_view caption = {})
{
    // The fields follow ControlLayout's order, ending with titledBy, announced and silent: a plain
    // label has no title, is not announced and is not hidden from a screen reader.
    return {shows, place, colour, font, alignment, caption, std::nullopt, false, false};
}

constexpr ControlLayout message(Label shows, TwipsRect place, Qt::Alignment alignment)
{
    // A message is a red label in the counter font that differs from a plain label only by its
    // announced flag.
    ControlLayout row = label(shows, place, kRed, FontRole::Counter, alignment);
    row.announced = true;
    return row;
}

constexpr ControlLayout silentLabel(Binding shows, TwipsRect place, QColor colour, FontRole font, Qt::Alignment alignment,
                                    std::string_view caption = {})
{
    ControlLayout row = label(shows, place, colour, font, alignment, caption);
    row.silent = true;
    return row;
}

constexpr ControlLayout counterTitle(Label shows, TwipsRect place, QColor colour)
{
    return silentLabel(shows, place, colour, FontRole::Counter, kRight);
}

constexpr ControlLayout counterValue(Label shows, Label title, TwipsRect place, QColor colour)
{
    ControlLayout row = label(shows, place, colour, FontRole::Counter, kLeft);
    // The value names its caption's Label, so a screen reader hears the two as one sentence.
    row.titledBy = title;
    return row;
}

constexpr ControlLayout picture(Binding shows, TwipsRect place, std::string_view caption = {})
{
    return {shows, place, QColor{}, FontRole::Default, Qt::Alignment{}, caption, std::nullopt, false, false};
}

constexpr ControlLayout button(Button which, TwipsRect place, QColor face, std::string_view caption)
{
    return {which, place, face, FontRole::Default, Qt::Alignment{}, caption, std::nullopt, false, false};
}

constexpr ControlLayout slotControl(Family family, int slot)
{
    // The slot grid gives the box. The markers of both label families take the same place above
    // it, so the two overlap, and the pile size stands below it.
    const TwipsRect box{slotLeft(slot), slotTop(slot), kSlotWidth, kSlotHeight};
    const SlotControl shows{family, slot};
    switch (family) {
    case Family::Piccard: return picture(shows, box);
    case Family::Lblinfo2:
        return silentLabel(shows, {box.left, box.top - kMarkerAbove, kSlotLabelWidth, kSlotLabelHeight}, kYellow,
                     FontRole::Fitted, kCentre, kMovingThisCaption);
    case Family::Lblinfo3:
        return silentLabel(shows, {box.left, box.top - kMarkerAbove, kSlotLabelWidth, kSlotLabelHeight}, kGreen,
                     FontRole::Fitted, kCentre, kToHereCaption);
    case Family::Lbldeck:
        return silentLabel(shows, {box.left, box.top + kPileSizeBelow, kSlotLabelWidth, kSlotLabelHeight}, kYellow,
                     FontRole::PileSize, kCentre);
    }
    // Reached only by a Family value outside the four named ones; it falls back to a plain picture
    // of the slot.
    return picture(shows, box);
}

constexpr std::array<ControlLayout, kLayoutRows> buildTable()
{
    using enum Label;
    constexpr FontRole counter = FontRole::Counter;
    std::array<ControlLayout, kLayoutRows> table{{
        label(FixedCaption{"lblotsikko"}, {2160, 0, 10215, 1215}, kYellow, FontRole::Title, kCentre,
              "VANTOR SOLITAIRE II"),
        message(Lblnoadd, {480, 600, 1575, 255}, kLeft),
        message(Lblpenalty, {12840, 600, 975, 255}, kCentre),
        label(Lblohje1, {120, 3240, 14175, 375}, kLightGrey, counter, kCentre),
        label(Lblohje2, {120, 5280, 14175, 375}, kLightGrey, counter, kCentre),
        label(Lblohje3, {120, 7320, 14175, 375}, kLightGrey, counter, kCentre),
        counterTitle(Lblcards1, {3600, 9600, 1575, 255}, kOrange),
        counterValue(Lblcards2, Lblcards1, {5280, 9600, 495, 255}, kOrange),
        counterTitle(Lblscore1, {6000, 9600, 1695, 255}, kYellow),
        counterValue(Lblscore2, Lblscore1, {7800, 9600, 975, 255}, kYellow),
        counterTitle(Lblbonus1, {8760, 9600, 975, 255}, kSilver),
        counterValue(Lblbonus2, Lblbonus1, {9840, 9600, 495, 255}, kSilver),
        label(FixedCaption{"lblbrinmo"}, {0, 9720, 2295, 375}, kGreen, FontRole::Credit, kCentre, "Vantor Games"),
        label(FixedCaption{"lblwritten"}, {10440, 9720, 3855, 375}, kGreen, FontRole::Credit, kCentre,
              "Written by the Vantor team"),
        counterTitle(Lblhigh1, {6000, 9840, 1695, 255}, kLightCyan),
        counterValue(Lblhigh2, Lblhigh1, {7800, 9840, 975, 255}, kLightCyan),
    }};
    // The sixteen rows above take indices 0 to 15. If the loops ran past kLayoutRows, at() would
    // throw during constant evaluation, and kTable would fail to compile instead of failing at run
    // time.
    std::size_t row = 16;
    for (Family family : {Family::Lblinfo2, Family::Lblinfo3, Family::Lbldeck, Family::Piccard})
        for (int slot = 0; slot < kCards; ++slot)
            table.at(row++) = slotControl(family, slot);
    // A picture shows no caption; the add card's is what a screen reader calls it.
    table.at(row++) = picture(AddCard{}, {slotLeft(0), slotTop(0), kSlotWidth, kSlotHeight}, "Add card");
    table.at(row++) = button(Button::Cmdnew, {12600, 120, 1695, 375}, kOrange, "&New game");
    table.at(row++) = button(Button::Cmdstart, {240, 1200, 13935, 375}, kGreen, "&Start Playing");
    table.at(row++) = button(Button::Cmdquit, {2520, 9840, 735, 255}, kMagenta, "&Quit");
    return table;
}

// Built by the compiler: the window opens without building it.
constexpr std::array<ControlLayout, kLayoutRows> kTable = buildTable();

} // namespace

ControlKind kindOf(const Binding& binding)
{
    // Only the Piccard family and the add card are pictures. FixedCaption and Label rows reach the
    // generic lambda and become labels.
    return std::visit(Overloaded{
                          [](const SlotControl& c) {
                              return c.family == Family::Piccard ? ControlKind::Picture : ControlKind::Label;
                          },
                          [](AddCard) { return ControlKind::Picture; },
                          [](Button) { return ControlKind::Button; },
                          [](const auto&) { return ControlKind::Label; },
                      },
                      binding);
}

std::span<const ControlLayout, kLayoutRows> layoutTable() { return kTable; }

QString controlName(const ControlLayout& row)
{
    return std::visit(Overloaded{
                          [](const FixedCaption& c) { return toQString(c.name); },
                          [](Label l) { return toQString(nameOf(l)); },
                          [](Button b) { return toQString(nameOf(b)); },
                          [](const SlotControl& c) {
                              // The family name fills %1 and then the slot fills %2, so family
                              // Piccard with slot 7 gives "Piccard(7)".
                              return QStringLiteral("%1(%2)").arg(
                                  toQString(kFamilyNames.at(static_cast<std::size_t>(c.family)))).arg(c.slot);
                          },
                          [](AddCard) { return QStringLiteral("Picadd"); },
                      },
                      row.binding);
}

std::size_t rowOf(const QString& name)
{
    // A function-local static is built once, on the first call, and its initialization is guarded
    // by the language against concurrent first calls. If two rows share a name, insert keeps the
    // later row.
    static const QHash<QString, std::size_t> rows = [] {
        QHash<QString, std::size_t> byName;
        for (std::size_t row = 0; row < kTable.size(); ++row)
            byName.insert(controlName(kTable.at(row)), row);
        return byName;
    }();
    const auto found = rows.constFind(name);
    // An unknown name throws instead of returning a row number that a caller could index with.
    if (found == rows.constEnd())
        throw std::out_of_range("no control named " + name.toStdString());
    return *found;
}

} // namespace vantor
