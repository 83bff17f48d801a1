/*
 * Reads one window control's state from the game's Controls into a ControlView, and turns that
 * view into what a screen reader is told. viewOf starts from the row's fixed caption and place,
 * then dispatches on the row's binding to read visibility, caption, picture or position, sending
 * slot rows through readSlot. spokenOf needs only the row and a view, so setView can compare the
 * speech of the views before and after an event.
 */
#include "control_view.h"

#include "card_names.h"
#include "overloaded.h"

#include <variant>

namespace vantor {

namespace {

// Each of a slot's four controls reads the slot's pile-size label, because the slot picture's name
// includes that size.
void readSlot(const SlotControl& member, const Controls& controls, ControlView& view)
{
    const LabelState& pileSize = controls.Lbldeck(member.slot);
    switch (member.family) {
    case Family::Piccard: {
        const SlotState& slot = controls.Piccard(member.slot);
        view.shown = slot.visible;
        view.enabled = slot.enabled;
        view.picture = slot.card;
        if (pileSize.visible)
            view.pileSize = pileSize.caption;
        // A slot showing both markers is named with the moving-this caption only.
        if (controls.Lblinfo2(member.slot))
            view.marker = kMovingThisCaption;
        else if (controls.Lblinfo3(member.slot))
            view.marker = kToHereCaption;
        break;
    }
    case Family::Lblinfo2: view.shown = controls.Lblinfo2(member.slot); break;
    case Family::Lblinfo3: view.shown = controls.Lblinfo3(member.slot); break;
    case Family::Lbldeck:
        view.shown = pileSize.visible;
        view.caption = pileSize.caption;
        break;
    }
}

} // namespace

ControlView viewOf(const ControlLayout& row, const Controls& controls)
{
    // What the table fixes, then what the game sets through the binding.
    ControlView view{true, true, row.caption, -1, row.place.left, row.place.top, {}, {}, {}};
    // The title is the caption of another label, read even while that label is hidden.
    if (row.titledBy)
        view.title = controls.label(*row.titledBy).caption;
    std::visit(Overloaded{
                   [](const FixedCaption&) {},
                   [&](Label which) {
                       const LabelState& label = controls.label(which);
                       view.shown = label.visible;
                       view.caption = label.caption;
                   },
                   [&](Button which) { view.shown = controls.isShown(which); },
                   [&](const SlotControl& member) { readSlot(member, controls, view); },
                   [&](AddCard) {
                       const AddCardState& addCard = controls.Picadd();
                       view.shown = addCard.visible;
                       // The add card's place comes from the game rather than the table, so a
                       // change in its position counts as a change of view.
                       view.picture = kAddCardPicture;
                       view.left = addCard.left;
                       view.top = addCard.top;
                   },
               },
               row.binding);
    return view;
}

Spoken spokenOf(const ControlLayout& row, const ControlView& view)
{
    switch (kindOf(row.binding)) {
    case ControlKind::Label:
        // A label without a title gets an empty name, so Qt's own reading of its text stands.
        if (view.title.empty())
            return {};
        return {counterSentence(view.title, view.caption), {}};
    case ControlKind::Button: return {};
    case ControlKind::Picture:
        // The add card's name is its caption; a slot's says its card, its pile and its marker.
        if (std::holds_alternative<AddCard>(row.binding))
            return {toQString(view.caption), {}};
        return {pileName(view.picture, view.pileSize, view.marker), {}};
    }
    return {};
}

} // namespace vantor
