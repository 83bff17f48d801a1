/*
 * Helpers the window tests share, built on frmvantor's direct children and the game's Controls.
 * openWindow hands a scripted deck's uniform to a new window, points the deck at that window's own
 * game, and only then shows it, so the deck already reads the game's record when the first draw
 * tick comes. find, isShown and click look controls up by object name among the window's direct
 * children, and play turns short step words into real mouse clicks through click. mismatches holds
 * every slot, the add card, each label and button and three timers against
 * window.game().controls() and returns the names that disagree. runEventLoop runs a local event
 * loop so that real timers fire at their own pace.
 */
#include "window_checks.h"

#include "card_picture.h"
#include "layout.h"

#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace vantor;

// Only warns when exposure never comes within QTest's default wait, and hands the window back
// either way, so the caller's later checks are what fail.
std::unique_ptr<frmvantor> shown(std::unique_ptr<frmvantor> window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was never exposed");
    return window;
}

std::unique_ptr<frmvantor> openWindow(const ScriptedDeck& deck)
{
    // The window draws through the deck's uniform from construction; until watch runs, every draw
    // yields card 0.
    auto window = std::make_unique<frmvantor>(deck.uniform());
    // Must come before shown, whose event processing could let a draw tick run with no game to
    // read.
    deck.watch(window->game());
    return shown(std::move(window));
}

// family fills %1 and the slot number %2.
QString slotName(const char* family, int slot) { return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(slot); }

bool isShown(const frmvantor& window, const QString& name)
{
    const QWidget* widget = find(window, name);
    // isHidden reflects only the control's own hidden state, not whether the window is on screen,
    // so the result holds even while the window itself is hidden.
    return widget != nullptr && !widget->isHidden();
}

bool click(const frmvantor& window, const QString& name)
{
    QWidget* widget = find(window, name);
    // isVisible needs the control and every ancestor shown, so a hidden control or a hidden window
    // is refused and reported with false. A disabled control is still clicked; Qt then drops the
    // click.
    if (widget == nullptr || !widget->isVisible())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

bool play(const frmvantor& window, const QStringList& steps)
{
    for (const QString& step : steps) {
        // "add*3" gives words ["add*3"], repeated ["add", "3"] and times 3; "card 7" gives verb
        // "card" and, below, target Piccard(7).
        const QStringList words = step.split(QLatin1Char(' '));
        const QStringList repeated = words.at(0).split(QLatin1Char('*'));
        // A count that is not a number gives toInt 0, and so no click at all for that step.
        const int times = repeated.size() > 1 ? repeated.at(1).toInt() : 1;
        const QString& verb = repeated.at(0);
        // Any verb other than the four falls through to a slot; with no second word, value(1) is
        // empty and toInt gives slot 0.
        const QString target = verb == QLatin1String("start") ? QStringLiteral("Cmdstart")
            : verb == QLatin1String("quit")                   ? QStringLiteral("Cmdquit")
            : verb == QLatin1String("new")                    ? QStringLiteral("Cmdnew")
            : verb == QLatin1String("add")                    ? QStringLiteral("Picadd")
                                                              : slotName("Piccard", words.value(1).toInt());
        for (int i = 0; i < times; ++i) {
            // Stops at the first refused click, so later steps never run against a window in an
            // unexpected phase.
            if (!click(window, target)) {
                qWarning("cannot click for step %s", qPrintable(step));
                return false;
            }
        }
    }
    return true;
}

QStringList mismatches(const frmvantor& window)
{
    QStringList wrong;
    const Controls& controls = window.game().controls();
    // Collects the name of each failed expectation instead of stopping, so one call reports every
    // disagreement at once.
    const auto expect = [&wrong](bool holds, const QString& what) {
        if (!holds)
            wrong << what;
    };
    const auto expectLabel = [&](const QString& name, const LabelState& state) {
        expect(isShown(window, name) == state.visible, name + " shown");
        const auto* label = find<QLabel>(window, name);
        // A label not made yet passes the caption check; only its shown check can fail then, since
        // isShown counts it hidden.
        expect(label == nullptr || label->text() == toQString(state.caption), name + " caption");
    };
    for (int slot = 0; slot < kCards; ++slot) {
        const QString name = slotName("Piccard", slot);
        const SlotState& state = controls.Piccard(slot);
        const auto* picture = find<CardPicture>(window, name);
        // Unlike labels, a missing slot picture fails all three checks: every slot must exist. The
        // comparison reads (not hidden) == visible.
        expect(picture != nullptr && !picture->isHidden() == state.visible, name + " shown");
        expect(picture != nullptr && picture->isEnabled() == state.enabled, name + " enabled");
        expect(picture != nullptr && picture->picture() == state.card, name + " picture");
        // The two markers are held to Controls only by whether they are shown.
        expect(isShown(window, slotName("Lblinfo2", slot)) == controls.Lblinfo2(slot), slotName("Lblinfo2", slot));
        expect(isShown(window, slotName("Lblinfo3", slot)) == controls.Lblinfo3(slot), slotName("Lblinfo3", slot));
        expectLabel(slotName("Lbldeck", slot), controls.Lbldeck(slot));
    }
    const AddCardState& addCard = controls.Picadd();
    const auto* addCardPicture = find<CardPicture>(window, QStringLiteral("Picadd"));
    expect(isShown(window, QStringLiteral("Picadd")) == addCard.visible, QStringLiteral("Picadd shown"));
    // The add card's place is the Controls' left and top converted by toPixels; a missing add card
    // passes here and is caught by the shown check above.
    expect(addCardPicture == nullptr || addCardPicture->pos() == QPoint(toPixels(addCard.left), toPixels(addCard.top)),
           QStringLiteral("Picadd place"));
    for (int i = 0; i < kLabelCount; ++i) {
        // Walks every label by casting each index from 0 to kLabelCount - 1 to Label; buttons
        // below go the same way.
        const auto which = static_cast<Label>(i);
        expectLabel(toQString(nameOf(which)), controls.label(which));
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const auto which = static_cast<Button>(i);
        expect(isShown(window, toQString(nameOf(which))) == controls.isShown(which), toQString(nameOf(which)));
    }
    // The draw timer is never woken (it is ticked just before each event); the others run as told.
    for (Timer which : {Timer::Timer2, Timer::Timer3, Timer::Timer4}) {
        // findChild searches recursively here, unlike find, which sees only direct children; a
        // missing timer counts as a mismatch.
        const auto* timer = window.findChild<QTimer*>(toQString(nameOf(which)));
        expect(timer != nullptr && timer->isActive() == controls.timer(which).running, toQString(nameOf(which)));
    }
    // Empty when every control agrees with Controls.
    return wrong;
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    // PreciseTimer keeps the stop close to the asked milliseconds; meanwhile every other timer
    // event is delivered as it falls due.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
