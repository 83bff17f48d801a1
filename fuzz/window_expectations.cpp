#include "window_expectations.h"

#include "card_art.h"
#include "card_picture.h"
#include "control_view.h"
#include "overloaded.h"

#include <QAbstractButton>
#include <QLabel>

#include <variant>

namespace vantor::fuzz {

namespace {

void readSlot(const SlotControl& member, const ControlLayout& row, const Controls& controls, Expected& expected)
{
    switch (member.family) {
    case Family::Piccard: {
        const SlotState& slot = controls.Piccard(member.slot);
        expected.shown = slot.visible;
        expected.enabled = slot.enabled;
        expected.picture = slot.card;
        break;
    }
    case Family::Lblinfo2:
        expected.shown = controls.Lblinfo2(member.slot);
        expected.text = toQString(row.caption);
        break;
    case Family::Lblinfo3:
        expected.shown = controls.Lblinfo3(member.slot);
        expected.text = toQString(row.caption);
        break;
    case Family::Lbldeck:
        expected.shown = controls.Lbldeck(member.slot).visible;
        expected.text = toQString(controls.Lbldeck(member.slot).caption);
        break;
    }
}

std::string show(const QString& text) { return '"' + text.toStdString() + '"'; }

std::string show(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

std::string show(bool b) { return b ? "true" : "false"; }
std::string show(int i) { return std::to_string(i); }

class RowCheck {
public:
    RowCheck(const ControlLayout& row, std::vector<std::string>& wrong)
        : m_name(controlName(row).toStdString())
        , m_wrong(wrong)
    {
    }

    template <typename T> void expect(const char* what, const T& actual, const T& wanted)
    {
        if (!(actual == wanted))
            m_wrong.push_back(m_name + " " + what + " is " + show(actual) + ", the game says " + show(wanted));
    }
    void fail(const std::string& what) { m_wrong.push_back(m_name + " " + what); }

private:
    std::string m_name;
    std::vector<std::string>& m_wrong;
};

} // namespace

Expected expectedOf(const ControlLayout& row, const Controls& controls)
{
    Expected expected;
    expected.place = toPixels(row.place);
    std::visit(Overloaded{
                   [&](const FixedCaption&) {
                       expected.shown = true;
                       expected.text = toQString(row.caption);
                   },
                   [&](Label which) {
                       expected.shown = controls.label(which).visible;
                       expected.text = toQString(controls.label(which).caption);
                   },
                   [&](const SlotControl& member) { readSlot(member, row, controls, expected); },
                   [&](Button which) {
                       expected.shown = controls.isShown(which);
                       expected.text = toQString(row.caption);
                   },
                   [&](AddCard) {
                       const AddCardState& addCard = controls.Picadd();
                       expected.shown = addCard.visible;
                       expected.picture = kAddCardPicture;
                       expected.place.moveTo(toPixels(addCard.left), toPixels(addCard.top));
                   },
               },
               row.binding);
    return expected;
}

std::vector<std::string> controlMismatches(const MadeControls& made, const Controls& controls)
{
    std::vector<std::string> wrong;
    const auto table = layoutTable();
    for (std::size_t index = 0; index < table.size(); ++index) {
        const ControlLayout& row = table[index];
        const Expected expected = expectedOf(row, controls);
        RowCheck check(row, wrong);
        QWidget* widget = made.at(index);
        if (widget == nullptr) {
            if (expected.shown)
                check.fail("is shown by the game but was never made");
            continue;
        }
        check.expect("shown", !widget->isHidden(), expected.shown);
        check.expect("enabled", widget->isEnabled(), expected.enabled);
        check.expect("place", widget->geometry(), expected.place);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check.expect("text", label->text(), expected.text);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check.expect("text", button->text(), expected.text);
        else if (const auto* picture = qobject_cast<const CardPicture*>(widget))
            check.expect("picture", picture->picture(), expected.picture);
        const Spoken spoken = spokenOf(row, viewOf(row, controls));
        check.expect("accessible name", widget->accessibleName(), spoken.name);
        check.expect("accessible description", widget->accessibleDescription(), spoken.description);
    }
    return wrong;
}

} // namespace vantor::fuzz
