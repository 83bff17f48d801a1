/*
 * Qt Test cases for the game window, each opening a frmvantor and driving it with real clicks and
 * keys. The layout checks hold every control against its row of layoutTable, sharing one window in
 * m_opening that cleanupTestCase releases. The phase and access key checks play scripted steps on
 * the default deck, which ends the game at the 52nd card, and then require mismatches to find
 * nothing. The picture checks render a slot and compare it with the art files, and the random
 * click test drives long seeded games. The timing checks use SteppedTime, a clock and generator
 * that the test itself advances, to count exactly how many draw ticks run before each deal.
 */
#include "window_test.h"

#include "card_picture.h"
#include "fonts.h"
#include "frmvantor.h"
#include "layout.h"
#include "picture_names.h"
#include "random_clicks.h"
#include "scripted_deck.h"
#include "window_checks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

using namespace vantor;

// Lets Button and Qt::Key serve as QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(vantor::Button)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// A clock that stands still until the test moves it, and a generator whose n-th draw finds card
// n - 1 (mod 52): the card a deal lays tells how many draws came before it.
struct SteppedTime {
    // Shared pointers, so the lambdas the window holds and this struct see one time and one draw
    // count: the test moves the first and reads the second.
    std::shared_ptr<std::chrono::nanoseconds> now = std::make_shared<std::chrono::nanoseconds>();
    std::shared_ptr<int> draws = std::make_shared<int>();

    MonotonicClock clock() const
    {
        // Captures the pointer, so each call reads the time as it stands then; it starts at zero.
        return [now = now] { return *now; };
    }
    Uniform uniform() const
    {
        return [draws = draws] {
            // Post-increment makes draws the number of calls: the first finds card 0, the 53rd
            // finds card 0 again.
            const int card = (*draws)++ % kCards;
            // The middle of the card's share of the unit interval: card 5 gives 5.5 / 52, about
            // 0.106.
            return (static_cast<float>(card) + 0.5f) / static_cast<float>(kCards);
        };
    }
    // The only way time passes for the window; nothing advances on its own.
    void wait(std::chrono::microseconds span) const { *now += span; }
};

std::unique_ptr<frmvantor> openWindow(const SteppedTime& time)
{
    // No deck watches the game here, so every draw follows the counter alone, whatever is already
    // laid.
    return shown(std::make_unique<frmvantor>(time.uniform(), time.clock()));
}

// The mean difference of two images of one size, over every channel of every pixel.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Alpha is ignored; each channel adds its absolute difference, from 0 to 255.
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Divides by three channels times the pixel count: a picture differing by 6 in red alone at
    // every pixel gives 2.
    return sum / (3.0 * a.width() * a.height());
}


} // namespace

// Released after the last test function, since the layout rows keep one window open between them.
void WindowTest::cleanupTestCase() { m_opening.reset(); }

// ---- Layout ----------------------------------------------------------------------------------

void WindowTest::layout_data()
{
    // One row per table entry, named by its control, carrying only its index.
    QTest::addColumn<int>("index");
    for (std::size_t row = 0; row < kLayoutRows; ++row)
        QTest::newRow(qPrintable(controlName(layoutTable()[row]))) << static_cast<int>(row);
}

// Each control against its row of the table; what the game shows through it is checked against
// the game's Controls by the other tests.
void WindowTest::layout()
{
    QFETCH(int, index);
    // Opened on the first row and kept, so the whole table is checked against a single window.
    if (!m_opening)
        m_opening = openWindow();
    frmvantor* window = m_opening.get();
    const ControlLayout& row = layoutTable()[static_cast<std::size_t>(index)];
    // Asks for the control by its row index, which makes it where the game has not shown it yet,
    // as the stacking test also relies on.
    QWidget* widget = &window->control(static_cast<std::size_t>(index));
    QCOMPARE(widget->objectName(), controlName(row));
    // rowOf must lead a control's name back to the same row.
    QCOMPARE(rowOf(controlName(row)), static_cast<std::size_t>(index));
    QCOMPARE(widget->geometry(), toPixels(row.place));
    // A picture's fixed caption is what a screen reader calls it; a label's or button's, its text.
    const bool isPicture = kindOf(row.binding) == ControlKind::Picture;
    const QString caption = isPicture ? widget->accessibleName() : widget->property("text").toString();
    // A row with an empty caption has no fixed text to check.
    if (!row.caption.empty())
        QCOMPARE(caption, toQString(row.caption));

    if (row.font == FontRole::Default) {
        // A default row must not set its own font, so it follows the application font.
        QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    } else if (row.font == FontRole::Fitted) {
        // The default face, made smaller only as far as the caption needs to fit.
        const QFont font = widget->font();
        QCOMPARE(font.family(), QApplication::font().family());
        // The fitted font may only shrink, and the caption must fit the widget's width in it.
        QVERIFY(QFontInfo(font).pixelSize() <= QFontInfo(QApplication::font()).pixelSize());
        QVERIFY(QFontMetrics(font).horizontalAdvance(caption) <= widget->width());
    } else {
        struct Expected {
            int pixels;
            bool italic;
        };
        // Title 64 px italic, Credit 19 px italic, PileSize 11 px upright; any other heavy role
        // gets 13 px upright.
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
        // The requested family list must hold exactly that one family.
        QCOMPARE(font.families(), QStringList{heavy});
        QCOMPARE(font.pixelSize(), expected.pixels);
        QCOMPARE(font.italic(), expected.italic);
        const QFontInfo used(font);
        // QFontInfo tells the face actually resolved, so a silent fallback to another family or
        // weight fails here.
        QCOMPARE(used.family(), heavy);
        QCOMPARE(used.weight(), int(QFont::Black));
        QCOMPARE(used.italic(), expected.italic);
    }

    QWidget* parent = widget->parentWidget();
    // Among siblings, a later child paints above an earlier one, so the index in children() is the
    // stacking order.
    const QObjectList& stack = parent->children();
    switch (kindOf(row.binding)) {
    case ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label != nullptr);
        // Labels keep the table's alignment with AlignTop added.
        QCOMPARE(label->alignment(), row.alignment | Qt::AlignTop);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(label->palette().color(QPalette::WindowText), row.colour);
        break;
    }
    case ControlKind::Button: {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button != nullptr);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(button->isFlat() && button->autoFillBackground());
        QCOMPARE(button->palette().color(QPalette::Button), row.colour);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
        // Buttons go on to the picture checks, which also hold their stacking.
        [[fallthrough]];
    }
    case ControlKind::Picture:
        // A picture row may be made as a push button or as a CardPicture.
        QVERIFY(qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<CardPicture*>(widget) != nullptr);
        // Pictures and buttons lie above every label they overlap.
        for (QObject* sibling : stack) {
            auto* label = qobject_cast<QLabel*>(sibling);
            // A label below the widget in the stack has a smaller index; any overlapping label
            // must be lower.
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
    // Slots step 72 px across, (880 - 16) / 12, and 136 px down, 248 - 112; slot 38 ends the third
    // row at 112 + 2 * 136 = 384.
    QTest::newRow("first slot") << "Piccard(0)" << QRect(16, 112, 60, 92);
    QTest::newRow("end of the first row") << "Piccard(12)" << QRect(880, 112, 60, 92);
    QTest::newRow("start of the second row") << "Piccard(13)" << QRect(16, 248, 60, 92);
    QTest::newRow("end of the third row") << "Piccard(38)" << QRect(880, 384, 60, 92);
    QTest::newRow("last slot") << "Piccard(51)" << QRect(880, 520, 60, 92);
    // Markers sit 16 px above a slot's top, and the pile size 96 px below it: 520 + 96 = 616.
    QTest::newRow("marker above the first slot") << "Lblinfo2(0)" << QRect(16, 96, 57, 17);
    QTest::newRow("marker above the second row") << "Lblinfo3(13)" << QRect(16, 232, 57, 17);
    QTest::newRow("pile size under the last slot") << "Lbldeck(51)" << QRect(880, 616, 57, 17);
}

void WindowTest::slotPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    // Needs no window: only the table's place through toPixels.
    QCOMPARE(toPixels(layoutTable()[rowOf(name)].place), place);
}

void WindowTest::window()
{
    auto window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor Solitaire II"));
    QCOMPARE(window->size(), QSize(957, 684));
    // A minimum equal to the size keeps the window from shrinking below its design.
    QCOMPARE(window->minimumSize(), QSize(957, 684));
    QVERIFY(!window->windowIcon().pixmap(32).isNull());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));
    const QRect screen = window->screen()->availableGeometry();
    // Centred on the available area within one pixel, allowing for odd halves.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // Nothing reaches past 14295 twips to the right or 10095 down.
    QList<QRect> places;
    const QList<QWidget*> controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        // 14295 twips at 15 a pixel is 953, and 10095 is 673: every direct child must lie within
        // that box.
        QVERIFY2(QRect(0, 0, 953, 673).contains(control->geometry()), qPrintable(control->objectName()));
        places << control->geometry();
    }

    // Enlarging only adds black table.
    window->resize(1200, 900);
    // qWaitFor, not QTRY_VERIFY: from Qt 6.8 the QTRY_ macros narrow a count in our code, which
    // -Wconversion reports.
    QVERIFY(QTest::qWaitFor([&] { return window->size() == QSize(1200, 900); }));
    // The list was taken before the resize, so each control is compared with its own earlier
    // place.
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), places.at(i));
    const QImage picture = window->grab().toImage();
    // A point 10 px in from the bottom right lies in the area only enlarging adds, so it must be
    // black.
    QCOMPARE(picture.pixelColor(picture.width() - 10, picture.height() - 10), QColor(Qt::black));
}

void WindowTest::lateControlsStackInTableOrder()
{
    auto window = openWindow();
    // Made in the reverse of the table's order: the stack must still be the table's.
    for (std::size_t row = kLayoutRows; row-- > 0;)
        window->control(row);
    const QObjectList& stack = window->children();
    // Starts at -1 so that any real index passes for the first row, while a control that is not
    // found, index -1, fails.
    qsizetype below = -1;
    for (const ControlLayout& row : layoutTable()) {
        const qsizetype place = stack.indexOf(find(*window, controlName(row)));
        // Strictly rising: every row must stack above the rows before it.
        QVERIFY2(place > below, qPrintable(controlName(row)));
        below = place;
    }
}

// ---- Phases ----------------------------------------------------------------------------------

void WindowTest::phases_data()
{
    // Each row plays its steps from a fresh window and names the one button of the three expected
    // on show.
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
    // The default deck has no move, so 52 adds deal the whole deck and end the game.
    QTest::newRow("Ended") << QStringList{"start", "add*52"} << newGame              << false << true << false << true << false << false << false;
    QTest::newRow("After Quit") << QStringList{"start", "add*3", "quit"} << newGame  << false << true << false << true << false << false << false;
    // Quitting before any deal ends like After Quit, except that no high score is shown.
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
    // Every step must find its control shown, or the row fails here.
    QVERIFY(play(*window, steps));

    for (const char* button : {"Cmdstart", "Cmdquit", "Cmdnew"})
        QCOMPARE(isShown(*window, QLatin1String(button)), shownButton == QLatin1String(button));
    for (const char* instruction : {"Lblohje1", "Lblohje2", "Lblohje3"})
        QCOMPARE(isShown(*window, QLatin1String(instruction)), instructions);
    QCOMPARE(isShown(*window, QStringLiteral("Lblscore1")), score);
    QCOMPARE(isShown(*window, QStringLiteral("Lblscore2")), score);
    QCOMPARE(isShown(*window, QStringLiteral("Lblcards1")), cardsLeft);
    QCOMPARE(isShown(*window, QStringLiteral("Lblcards2")), cardsLeft);
    QCOMPARE(isShown(*window, QStringLiteral("Lblhigh2")), highScore);
    QCOMPARE(isShown(*window, QStringLiteral("Picadd")), addCard);
    for (int slot = 0; slot < kCards; ++slot) {
        const auto* picture = find<CardPicture>(*window, slotName("Piccard", slot));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->isEnabled(), slotsEnabled);
        // Where the deck is laid in order, slot n shows card n, with no pile size beneath it.
        if (deckInOrder) {
            QVERIFY(picture->isVisible());
            QCOMPARE(picture->picture(), slot);
            QVERIFY(!isShown(*window, slotName("Lbldeck", slot)));
        }
    }
    const QStringList wrong = mismatches(*window);
    // Beyond the row's own expectations, every control must agree with Controls.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

    // A shown deck takes no clicks while its slots are disabled.
    if (!slotsEnabled && isShown(*window, slotName("Piccard", 3))) {
        // Clicked directly, not through click, which would still click a disabled slot but only if
        // it is visible; nothing may change: no selection, no marker, no penalty.
        QTest::mouseClick(find(*window, slotName("Piccard", 3)), Qt::LeftButton);
        QCOMPARE(window->game().state().select_mode, 0);
        QVERIFY(!isShown(*window, slotName("Lblinfo2", 3)));
        QVERIFY(!isShown(*window, QStringLiteral("Lblpenalty")));
    }
}

void WindowTest::accessKeys_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("presses");
    QTest::addColumn<vantor::Button>("shownAfter");

    // Alt with a key of a hidden button must not press it; Alt+N after Quit takes the game back to
    // Start.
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
    // A key click goes to the active window, so the window must be active before the Alt key is
    // sent.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Taken before the key, so a key that presses nothing can be shown to leave Controls
    // untouched.
    const std::uint64_t before = window->game().controls().revision();

    QTest::keyClick(window.get(), key, Qt::AltModifier);
    if (presses) {
        // The button shows itself pressed for a moment before it reports the click.
        QVERIFY(QTest::qWaitFor([&] { return isShown(*window, toQString(nameOf(shownAfter))); }));
    } else {
        // Gives a press that should not happen time to report its click before the check.
        QTest::qWait(400);
        QVERIFY(isShown(*window, toQString(nameOf(shownAfter))));
        // Only in Startup, where no timer is running, can nothing but the key have moved the
        // revision.
        if (steps.isEmpty())
            QCOMPARE(window->game().controls().revision(), before);
    }
    const QStringList wrong = mismatches(*window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// ---- Pictures --------------------------------------------------------------------------------

void WindowTest::slotLooksTheSameDisabled()
{
    auto window = openWindow();
    auto* slot = find<CardPicture>(*window, QStringLiteral("Piccard(25)"));
    // In Startup every slot is shown but disabled, as the phase rows require.
    QVERIFY(slot != nullptr && !slot->isEnabled());
    const QImage disabled = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    slot->setEnabled(true);
    // Enabling the slot must not change a single pixel: a disabled slot looks the same as an
    // enabled one.
    QCOMPARE(slot->grab().toImage().convertToFormat(QImage::Format_RGB32), disabled);
}

void WindowTest::slotPaintsAtTheDensityOfItsTarget_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x: the 1x art, pixel for pixel") << 1.0;
    QTest::newRow("1.5x: the 2x art, scaled down") << 1.5;
    QTest::newRow("2x: the 2x art, pixel for pixel") << 2.0;
}

// Whatever the screen the window opened on, a slot is drawn from the art that suits the device it
// is painted on at that moment.
void WindowTest::slotPaintsAtTheDensityOfItsTarget()
{
    QFETCH(qreal, ratio);
    auto window = openWindow();
    auto* slot = find<CardPicture>(*window, QStringLiteral("Piccard(25)"));
    QVERIFY(slot != nullptr);
    // At 1.5 the 60 by 92 slot needs a 90 by 138 image.
    const QSize pixels = (QSizeF(slot->size()) * ratio).toSize();
    QImage painted(pixels, QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    // Magenta makes any pixel the slot leaves unpainted stand out in the comparison.
    painted.fill(Qt::magenta);
    slot->render(&painted);

    const auto art = [](int scale) {
        const QString file = QStringLiteral(VANTOR_ASSETS_DIR "/") + pictures::faceFile(25, scale);
        QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
        // A ratio of 1 makes the art compare as raw pixels.
        image.setDevicePixelRatio(1.0);
        return image;
    };
    const QImage oneX = art(1);
    const QImage twoX = art(2);
    QCOMPARE(oneX.size(), QSize(60, 92));
    QCOMPARE(twoX.size(), QSize(120, 184));
    if (ratio == 1.0) {
        QCOMPARE(painted, oneX);
    } else if (ratio == 2.0) {
        // With the ratio reset, the 120 by 184 rendering is compared pixel for pixel with the 2x
        // art.
        painted.setDevicePixelRatio(1.0);
        QCOMPARE(painted, twoX);
    } else {
        // Close to the 2x art made smaller, and far from the 1x art made larger, which blurs.
        const QImage down = twoX.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage up = oneX.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painted.setDevicePixelRatio(1.0);
        const double fromDown = meanDifference(painted, down);
        const double fromUp = meanDifference(painted, up);
        // The mean difference must stay under 4 of 255 and be less than half the distance from the
        // enlarged 1x art.
        QVERIFY2(fromDown < 4.0 && fromDown * 2 < fromUp,
                 qPrintable(QStringLiteral("%1 from the 2x art, %2 from the 1x").arg(fromDown).arg(fromUp)));
    }
}

// ---- The shell -------------------------------------------------------------------------------

void WindowTest::widgetsFollowControls_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed drives both the game's draws and the choice of clicks, so each row replays the same
    // game.
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2") << 2u;
    QTest::newRow("seed 3") << 3u;
}

// A long game of random clicks on whatever the player could click; after every one the widgets
// show exactly what the game's Controls say.
void WindowTest::widgetsFollowControls()
{
    QFETCH(quint32, seed);
    // Made directly, not through openWindow, so the seeded generator deals without a scripted
    // order.
    auto window = std::make_unique<frmvantor>(seededUniform(seed));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QRandomGenerator chooser(seed);
    for (int step = 0; step < 400; ++step) {
        // Quit may be chosen only on steps 0, 97, 194, 291 and 388, so most games run long.
        QWidget* target = randomClickable(*window, chooser, step % 97 == 0);
        if (target == nullptr) {
            // Nothing to click: let events run briefly and try again; the wait still uses up a
            // step.
            runEventLoop(5);
            continue;
        }
        QTest::mouseClick(target, Qt::LeftButton);
        QStringList wrong = mismatches(*window);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after click %1: ").arg(step) + wrong.join(", ")));
        // On steps 0, 50 and so on up to 350, 260 ms of event loop is longer than the countdown's
        // 250 ms interval, so at least one tick runs.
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
    // Started by the first click, the countdown ticks every 250 ms.
    QCOMPARE(countdownTimer->interval(), 250);
    const QTimer& countdown = *countdownTimer;

    QElapsedTimer clock;
    // Waits up to two seconds for the next countdown tick and returns the milliseconds since clock
    // last started, or -1 if no tick comes.
    const auto msUntilNextTick = [&]() -> qint64 {
        QEventLoop loop;
        qint64 elapsed = -1;
        const auto connection = QObject::connect(&countdown, &QTimer::timeout, &loop, [&] {
            elapsed = clock.elapsed();
            loop.quit();
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        // Disconnected so that a later tick cannot call this lambda after its loop and elapsed are
        // gone.
        QObject::disconnect(connection);
        return elapsed;
    };

    clock.start();
    // The first tick puts the test on the countdown's beat, so the 150 ms below is measured from a
    // tick.
    QVERIFY(msUntilNextTick() >= 0);
    // 150 ms into an interval: left running on its old beat, the countdown would tick 100 ms after
    // the deal. A deal stops and restarts it, so its next tick is a whole interval away.
    runEventLoop(150);
    QVERIFY(play(*window, {"add"}));
    clock.restart();
    const qint64 wait = msUntilNextTick();
    // 200 rather than 250 leaves room for timer jitter, while the old beat would have ticked at
    // about 100.
    QVERIFY2(wait >= 200, qPrintable(QStringLiteral("ticked %1 ms after the deal").arg(wait)));
    // After that deal and the tick that followed, the game's bonus must read 99.
    QCOMPARE(window->game().state().bonus, 99);
}

void WindowTest::drawTicksComeBeforeTheDeal_data()
{
    QTest::addColumn<int>("idleTicks");
    QTest::addColumn<int>("draws");
    // The most draw ticks that one deal runs to catch up.
    const int most = DrawTicks::kMostAtOnce;
    QTest::newRow("no tick yet: the deal draws itself") << 0 << 1;
    QTest::newRow("one tick") << 1 << 1;
    QTest::newRow("a few ticks") << 7 << 7;
    QTest::newRow("as many as are run at once") << most << most;
    QTest::newRow("one more than that") << most + 1 << most;
    // 1,800,000 ticks of 2 ms each make 3600 seconds, and still only the most at once are run.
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
    // Starting runs no draw.
    QCOMPARE(*time.draws, 0);

    // Half an interval past the last due tick, so that no tick is left on the boundary.
    time.wait(idleTicks * 2000us + 1000us);
    QVERIFY(play(*window, {"add"}));
    // Each overdue tick up to the cap draws once; with no tick due, the deal draws once itself.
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
    // 10.5 ms crosses the ticks at 2, 4, 6, 8 and 10 ms, five draws, the last finding card 4.
    time.wait(10500us);
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 5);

    // 1 ms later, still inside the interval of the last tick: no tick, so the deal finds its card
    // already laid and draws again.
    time.wait(1000us);
    // At 11.5 ms the next tick, at 12, is not yet due; card 4 is already laid, so the deal draws a
    // sixth time and finds card 5.
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 6);
    QCOMPARE(window->game().controls().Piccard(1).card, 5);

    // Another 1 ms crosses the next tick, whose fresh card the deal lays without drawing.
    time.wait(1000us);
    // At 12.5 ms the tick at 12 runs as the seventh draw, finding card 6, which the deal lays as
    // it stands.
    QVERIFY(play(*window, {"add"}));
    QCOMPARE(*time.draws, 7);
    QCOMPARE(window->game().controls().Piccard(2).card, 6);
}

void WindowTest::idleWindowRunsNoTimer()
{
    const auto noneActive = [](const frmvantor& window) {
        // findChildren searches recursively, so every timer the window owns is counted.
        const QList<QTimer*> timers = window.findChildren<QTimer*>();
        return std::none_of(timers.begin(), timers.end(), [](const QTimer* timer) { return timer->isActive(); });
    };
    auto window = openWindow();
    QVERIFY(noneActive(*window));
    QVERIFY(play(*window, {"start", "add"}));
    // A game in play with a card dealt keeps at least one timer running.
    QVERIFY(!noneActive(*window));
    QVERIFY(play(*window, {"quit"}));
    // Quitting must stop every timer, leaving the window idle again.
    QVERIFY(noneActive(*window));
}
