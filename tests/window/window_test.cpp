#include "window_test.h"

#include "card_picture.h"
#include "fonts.h"
#include "frmvantor.h"
#include "layout.h"
#include "scripted_deck.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

using namespace vantor;

Q_DECLARE_METATYPE(vantor::Button)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

std::unique_ptr<frmvantor> openWindow(const ScriptedDeck& deck = ScriptedDeck(ScriptedDeck::withoutMoves()))
{
    auto window = std::make_unique<frmvantor>(deck.uniform());
    deck.watch(window->game());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was never exposed");
    return window;
}

// A control that the window has not made yet counts as hidden.
bool isShown(const QWidget* widget) { return widget != nullptr && !widget->isHidden(); }

// A real click, on a control that the player could click.
bool click(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

// Steps: "start", "quit", "new", "add", "add*N", "card K".
bool play(frmvantor& window, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QStringList repeated = words.at(0).split(QLatin1Char('*'));
        const int times = repeated.size() > 1 ? repeated.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            QWidget* target = nullptr;
            const QString& verb = repeated.at(0);
            if (verb == QLatin1String("start"))
                target = window.button(Button::Cmdstart);
            else if (verb == QLatin1String("quit"))
                target = window.button(Button::Cmdquit);
            else if (verb == QLatin1String("new"))
                target = window.button(Button::Cmdnew);
            else if (verb == QLatin1String("add"))
                target = window.Picadd();
            else if (verb == QLatin1String("card"))
                target = window.Piccard(words.at(1).toInt());
            if (!click(target)) {
                qWarning("cannot click for step %s", qPrintable(step));
                return false;
            }
        }
    }
    return true;
}

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Every widget against what the game's Controls say it should show.
QStringList mismatches(const frmvantor& window)
{
    QStringList wrong;
    const Controls& controls = window.game().controls();
    const auto expect = [&wrong](bool holds, const QString& what) {
        if (!holds)
            wrong << what;
    };
    for (int slot = 0; slot < kCards; ++slot) {
        const QString at = QStringLiteral("(%1)").arg(slot);
        const SlotState& state = controls.Piccard(slot);
        const CardPicture* picture = window.Piccard(slot);
        expect(isShown(picture) == state.visible, QStringLiteral("Piccard") + at + " shown");
        expect(picture->isEnabled() == state.enabled, QStringLiteral("Piccard") + at + " enabled");
        expect(picture->pixmap().cacheKey() == window.Picmcard(state.card).cacheKey(),
               QStringLiteral("Piccard") + at + " picture");
        expect(isShown(window.Lblinfo2(slot)) == controls.Lblinfo2(slot), QStringLiteral("Lblinfo2") + at);
        expect(isShown(window.Lblinfo3(slot)) == controls.Lblinfo3(slot), QStringLiteral("Lblinfo3") + at);
        expect(isShown(window.Lbldeck(slot)) == controls.Lbldeck(slot).visible, QStringLiteral("Lbldeck") + at);
        const QLabel* size = window.Lbldeck(slot);
        expect(size == nullptr || size->text() == text(controls.Lbldeck(slot).caption),
               QStringLiteral("Lbldeck") + at + " caption");
    }
    const AddCardState& addCard = controls.Picadd();
    const CardPicture* addCardPicture = window.Picadd();
    expect(isShown(addCardPicture) == addCard.visible, QStringLiteral("Picadd shown"));
    expect(addCardPicture == nullptr || addCardPicture->pos() == QPoint(toPixels(addCard.left), toPixels(addCard.top)),
           QStringLiteral("Picadd place"));
    for (int i = 0; i < kLabelCount; ++i) {
        const auto which = static_cast<Label>(i);
        const QString name = text(nameOf(which));
        const QLabel* label = window.label(which);
        expect(isShown(label) == controls.label(which).visible, name + " shown");
        expect(label == nullptr || label->text() == text(controls.label(which).caption), name + " caption");
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const auto which = static_cast<Button>(i);
        expect(isShown(window.button(which)) == controls.isShown(which), text(nameOf(which)));
    }
    // The draw timer is never woken (it is ticked just before each event); the others run as told.
    for (Timer which : {Timer::Timer2, Timer::Timer3, Timer::Timer4}) {
        const auto* timer = window.findChild<QTimer*>(text(nameOf(which)));
        expect(timer != nullptr && timer->isActive() == controls.timer(which).running, text(nameOf(which)));
    }
    return wrong;
}

// Runs the event loop for a while; unlike QTest::qWait it lets a 2 ms timer tick at its pace.
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A clock that stands still until the test moves it, and a generator whose n-th draw finds card
// n - 1 (mod 52): the card a deal lays tells how many draws came before it.
struct SteppedTime {
    std::shared_ptr<std::chrono::nanoseconds> now = std::make_shared<std::chrono::nanoseconds>();
    std::shared_ptr<int> draws = std::make_shared<int>();

    MonotonicClock clock() const
    {
        return [now = now] { return *now; };
    }
    Uniform uniform() const
    {
        return [draws = draws] {
            const int card = (*draws)++ % kCards;
            return (static_cast<float>(card) + 0.5f) / static_cast<float>(kCards);
        };
    }
    void wait(std::chrono::microseconds span) const { *now += span; }
};

std::unique_ptr<frmvantor> openWindow(const SteppedTime& time)
{
    auto window = std::make_unique<frmvantor>(time.uniform(), time.clock());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was never exposed");
    return window;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

void WindowTest::cleanupTestCase() { m_opening.reset(); }

// ---- Layout ----------------------------------------------------------------------------------

void WindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    for (const ControlLayout& row : layoutTable())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

void WindowTest::layout()
{
    QFETCH(QString, name);
    if (!m_opening)
        m_opening = openWindow();
    frmvantor* window = m_opening.get();
    const Controls opening;
    const ControlLayout& row = layoutOf(name);
    QWidget* widget = window->control(row);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->objectName(), name);

    QCOMPARE(widget->geometry(), toPixels(row.place));

    bool shown = true;
    bool enabled = true;
    QString caption = row.caption;
    if (row.label) {
        shown = opening.label(*row.label).visible;
        caption = text(opening.label(*row.label).caption);
    } else if (row.button) {
        shown = opening.isShown(*row.button);
    } else if (row.family == Family::Piccard) {
        shown = opening.Piccard(row.slot).visible;
        enabled = opening.Piccard(row.slot).enabled;
        QCOMPARE(qobject_cast<CardPicture*>(widget)->pixmap().cacheKey(), window->Picmcard(row.slot).cacheKey());
    } else if (row.family == Family::Lblinfo2) {
        shown = opening.Lblinfo2(row.slot);
    } else if (row.family == Family::Lblinfo3) {
        shown = opening.Lblinfo3(row.slot);
    } else if (row.family == Family::Lbldeck) {
        shown = opening.Lbldeck(row.slot).visible;
        caption = text(opening.Lbldeck(row.slot).caption);
    } else if (row.kind == ControlKind::Picture) {
        shown = opening.Picadd().visible;
    }
    QCOMPARE(isShown(widget), shown);
    QCOMPARE(widget->isEnabled(), enabled);

    if (row.font == FontRole::Default) {
        QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    } else if (row.font == FontRole::Fitted) {
        // The default face, made smaller only as far as the caption needs to fit.
        const QFont font = widget->font();
        QCOMPARE(font.family(), QApplication::font().family());
        QVERIFY(QFontInfo(font).pixelSize() <= QFontInfo(QApplication::font()).pixelSize());
        QVERIFY(QFontMetrics(font).horizontalAdvance(caption) <= widget->width());
    } else {
        struct Expected {
            int pixels;
            bool italic;
        };
        const Expected expected = row.font == FontRole::Title ? Expected{64, true}
            : row.font == FontRole::Credit                    ? Expected{19, true}
            : row.font == FontRole::PileSize                  ? Expected{11, false}
                                                              : Expected{13, false};
        // Once the window has painted, a heavy font names one family: Arial Black where the system
        // has it, otherwise the built-in face.
        const QString heavy = QFontDatabase::styles(QStringLiteral("Arial Black")).isEmpty()
            ? builtInHeavyFamily()
            : QStringLiteral("Arial Black");
        const QFont font = widget->font();
        QCOMPARE(font.families(), QStringList{heavy});
        QCOMPARE(font.pixelSize(), expected.pixels);
        QCOMPARE(font.italic(), expected.italic);
        const QFontInfo used(font);
        QCOMPARE(used.family(), heavy);
        QCOMPARE(used.weight(), int(QFont::Black));
        QCOMPARE(used.italic(), expected.italic);
    }

    QWidget* parent = widget->parentWidget();
    const QObjectList& stack = parent->children();
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->alignment(), row.alignment | Qt::AlignTop);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(label->palette().color(QPalette::WindowText), row.colour);
        break;
    }
    case ControlKind::Button: {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(button->isFlat() && button->autoFillBackground());
        QCOMPARE(button->palette().color(QPalette::Button), row.colour);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
        [[fallthrough]];
    }
    case ControlKind::Picture:
        // Pictures and buttons lie above every label they overlap.
        for (QObject* sibling : stack) {
            auto* label = qobject_cast<QLabel*>(sibling);
            if (label != nullptr && label->geometry().intersects(widget->geometry()))
                QVERIFY2(stack.indexOf(label) < stack.indexOf(widget), qPrintable(label->objectName()));
        }
        break;
    }
}

void WindowTest::slotPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("first slot") << "Piccard(0)" << QRect(16, 112, 60, 92);
    QTest::newRow("end of the first row") << "Piccard(12)" << QRect(880, 112, 60, 92);
    QTest::newRow("start of the second row") << "Piccard(13)" << QRect(16, 248, 60, 92);
    QTest::newRow("end of the third row") << "Piccard(38)" << QRect(880, 384, 60, 92);
    QTest::newRow("last slot") << "Piccard(51)" << QRect(880, 520, 60, 92);
    QTest::newRow("marker above the first slot") << "Lblinfo2(0)" << QRect(16, 96, 57, 17);
    QTest::newRow("marker above the second row") << "Lblinfo3(13)" << QRect(16, 232, 57, 17);
    QTest::newRow("pile size under the last slot") << "Lbldeck(51)" << QRect(880, 616, 57, 17);
}

void WindowTest::slotPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(toPixels(layoutOf(name).place), place);
}

void WindowTest::window()
{
    auto window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor Solitaire II"));
    QCOMPARE(window->size(), QSize(957, 684));
    QCOMPARE(window->minimumSize(), QSize(957, 684));
    QVERIFY(!window->windowIcon().pixmap(32).isNull());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // Nothing reaches past 14295 twips to the right or 10095 down.
    QList<QRect> places;
    const QList<QWidget*> controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        QVERIFY2(QRect(0, 0, 953, 673).contains(control->geometry()), qPrintable(control->objectName()));
        places << control->geometry();
    }

    // Enlarging only adds black table.
    window->resize(1200, 900);
    QTRY_COMPARE(window->size(), QSize(1200, 900));
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), places.at(i));
    const QImage picture = window->grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() - 10, picture.height() - 10), QColor(Qt::black));
}

void WindowTest::lateControlsStackInTableOrder()
{
    auto window = openWindow();
    // Made in the reverse of the table's order: the stack must still be the table's.
    const std::vector<ControlLayout>& table = layoutTable();
    for (auto row = table.rbegin(); row != table.rend(); ++row)
        window->control(*row);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, window->control(ControlLayout{}));
    const QObjectList& stack = window->children();
    qsizetype below = -1;
    for (const ControlLayout& row : layoutTable()) {
        const qsizetype place = stack.indexOf(window->findChild<QWidget*>(row.name));
        QVERIFY2(place > below, qPrintable(row.name));
        below = place;
    }
}

// ---- Phases ----------------------------------------------------------------------------------

void WindowTest::phases_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shownButton");
    QTest::addColumn<bool>("instructions");
    QTest::addColumn<bool>("score");
    QTest::addColumn<bool>("cardsLeft");
    QTest::addColumn<bool>("highScore");
    QTest::addColumn<bool>("addCard");
    QTest::addColumn<bool>("slotsEnabled");
    QTest::addColumn<bool>("deckInOrder");

    const QString start = QStringLiteral("Cmdstart");
    const QString quit = QStringLiteral("Cmdquit");
    const QString newGame = QStringLiteral("Cmdnew");
    // clang-format off
    //                                                                                   instr  score  cards  high   add    enabled deck
    QTest::newRow("Startup") << QStringList{} << start                               << true << false << false << false << false << false << true;
    QTest::newRow("Playing") << QStringList{"start"} << quit                         << false << true << true << false << true << true << false;
    QTest::newRow("Playing, 3 dealt") << QStringList{"start", "add*3"} << quit       << false << true << true << false << true << true << false;
    QTest::newRow("Ended") << QStringList{"start", "add*52"} << newGame              << false << true << false << true << false << false << false;
    QTest::newRow("After Quit") << QStringList{"start", "add*3", "quit"} << newGame  << false << true << false << true << false << false << false;
    QTest::newRow("Quit before a deal") << QStringList{"start", "quit"} << newGame   << false << true << false << false << false << false << false;
    QTest::newRow("Intro") << QStringList{"start", "add*3", "quit", "new"} << start  << true << false << false << true << false << false << true;
    QTest::newRow("Second game") << QStringList{"start", "add*52", "new", "start"} << quit << false << true << true << true << true << true << false;
    // clang-format on
}

void WindowTest::phases()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shownButton);
    QFETCH(bool, instructions);
    QFETCH(bool, score);
    QFETCH(bool, cardsLeft);
    QFETCH(bool, highScore);
    QFETCH(bool, addCard);
    QFETCH(bool, slotsEnabled);
    QFETCH(bool, deckInOrder);

    auto window = openWindow();
    QVERIFY(play(*window, steps));

    for (int i = 0; i < kButtonCount; ++i) {
        const auto which = static_cast<Button>(i);
        QCOMPARE(isShown(window->button(which)), text(nameOf(which)) == shownButton);
    }
    for (Label label : {Label::Lblohje1, Label::Lblohje2, Label::Lblohje3})
        QCOMPARE(isShown(window->label(label)), instructions);
    QCOMPARE(isShown(window->label(Label::Lblscore1)), score);
    QCOMPARE(isShown(window->label(Label::Lblscore2)), score);
    QCOMPARE(isShown(window->label(Label::Lblcards1)), cardsLeft);
    QCOMPARE(isShown(window->label(Label::Lblcards2)), cardsLeft);
    QCOMPARE(isShown(window->label(Label::Lblhigh2)), highScore);
    QCOMPARE(isShown(window->Picadd()), addCard);
    for (int slot = 0; slot < kCards; ++slot) {
        QCOMPARE(window->Piccard(slot)->isEnabled(), slotsEnabled);
        if (deckInOrder) {
            QVERIFY(window->Piccard(slot)->isVisible());
            QCOMPARE(window->Piccard(slot)->pixmap().cacheKey(), window->Picmcard(slot).cacheKey());
            QVERIFY(!isShown(window->Lbldeck(slot)));
        }
    }
    const QStringList wrong = mismatches(*window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

    // A shown deck takes no clicks while its slots are disabled.
    if (!slotsEnabled && window->Piccard(3)->isVisible()) {
        QTest::mouseClick(window->Piccard(3), Qt::LeftButton);
        QCOMPARE(window->game().state().select_mode, 0);
        QVERIFY(!isShown(window->Lblinfo2(3)));
        QVERIFY(!isShown(window->label(Label::Lblpenalty)));
    }
}

void WindowTest::accessKeys_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("presses");
    QTest::addColumn<vantor::Button>("shownAfter");

    QTest::newRow("Alt+S in Startup starts") << QStringList{} << Qt::Key_S << true << Button::Cmdquit;
    QTest::newRow("Alt+Q in Startup: Quit is hidden") << QStringList{} << Qt::Key_Q << false << Button::Cmdstart;
    QTest::newRow("Alt+N in Startup: New game is hidden") << QStringList{} << Qt::Key_N << false << Button::Cmdstart;
    QTest::newRow("Alt+Q in Playing quits") << QStringList{"start", "add"} << Qt::Key_Q << true << Button::Cmdnew;
    QTest::newRow("Alt+S in Playing: Start is hidden") << QStringList{"start"} << Qt::Key_S << false << Button::Cmdquit;
    QTest::newRow("Alt+N after Quit shows the deck")
        << QStringList{"start", "add", "quit"} << Qt::Key_N << true << Button::Cmdstart;
}

void WindowTest::accessKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(Qt::Key, key);
    QFETCH(bool, presses);
    QFETCH(vantor::Button, shownAfter);

    auto window = openWindow();
    QVERIFY(play(*window, steps));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const std::uint64_t before = window->game().controls().revision();

    QTest::keyClick(window.get(), key, Qt::AltModifier);
    if (presses) {
        // The button shows itself pressed for a moment before it reports the click.
        QTRY_VERIFY(isShown(window->button(shownAfter)));
    } else {
        QTest::qWait(400);
        QVERIFY(isShown(window->button(shownAfter)));
        if (steps.isEmpty())
            QCOMPARE(window->game().controls().revision(), before);
    }
    const QStringList wrong = mismatches(*window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// ---- Pictures --------------------------------------------------------------------------------

void WindowTest::slotPaintsItsPictureUnscaled()
{
    auto window = openWindow();
    CardPicture* slot = window->Piccard(25);
    QVERIFY(!slot->isEnabled());
    const QImage disabled = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    slot->setEnabled(true);
    const QImage enabled = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(disabled, enabled);

    // Pixel for pixel the picture itself, at the screen's density: never enlarged, never blurred.
    const QPixmap& face = window->Picmcard(25);
    QCOMPARE(face.deviceIndependentSize(), QSizeF(60, 92));
    QCOMPARE(face.devicePixelRatio(), slot->devicePixelRatioF() > 1.0 ? 2.0 : 1.0);
    QCOMPARE(enabled, face.toImage().convertToFormat(QImage::Format_RGB32));
}

// ---- The shell -------------------------------------------------------------------------------

void WindowTest::widgetsFollowControls_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2") << 2u;
    QTest::newRow("seed 3") << 3u;
}

// A long game of random clicks on whatever the player could click; after every one the widgets
// show exactly what the game's Controls say.
void WindowTest::widgetsFollowControls()
{
    QFETCH(quint32, seed);
    auto window = std::make_unique<frmvantor>(seededUniform(seed));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QRandomGenerator chooser(seed);
    for (int step = 0; step < 400; ++step) {
        QList<QWidget*> clickable;
        for (int i = 0; i < kButtonCount; ++i) {
            QPushButton* button = window->button(static_cast<Button>(i));
            // Quit now and then, not at every chance, so that games get long.
            if (isShown(button) && (button->objectName() != QLatin1String("Cmdquit") || step % 97 == 0))
                clickable << button;
        }
        if (isShown(window->Picadd()))
            clickable << window->Picadd() << window->Picadd() << window->Picadd();
        for (int slot = 0; slot < kCards; ++slot)
            if (window->Piccard(slot)->isVisible() && window->Piccard(slot)->isEnabled())
                clickable << window->Piccard(slot);
        if (clickable.isEmpty()) {
            runEventLoop(5);
            continue;
        }
        QTest::mouseClick(clickable.at(chooser.bounded(static_cast<int>(clickable.size()))), Qt::LeftButton);
        QStringList wrong = mismatches(*window);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after click %1: ").arg(step) + wrong.join(", ")));
        if (step % 50 == 0) {
            // Let the countdown and the message timers tick as well.
            runEventLoop(260);
            wrong = mismatches(*window);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after ticks: ") + wrong.join(", ")));
        }
    }
}

void WindowTest::restartedTimerWaitsWholeInterval()
{
    auto window = openWindow();
    QVERIFY(play(*window, {"start"}));
    const auto* countdownTimer = window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(countdownTimer != nullptr && countdownTimer->isActive());
    QCOMPARE(countdownTimer->interval(), 250);
    const QTimer& countdown = *countdownTimer;

    QElapsedTimer clock;
    const auto msUntilNextTick = [&]() -> qint64 {
        QEventLoop loop;
        qint64 elapsed = -1;
        const auto connection = QObject::connect(&countdown, &QTimer::timeout, &loop, [&] {
            elapsed = clock.elapsed();
            loop.quit();
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
        return elapsed;
    };

    clock.start();
    QVERIFY(msUntilNextTick() >= 0);
    // 150 ms into an interval: left running on its old beat, the countdown would tick 100 ms after
    // the deal. A deal stops and restarts it, so its next tick is a whole interval away.
    runEventLoop(150);
    QVERIFY(play(*window, {"add"}));
    clock.restart();
    const qint64 wait = msUntilNextTick();
    QVERIFY2(wait >= 200, qPrintable(QStringLiteral("ticked %1 ms after the deal").arg(wait)));
    QCOMPARE(window->game().state().bonus, 99);
}

void WindowTest::drawTicksComeBeforeTheDeal_data()
{
    QTest::addColumn<int>("idleTicks");
    QTest::addColumn<int>("draws");
    const int most = DrawTicks::kMostAtOnce;
    QTest::newRow("no tick yet: the deal draws itself") << 0 << 1;
    QTest::newRow("one tick") << 1 << 1;
    QTest::newRow("a few ticks") << 7 << 7;
    QTest::newRow("as many as are run at once") << most << most;
    QTest::newRow("one more than that") << most + 1 << most;
    QTest::newRow("an hour idle") << 1'800'000 << most;
}

void WindowTest::drawTicksComeBeforeTheDeal()
{
    QFETCH(int, idleTicks);
    QFETCH(int, draws);
    using namespace std::chrono_literals;
    const SteppedTime time;
    auto window = openWindow(time);
    QVERIFY(play(*window, {"start"}));
    QCOMPARE(*time.draws, 0);

    // Half an interval past the last due tick, so that no tick is left on the boundary.
    time.wait(idleTicks * 2000us + 1000us);
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, draws);
    // The deal lays the card that the last draw found.
    QCOMPARE(window->game().controls().Piccard(0).card, (draws - 1) % kCards);
}

void WindowTest::dealsInsideOneIntervalGetNoTick()
{
    using namespace std::chrono_literals;
    const SteppedTime time;
    auto window = openWindow(time);
    QVERIFY(play(*window, {"start"}));
    time.wait(10500us);
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 5);

    // 1 ms later, still inside the interval of the last tick: no tick, so the deal finds its card
    // already laid and draws again.
    time.wait(1000us);
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 6);
    QCOMPARE(window->game().controls().Piccard(1).card, 5);

    // Another 1 ms crosses the next tick, whose fresh card the deal lays without drawing.
    time.wait(1000us);
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 7);
    QCOMPARE(window->game().controls().Piccard(2).card, 6);
}

void WindowTest::idleWindowRunsNoTimer()
{
    const auto noneActive = [](const frmvantor& window) {
        const QList<QTimer*> timers = window.findChildren<QTimer*>();
        return std::none_of(timers.begin(), timers.end(), [](const QTimer* timer) { return timer->isActive(); });
    };
    auto window = openWindow();
    QVERIFY(noneActive(*window));
    QVERIFY(play(*window, {"start", "add"}));
    QVERIFY(!noneActive(*window));
    QVERIFY(play(*window, {"quit"}));
    QVERIFY(noneActive(*window));
}

void WindowTest::accessibleNames()
{
    auto window = openWindow(ScriptedDeck({0, 1}));
    QCOMPARE(accessibleName(window->Piccard(6)), QStringLiteral("Seven of hearts"));
    QCOMPARE(accessibleName(window->Piccard(51)), QStringLiteral("King of spades"));
    QCOMPARE(accessibleName(window->control(layoutOf(QStringLiteral("Picadd")))), QStringLiteral("Add card"));
    QCOMPARE(accessibleName(window->button(Button::Cmdstart)), QStringLiteral("Start Playing"));
    QCOMPARE(accessibleName(window->control(layoutOf(QStringLiteral("Cmdquit")))), QStringLiteral("Quit"));
    QCOMPARE(accessibleName(window->control(layoutOf(QStringLiteral("Cmdnew")))), QStringLiteral("New game"));

    QVERIFY(play(*window, {"start", "add*2"}));
    QCOMPARE(accessibleName(window->Piccard(0)), QStringLiteral("Ace of hearts, 1 card"));
    QCOMPARE(accessibleName(window->Piccard(1)), QStringLiteral("Two of hearts, 1 card"));
    QCOMPARE(accessibleName(window->label(Label::Lblcards2)), QStringLiteral("50"));

    // The two of hearts goes onto the ace: one pile of two cards.
    QVERIFY(play(*window, {"card 1"}));
    QVERIFY(isShown(window->Lblinfo3(0)));
    QVERIFY(play(*window, {"card 0"}));
    QCOMPARE(accessibleName(window->Piccard(0)), QStringLiteral("Two of hearts, 2 cards"));
}
