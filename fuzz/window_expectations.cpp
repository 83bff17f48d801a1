/*
 * Works out what each layout row's widget should show from the game's Controls and lists every way
 * the window's widgets differ. expectedOf picks, by the row's binding, where visibility, text,
 * picture and place come from, and readSlot does the same for each family of slot control.
 * mismatches walks the layout table in row order and compares made widgets through RowCheck, which
 * adds one readable line per differing property. Accessible names and descriptions are compared
 * with wording that spoken keeps per row and remakes only when its view changes.
 */
#include "window_expectations.h"

#include "card_art.h"
#include "card_picture.h"
#include "control_view.h"
#include "overloaded.h"

#include <QAbstractButton>
#include <QAnyStringView>
#include <QLabel>
#include <QUtf8StringView>

#include <variant>

namespace vantor::fuzz {

namespace {

// Pictures take visibility, enabled state and card from the slot; both info-label families take
// only visibility, their text being the row's caption; deck labels take visibility and caption
// from the game. Only Piccard changes enabled from its default of true.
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
        expected.text = row.caption;
        break;
    case Family::Lblinfo3:
        expected.shown = controls.Lblinfo3(member.slot);
        expected.text = row.caption;
        break;
    case Family::Lbldeck:
        expected.shown = controls.Lbldeck(member.slot).visible;
        expected.text = controls.Lbldeck(member.slot).caption;
        break;
    }
}

// Renders values for mismatch lines: texts quoted, a rect as x,y wxh, such as 10,20 80x24.
std::string show(const QString& text) { return '"' + text.toStdString() + '"'; }
std::string show(std::string_view text) { return '"' + std::string(text) + '"'; }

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
        : m_row(row)
        , m_wrong(wrong)
    {
    }

    template <typename T> void expect(const char* what, const T& actual, const T& wanted)
    {
        // Needs only operator== on T; a line reads, for example, "shown is false, the game says
        // true".
        if (!(actual == wanted))
            fail(std::string(what) + " is " + show(actual) + ", the game says " + show(wanted));
    }
    void expectText(const QString& actual, std::string_view wanted)
    {
        // QAnyStringView compares the widget's UTF-16 text with the game's UTF-8 text across
        // encodings, with no conversion to std::string.
        if (QAnyStringView(actual) != QAnyStringView(QUtf8StringView(wanted.data(), static_cast<qsizetype>(wanted.size()))))
            fail("text is " + show(actual) + ", the game says " + show(wanted));
    }
    // Every line starts with the control's name, so each mismatch names its row.
    void fail(const std::string& what) { m_wrong.push_back(controlName(m_row).toStdString() + " " + what); }

private:
    const ControlLayout& m_row;
    std::vector<std::string>& m_wrong;
};

} // namespace

Expected expectedOf(const ControlLayout& row, const Controls& controls)
{
    Expected expected;
    // Every binding keeps the row's fixed place except the add-card picture.
    expected.place = toPixels(row.place);
    std::visit(Overloaded{
                   [&](const FixedCaption&) {
                       expected.shown = true;
                       expected.text = row.caption;
                   },
                   [&](Label which) {
                       expected.shown = controls.label(which).visible;
                       expected.text = controls.label(which).caption;
                   },
                   [&](const SlotControl& member) { readSlot(member, row, controls, expected); },
                   [&](Button which) {
                       expected.shown = controls.isShown(which);
                       expected.text = row.caption;
                   },
                   [&](AddCard) {
                       const AddCardState& addCard = controls.Picadd();
                       expected.shown = addCard.visible;
                       expected.picture = kAddCardPicture;
                       // moveTo shifts only the top-left corner, so the width and height stay
                       // those of the row.
                       expected.place.moveTo(toPixels(addCard.left), toPixels(addCard.top));
                   },
               },
               row.binding);
    return expected;
}

const Spoken& ControlChecker::spoken(std::size_t row, const ControlView& view)
{
    Worded& worded = m_worded.at(row);
    // Wording is remade only when the row's view differs from the one kept. The view's four texts
    // are copied into this entry, and the kept view is pointed at those copies, so later
    // comparisons read only storage the entry owns.
    if (!worded.valid || worded.view != view) {
        worded.valid = true;
        worded.view = view;
        worded.texts = {std::string(view.caption), std::string(view.pileSize), std::string(view.marker),
                        std::string(view.title)};
        worded.view.caption = worded.texts[0];
        worded.view.pileSize = worded.texts[1];
        worded.view.marker = worded.texts[2];
        worded.view.title = worded.texts[3];
        // spokenOf is given the caller's view, whose texts equal the kept copies.
        worded.spoken = spokenOf(layoutTable()[row], view);
    }
    return worded.spoken;
}

std::vector<std::string> ControlChecker::mismatches(const MadeControls& made, const Controls& controls)
{
    std::vector<std::string> wrong;
    const auto table = layoutTable();
    // made and the layout table share row order, so index pairs each widget with its row.
    for (std::size_t index = 0; index < table.size(); ++index) {
        const ControlLayout& row = table[index];
        const Expected expected = expectedOf(row, controls);
        RowCheck check(row, wrong);
        QWidget* widget = made.at(index);
        // A row never made is wrong only where the game shows it, and its other properties go
        // unchecked.
        if (widget == nullptr) {
            if (expected.shown)
                check.fail("is shown by the game but was never made");
            continue;
        }
        // isHidden only reflects an explicit hide, so a widget still counts as shown while the
        // whole window is hidden or minimised.
        check.expect("shown", !widget->isHidden(), expected.shown);
        check.expect("enabled", widget->isEnabled(), expected.enabled);
        check.expect("place", widget->geometry(), expected.place);
        // Each widget takes the first cast that matches: text is compared only for labels and
        // buttons, and a picture only for CardPicture.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check.expectText(label->text(), expected.text);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check.expectText(button->text(), expected.text);
        else if (const auto* picture = qobject_cast<const CardPicture*>(widget))
            check.expect("picture", picture->picture(), expected.picture);
        // Accessible name and description are checked for every made widget, whatever its kind.
        const Spoken& spoken = this->spoken(index, viewOf(row, controls));
        check.expect("accessible name", widget->accessibleName(), spoken.name);
        check.expect("accessible description", widget->accessibleDescription(), spoken.description);
    }
    return wrong;
}

} // namespace vantor::fuzz
