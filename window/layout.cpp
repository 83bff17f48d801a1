#include "layout.h"

#include <QHash>

#include <stdexcept>

namespace vantor {

namespace {

const QColor kYellow{255, 255, 0};
const QColor kGreen{0, 255, 0};
const QColor kOrange{255, 128, 0};
const QColor kRed{255, 0, 0};
const QColor kMagenta{255, 0, 255};
const QColor kLightGrey{224, 224, 224};
const QColor kSilver{192, 192, 192};
const QColor kLightCyan{192, 255, 255};

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// The marker and pile-size labels stand in the gaps between the rows of slots.
constexpr int kMarkerAbove = 240;
constexpr int kPileSizeBelow = 1440;
constexpr int kSlotLabelWidth = 855;
constexpr int kSlotLabelHeight = 255;

ControlLayout label(const char* name, TwipsRect place, QColor colour, FontRole font, Qt::Alignment alignment,
                    std::optional<Label> shows, const char* caption = "")
{
    ControlLayout row;
    row.name = QString::fromLatin1(name);
    row.kind = ControlKind::Label;
    row.place = place;
    row.colour = colour;
    row.font = font;
    row.alignment = alignment;
    row.caption = QString::fromUtf8(caption);
    row.label = shows;
    return row;
}

ControlLayout button(Button which, TwipsRect place, QColor face, const char* caption)
{
    ControlLayout row;
    row.name = QString::fromLatin1(nameOf(which).data(), static_cast<qsizetype>(nameOf(which).size()));
    row.kind = ControlKind::Button;
    row.place = place;
    row.colour = face;
    row.caption = QString::fromUtf8(caption);
    row.button = which;
    return row;
}

// The object name of a member of a slot family: "Piccard(7)".
QString familyMemberName(Family family, int slot)
{
    const char* stem = "";
    switch (family) {
    case Family::Piccard: stem = "Piccard"; break;
    case Family::Lblinfo2: stem = "Lblinfo2"; break;
    case Family::Lblinfo3: stem = "Lblinfo3"; break;
    case Family::Lbldeck: stem = "Lbldeck"; break;
    case Family::None: break;
    }
    static_assert(kCards <= 100, "slot numbers have at most two digits");
    // Built by hand: the table names 208 slot controls before the window can show.
    QString name;
    name.reserve(12);
    name.append(QLatin1String(stem)).append(u'(');
    if (slot >= 10)
        name.append(QChar(u'0' + slot / 10));
    name.append(QChar(u'0' + slot % 10));
    return name.append(u')');
}

ControlLayout slotMember(Family family, int slot)
{
    const int left = slotLeft(slot);
    const int top = slotTop(slot);
    ControlLayout row;
    row.name = familyMemberName(family, slot);
    row.family = family;
    row.slot = slot;
    switch (family) {
    case Family::Piccard:
        row.kind = ControlKind::Picture;
        row.place = {left, top, kSlotWidth, kSlotHeight};
        break;
    case Family::Lblinfo2:
    case Family::Lblinfo3: {
        const bool movingThis = family == Family::Lblinfo2;
        const std::string_view caption = movingThis ? kMovingThisCaption : kToHereCaption;
        row.place = {left, top - kMarkerAbove, kSlotLabelWidth, kSlotLabelHeight};
        row.colour = movingThis ? kYellow : kGreen;
        row.font = FontRole::Fitted;
        row.alignment = kCentre;
        row.caption = QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
        break;
    }
    case Family::Lbldeck:
        row.place = {left, top + kPileSizeBelow, kSlotLabelWidth, kSlotLabelHeight};
        row.colour = kYellow;
        row.font = FontRole::PileSize;
        row.alignment = kCentre;
        break;
    case Family::None:
        break;
    }
    return row;
}

std::vector<ControlLayout> buildTable()
{
    using enum Label;
    const auto counter = FontRole::Counter;
    std::vector<ControlLayout> table{
        label("lblotsikko", {2160, 0, 10215, 1215}, kYellow, FontRole::Title, kCentre, std::nullopt,
              "VANTOR SOLITAIRE II"),
        label("Lblnoadd", {480, 600, 1575, 255}, kRed, counter, kLeft, Lblnoadd),
        label("Lblpenalty", {12840, 600, 975, 255}, kRed, counter, kCentre, Lblpenalty),
        label("Lblohje1", {120, 3240, 14175, 375}, kLightGrey, counter, kCentre, Lblohje1),
        label("Lblohje2", {120, 5280, 14175, 375}, kLightGrey, counter, kCentre, Lblohje2),
        label("Lblohje3", {120, 7320, 14175, 375}, kLightGrey, counter, kCentre, Lblohje3),
        label("Lblcards1", {3600, 9600, 1575, 255}, kOrange, counter, kRight, Lblcards1),
        label("Lblcards2", {5280, 9600, 495, 255}, kOrange, counter, kLeft, Lblcards2),
        label("Lblscore1", {6000, 9600, 1695, 255}, kYellow, counter, kRight, Lblscore1),
        label("Lblscore2", {7800, 9600, 975, 255}, kYellow, counter, kLeft, Lblscore2),
        label("Lblbonus1", {8760, 9600, 975, 255}, kSilver, counter, kRight, Lblbonus1),
        label("Lblbonus2", {9840, 9600, 495, 255}, kSilver, counter, kLeft, Lblbonus2),
        label("lblbrinmo", {0, 9720, 2295, 375}, kGreen, FontRole::Credit, kCentre, std::nullopt, "Vantor Games"),
        label("lblwritten", {10440, 9720, 3855, 375}, kGreen, FontRole::Credit, kCentre, std::nullopt,
              "Written by the Vantor team"),
        label("Lblhigh1", {6000, 9840, 1695, 255}, kLightCyan, counter, kRight, Lblhigh1),
        label("Lblhigh2", {7800, 9840, 975, 255}, kLightCyan, counter, kLeft, Lblhigh2),
    };
    for (Family family : {Family::Lblinfo2, Family::Lblinfo3, Family::Lbldeck})
        for (int slot = 0; slot < kCards; ++slot)
            table.push_back(slotMember(family, slot));

    for (int slot = 0; slot < kCards; ++slot)
        table.push_back(slotMember(Family::Piccard, slot));
    ControlLayout addCard;
    addCard.name = QStringLiteral("Picadd");
    addCard.kind = ControlKind::Picture;
    addCard.place = {slotLeft(0), slotTop(0), kSlotWidth, kSlotHeight};
    table.push_back(addCard);
    table.push_back(button(Button::Cmdnew, {12600, 120, 1695, 375}, kOrange, "&New game"));
    table.push_back(button(Button::Cmdstart, {240, 1200, 13935, 375}, kGreen, "&Start Playing"));
    table.push_back(button(Button::Cmdquit, {2520, 9840, 735, 255}, kMagenta, "&Quit"));
    return table;
}

} // namespace

const std::vector<ControlLayout>& layoutTable()
{
    static const std::vector<ControlLayout> table = buildTable();
    return table;
}

const ControlLayout& layoutOf(const QString& name)
{
    static const QHash<QString, const ControlLayout*> byName = [] {
        QHash<QString, const ControlLayout*> rows;
        for (const ControlLayout& row : layoutTable())
            rows.insert(row.name, &row);
        return rows;
    }();
    const ControlLayout* row = byName.value(name);
    if (row == nullptr)
        throw std::out_of_range("no control named " + name.toStdString());
    return *row;
}

} // namespace vantor
