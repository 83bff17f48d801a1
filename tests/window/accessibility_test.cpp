// The window through a screen reader's eyes and hands: the interfaces Qt's accessibility gives its
// controls, pressed and read as an assistive technology does, offscreen.

#include "frmvantor.h"
#include "layout.h"
#include "offscreen_main.h"
#include "scripted_deck.h"
#include "window_checks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vantor;

namespace {

QAccessibleInterface* accessibleOf(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

// The window's accessible child of that name, among those a screen reader lists as shown.
QAccessibleInterface* shownNamed(const frmvantor& window, const QString& name)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(const_cast<frmvantor*>(&window));
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr && !child->state().invisible && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

QString descriptionOf(const frmvantor& window, const QString& name)
{
    QAccessibleInterface* control = shownNamed(window, name);
    return control != nullptr ? control->text(QAccessible::Description) : QStringLiteral("<none>");
}

bool press(QAccessibleInterface* control)
{
    QAccessibleActionInterface* actions = control != nullptr ? control->actionInterface() : nullptr;
    if (actions == nullptr || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // A game from Start to New game, pressed and read through accessible interfaces alone.
    void playsByPressActionsAlone()
    {
        // Ace and two of hearts, then the ace of diamonds: the two may go onto the ace.
        auto window = openWindow(ScriptedDeck({0, 1, 26}));
        const auto check = [&window](const char* after) {
            const QStringList wrong = mismatches(*window);
            if (!wrong.isEmpty())
                qWarning("after %s: %s", after, qPrintable(wrong.join(QStringLiteral(", "))));
            return wrong.isEmpty();
        };

        QVERIFY(press(shownNamed(*window, QStringLiteral("Start Playing"))));
        // A button pressed this way shows itself down for a moment before it reports the click.
        QTRY_VERIFY(shownNamed(*window, QStringLiteral("Add card")) != nullptr);
        QVERIFY(check("Start Playing"));
        QVERIFY(shownNamed(*window, QStringLiteral("TOTAL SCORE : 0")) != nullptr);

        for (int deal = 1; deal <= 3; ++deal) {
            QVERIFY(press(shownNamed(*window, QStringLiteral("Add card"))));
            QVERIFY(check("a deal"));
        }
        for (const char* pile : {"Ace of hearts, 1 card", "Two of hearts, 1 card", "Ace of diamonds, 1 card"})
            QVERIFY2(shownNamed(*window, QLatin1String(pile)) != nullptr, pile);
        QVERIFY(shownNamed(*window, QStringLiteral("CARDS LEFT : 49")) != nullptr);
        // The third deal came while the two could go onto the ace: no bonus, said as an alert.
        QAccessibleInterface* noBonus = shownNamed(*window, QStringLiteral("No add bonus!"));
        QVERIFY(noBonus != nullptr);
        QCOMPARE(noBonus->role(), QAccessible::AlertMessage);

        QVERIFY(press(shownNamed(*window, QStringLiteral("Two of hearts, 1 card"))));
        QVERIFY(check("choosing the pile"));
        QCOMPARE(descriptionOf(*window, QStringLiteral("Two of hearts, 1 card")), QStringLiteral("Moving this"));
        QCOMPARE(descriptionOf(*window, QStringLiteral("Ace of hearts, 1 card")), QStringLiteral("To here"));
        QCOMPARE(descriptionOf(*window, QStringLiteral("Ace of diamonds, 1 card")), QString());

        QVERIFY(press(shownNamed(*window, QStringLiteral("Ace of hearts, 1 card"))));
        QVERIFY(check("the move"));
        QCOMPARE(descriptionOf(*window, QStringLiteral("Two of hearts, 2 cards")), QString());
        QCOMPARE(descriptionOf(*window, QStringLiteral("Ace of diamonds, 1 card")), QString());
        QVERIFY(shownNamed(*window, QStringLiteral("Ace of hearts, 1 card")) == nullptr);

        QVERIFY(press(shownNamed(*window, QStringLiteral("Quit"))));
        QTRY_VERIFY(shownNamed(*window, QStringLiteral("New game")) != nullptr);
        QVERIFY(check("Quit"));
        QVERIFY(press(shownNamed(*window, QStringLiteral("New game"))));
        QTRY_VERIFY(shownNamed(*window, QStringLiteral("Start Playing")) != nullptr);
        QVERIFY(check("New game"));
    }

    // What a sighted player sees, named: hidden controls too, as the window makes them.
    void names()
    {
        auto window = openWindow(ScriptedDeck({0, 1}));
        const auto nameOf = [&window](const char* control) {
            return accessibleOf(window->control(rowOf(QLatin1String(control))))->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("Piccard(6)"), QStringLiteral("Seven of hearts"));
        QCOMPARE(nameOf("Piccard(51)"), QStringLiteral("King of spades"));
        QCOMPARE(nameOf("Picadd"), QStringLiteral("Add card"));
        QCOMPARE(nameOf("Cmdstart"), QStringLiteral("Start Playing"));
        QCOMPARE(nameOf("Cmdquit"), QStringLiteral("Quit"));
        QCOMPARE(nameOf("Cmdnew"), QStringLiteral("New game"));

        QVERIFY(play(*window, {"start", "add*2"}));
        QCOMPARE(nameOf("Piccard(0)"), QStringLiteral("Ace of hearts, 1 card"));
        QCOMPARE(nameOf("Piccard(1)"), QStringLiteral("Two of hearts, 1 card"));
        QCOMPARE(nameOf("Lblcards2"), QStringLiteral("CARDS LEFT : 50"));
        QCOMPARE(nameOf("Lblscore2"), QStringLiteral("TOTAL SCORE : ") + window->findChild<QLabel*>(QStringLiteral("Lblscore2"))->text().trimmed());
        QCOMPARE(nameOf("Lblhigh2"), QStringLiteral("HIGH SCORE : 0"));

        // The two of hearts goes onto the ace: one pile of two cards.
        QVERIFY(play(*window, {"card 1", "card 0"}));
        QCOMPARE(nameOf("Piccard(0)"), QStringLiteral("Two of hearts, 2 cards"));
    }

    void pressTakenOnlyWhereAClickIs_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("a slot of the opening deck, disabled") << QStringList{} << "Piccard(6)" << true;
        QTest::newRow("a slot hidden during play") << QStringList{"start"} << "Piccard(6)" << false;
        QTest::newRow("the add card after Quit") << QStringList{"start", "add", "quit"} << "Picadd" << false;
        QTest::newRow("Start Playing once hidden") << QStringList{"start"} << "Cmdstart" << false;
        QTest::newRow("Quit before it first shows") << QStringList{} << "Cmdquit" << false;
    }

    void pressTakenOnlyWhereAClickIs()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, control);
        QFETCH(bool, disabled);
        auto window = openWindow();
        QVERIFY(play(*window, steps));
        QAccessibleInterface* accessible = accessibleOf(window->control(rowOf(control)));
        QVERIFY(accessible != nullptr);
        QCOMPARE(bool(accessible->state().disabled), disabled);
        QCOMPARE(bool(accessible->state().invisible), !disabled);

        // Only the press could change anything: the countdown of a running game is held.
        if (auto* countdown = window->findChild<QTimer*>(QStringLiteral("Timer2")))
            countdown->stop();
        const Controls before = window->game().controls();
        QVERIFY(press(accessible));
        // Long enough for a button's delayed click.
        QTest::qWait(300);
        QVERIFY(window->game().controls() == before);
    }
};

int main(int argc, char* argv[]) { return runOffscreen<AccessibilityTest>(argc, argv); }

#include "accessibility_test.moc"
