// The window through a screen reader's eyes and hands: the interfaces Qt's accessibility gives its
// controls, pressed and read as an assistive technology does, offscreen.

#include "frmvantor.h"
#include "layout.h"
#include "offscreen_main.h"
#include "scripted_deck.h"
#include "window_checks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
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

// What the status line said last: the window's last child, which has no widget.
QAccessibleInterface* statusLine(const frmvantor& window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(const_cast<frmvantor*>(&window));
    QAccessibleInterface* last = root->child(root->childCount() - 1);
    return last != nullptr && last->object() == nullptr ? last : nullptr;
}

QString news(const frmvantor& window)
{
    QAccessibleInterface* line = statusLine(window);
    return line != nullptr ? line->text(QAccessible::Name) : QStringLiteral("<no status line>");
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

        QCOMPARE(news(*window), QString());
        QVERIFY(press(shownNamed(*window, QStringLiteral("Start Playing"))));
        // A button pressed this way shows itself down for a moment before it reports the click.
        // qWaitFor, not QTRY_VERIFY: from Qt 6.8 the QTRY_ macros narrow a count in our code, which
        // -Wconversion reports.
        QVERIFY(QTest::qWaitFor([&] { return shownNamed(*window, QStringLiteral("Add card")) != nullptr; }));
        QVERIFY(check("Start Playing"));
        QVERIFY(shownNamed(*window, QStringLiteral("TOTAL SCORE : 0")) != nullptr);
        QCOMPARE(news(*window), QStringLiteral("Game started."));

        for (int deal = 1; deal <= 3; ++deal) {
            QVERIFY(press(shownNamed(*window, QStringLiteral("Add card"))));
            QVERIFY(check("a deal"));
        }
        for (const char* pile : {"Ace of hearts, 1 card", "Two of hearts, 1 card", "Ace of diamonds, 1 card"})
            QVERIFY2(shownNamed(*window, QLatin1String(pile)) != nullptr, pile);
        QVERIFY(shownNamed(*window, QStringLiteral("CARDS LEFT : 49")) != nullptr);
        QCOMPARE(news(*window), QStringLiteral("Ace of diamonds dealt to slot 3, a move is possible."));
        // The third deal came while the two could go onto the ace: no bonus, a notification that a
        // screen reader speaks as it shows.
        QAccessibleInterface* noBonus = shownNamed(*window, QStringLiteral("No add bonus!"));
        QVERIFY(noBonus != nullptr);
        QCOMPARE(noBonus->role(), QAccessible::Notification);

        QVERIFY(press(shownNamed(*window, QStringLiteral("Two of hearts, 1 card"))));
        QVERIFY(check("choosing the pile"));
        QVERIFY(shownNamed(*window, QStringLiteral("Two of hearts, 1 card, moving this")) != nullptr);
        QVERIFY(shownNamed(*window, QStringLiteral("Ace of diamonds, 1 card")) != nullptr);
        QCOMPARE(news(*window), QStringLiteral("Two of hearts can go onto ace of hearts in slot 1."));

        QVERIFY(press(shownNamed(*window, QStringLiteral("Ace of hearts, 1 card, to here"))));
        QVERIFY(check("the move"));
        QVERIFY(shownNamed(*window, QStringLiteral("Two of hearts, 2 cards")) != nullptr);
        QVERIFY(shownNamed(*window, QStringLiteral("Ace of diamonds, 1 card")) != nullptr);
        QCOMPARE(news(*window), QStringLiteral("Two of hearts onto ace of hearts, 2 cards."));

        QVERIFY(press(shownNamed(*window, QStringLiteral("Quit"))));
        QVERIFY(QTest::qWaitFor([&] { return shownNamed(*window, QStringLiteral("New game")) != nullptr; }));
        QVERIFY(check("Quit"));
        QVERIFY2(news(*window).startsWith(QLatin1String("Game quit. Final score ")), qPrintable(news(*window)));
        QVERIFY(press(shownNamed(*window, QStringLiteral("New game"))));
        QVERIFY(QTest::qWaitFor([&] { return shownNamed(*window, QStringLiteral("Start Playing")) != nullptr; }));
        QVERIFY(check("New game"));
        QCOMPARE(news(*window), QStringLiteral("New game. Start Playing begins it."));
    }

    // A label whose text a slot's name or a counter's sentence already says is not there for a
    // screen reader, shown or not; every other control is.
    void silentLabelsAreLeftOut()
    {
        auto window = openWindow(ScriptedDeck({0, 1, 26}));
        QVERIFY(play(*window, {"start", "add*3", "card 1"}));
        QAccessibleInterface* root = accessibleOf(*window);
        for (std::size_t row = 0; row < kLayoutRows; ++row) {
            QWidget& control = window->control(row);
            const bool listed = root->indexOfChild(accessibleOf(control)) >= 0;
            QVERIFY2(listed == !layoutTable()[row].silent, qPrintable(control.objectName()));
        }
        for (const char* silent : {"CARDS LEFT :", "TOTAL SCORE :", "1", "Moving this", "To here"})
            QVERIFY2(shownNamed(*window, QLatin1String(silent)) == nullptr, silent);
    }

    // The status line is where a screen reader stands while the window is active: it has no
    // widget and no pixels, and the keyboard's focus stays where it was, so the keys a reader's
    // user presses to move about still do nothing to the game.
    void statusLineHoldsTheFocusWithoutInput()
    {
        auto window = openWindow(ScriptedDeck({0, 1, 26}));
        QVERIFY(play(*window, {"start", "add*3"}));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The countdown is held, so that only a key could change anything.
        window->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();

        QAccessibleInterface* line = statusLine(*window);
        QVERIFY(line != nullptr);
        QCOMPARE(accessibleOf(*window)->focusChild(), line);
        QVERIFY(line->state().focused);
        QVERIFY(line->state().invisible);
        QVERIFY(line->rect().isEmpty());
        QCOMPARE(QApplication::focusWidget(), nullptr);

        const Controls before = window->game().controls();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window.get(), key);
        QTest::qWait(300);
        QVERIFY(window->game().controls() == before);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(accessibleOf(*window)->focusChild(), statusLine(*window));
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
