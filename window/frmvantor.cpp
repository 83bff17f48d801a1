#include "frmvantor.h"

#include "accessibility.h"
#include "announcement.h"
#include "card_picture.h"
#include "fonts.h"
#include "pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

namespace vantor {

namespace {

void paintBlackBehind(QWidget& widget, const QColor& text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, kTableColour);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* makeLabel(const ControlLayout& row, QWidget* parent)
{
    auto* label = new QLabel(parent);
    paintBlackBehind(*label, row.colour);
    if (row.font == FontRole::Fitted)
        label->setFont(fittedFont(toQString(row.caption), toPixels(row.place).width()));
    else if (isHeavy(row.font))
        label->setFont(fontFor(row.font));
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(const ControlLayout& row, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    // A flat button paints no bevel, only its face, which the filled background gives.
    button->setFlat(true);
    button->setAutoFillBackground(true);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, row.colour);
    button->setPalette(face);
    return button;
}

} // namespace

// The draw timer only moves the generator, so that the card a deal lays depends on when it is laid.
// Its ticks are run here, in order, just before the next event, rather than woken 500 times a
// second for nothing: a deal still lays the card that the last tick before it found, and two
// events inside one interval get no tick between them, as with a woken timer (the deal that finds
// its card already laid draws again). The one thing a tick shows, hiding the add card once the
// deck is dealt, the 52nd deal does itself.
template <typename Handler> void frmvantor::hand(Handler handler, std::optional<int> clickedSlot)
{
    for (int due = m_drawTicks.takeDue(); due > 0; --due)
        m_game.Timer1_Timer();
    const GameState before = m_game.state();
    std::invoke(handler, m_game);
    // The controls last applied are the controls as they stood before the event.
    const std::string news = announcement({before, m_applied}, m_game, clickedSlot);
    sync();
    if (!news.empty()) {
        m_statusLine.say(toQString(news));
        m_liveRegion.add(toQString(news));
    }
    m_liveRegion.tell();
}

frmvantor::frmvantor(Uniform uniform, MonotonicClock clock, QWidget* parent)
    : QWidget(parent)
    , m_game(std::move(uniform))
    , m_drawTicks(std::move(clock), std::chrono::milliseconds(intervalMs(Timer::Timer1)))
    , m_statusLine(*this)
{
    installAccessibleInterfaces();
    setWindowTitle(toQString(kWindowTitle));
    setWindowIcon(pictures::icon());
    const QSize client = toPixels(kClientArea).size();
    setMinimumSize(client);
    resize(client);
    QPalette table = palette();
    table.setColor(QPalette::Window, kTableColour);
    setPalette(table);
    setAutoFillBackground(true);

    createTimers();
    // Makes the controls the game shows at the start, in the table's order.
    apply();
    settleHeavyFamilyWhenShown(*this);
    centreOnScreen();
}

void frmvantor::createTimers()
{
    for (std::size_t i = 0; i < kWokenTimers.size(); ++i) {
        const Timer which = kWokenTimers.at(i);
        QTimer& timer = m_timers.at(i);
        timer.setParent(this);
        timer.setObjectName(toQString(nameOf(which)));
        timer.setInterval(intervalMs(which));
        connect(&timer, &QTimer::timeout, this, [this, which] { hand([which](Game& game) { game.tick(which); }); });
    }
}

void frmvantor::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

QWidget& frmvantor::control(std::size_t row)
{
    if (m_controls.at(row) == nullptr) {
        make(row);
        setView(row, nullptr, viewOf(layoutTable()[row], m_applied));
    }
    return *m_controls.at(row);
}

QWidget& frmvantor::make(std::size_t index)
{
    const ControlLayout& row = layoutTable()[index];
    QWidget* control = nullptr;
    switch (kindOf(row.binding)) {
    case ControlKind::Label: control = makeLabel(row, this); break;
    case ControlKind::Button: control = makeButton(row, this); break;
    case ControlKind::Picture: control = new CardPicture(m_art, this); break;
    }
    control->setObjectName(controlName(row));
    control->setGeometry(toPixels(row.place));
    connectClick(*control, row.binding);
    // A control made late goes beneath the next control made, so that the stack is the table's
    // order whatever the order of making.
    const auto above = std::find_if(m_controls.begin() + std::ptrdiff_t(index) + 1, m_controls.end(),
                                    [](const QWidget* made) { return made != nullptr; });
    if (above != m_controls.end())
        control->stackUnder(*above);
    m_controls.at(index) = control;
    return *control;
}

void frmvantor::connectClick(QWidget& control, const Binding& binding)
{
    if (const Button* button = std::get_if<Button>(&binding)) {
        // A screen reader can press a button it knows of while the button is hidden; the player
        // could not.
        connect(static_cast<QPushButton*>(&control), &QPushButton::clicked, this, [this, &control, which = *button] {
            if (control.isVisible())
                hand([which](Game& game) { game.press(which); });
        });
    } else if (const SlotControl* slot = std::get_if<SlotControl>(&binding); slot && slot->family == Family::Piccard) {
        connect(static_cast<CardPicture*>(&control), &CardPicture::clicked, this,
                [this, index = slot->slot] { hand([index](Game& game) { game.Piccard_Click(index); }, index); });
    } else if (std::holds_alternative<AddCard>(binding)) {
        connect(static_cast<CardPicture*>(&control), &CardPicture::clicked, this, [this] { hand(&Game::Picadd_Click); });
    }
}

void frmvantor::sync()
{
    if (m_game.controls().revision() != m_appliedRevision)
        apply();
}

void frmvantor::apply()
{
    const Controls& now = m_game.controls();
    const auto table = layoutTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const ControlView after = viewOf(table[row], now);
        if (m_controls.at(row) != nullptr) {
            const ControlView before = viewOf(table[row], m_applied);
            if (before != after)
                setView(row, &before, after);
        } else if (after.shown) {
            make(row);
            setView(row, nullptr, after);
        }
    }
    syncTimers(m_applied, now);
    m_applied = now;
    m_appliedRevision = now.revision();
}

// Sets what differs between the two views; everything, for a control just made (no view before).
void frmvantor::setView(std::size_t row, const ControlView* before, const ControlView& after)
{
    QWidget& control = *m_controls.at(row);
    const ControlLayout& layout = layoutTable()[row];
    const auto changed = [before, &after](auto field) { return before == nullptr || before->*field != after.*field; };
    // First, so that every change told below is told of the new object.
    if (before != nullptr && after.shown && !before->shown)
        renewAccessibleObject(control);
    switch (kindOf(layout.binding)) {
    case ControlKind::Label:
        if (changed(&ControlView::caption))
            static_cast<QLabel&>(control).setText(toQString(after.caption));
        break;
    case ControlKind::Button:
        if (changed(&ControlView::caption))
            static_cast<QPushButton&>(control).setText(toQString(after.caption));
        break;
    case ControlKind::Picture:
        if (changed(&ControlView::picture))
            static_cast<CardPicture&>(control).setPicture(after.picture);
        break;
    }
    if (const Spoken spoken = spokenOf(layout, after); before == nullptr || spoken != spokenOf(layout, *before)) {
        control.setAccessibleName(spoken.name);
        control.setAccessibleDescription(spoken.description);
    }
    if (changed(&ControlView::left) || changed(&ControlView::top)) {
        control.move(toPixels(after.left), toPixels(after.top));
        placeAccessibleObject(control);
    }
    if (changed(&ControlView::enabled))
        control.setEnabled(after.enabled);
    if (changed(&ControlView::shown))
        control.setVisible(after.shown);
    if (layout.announced && after.shown && (before == nullptr || !before->shown))
        m_liveRegion.add(toQString(after.caption));
}

// A timer that a handler stopped and started again counts one more start: it begins a whole
// interval anew from here, as a freshly enabled timer does.
void frmvantor::syncTimers(const Controls& was, const Controls& now)
{
    const auto restarted = [&](Timer which) { return now.timer(which).starts != was.timer(which).starts; };
    if (restarted(Timer::Timer1))
        m_drawTicks.restart();
    for (std::size_t i = 0; i < kWokenTimers.size(); ++i) {
        const Timer which = kWokenTimers.at(i);
        QTimer& timer = m_timers.at(i);
        if (!now.timer(which).running)
            timer.stop();
        else if (!timer.isActive() || restarted(which))
            timer.start();
    }
}

} // namespace vantor
