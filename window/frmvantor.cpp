#include "frmvantor.h"

#include "card_names.h"
#include "fonts.h"
#include "layout.h"
#include "pictures.h"
#include "slot_grid.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vantor {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A missing picture shows as a plain white card rather than leaving a hole in the table.
QPixmap orBlank(QPixmap picture)
{
    if (!picture.isNull())
        return picture;
    QPixmap blank(toPixels(kSlotWidth), toPixels(kSlotHeight));
    blank.fill(Qt::white);
    return blank;
}

void paintBlackBehind(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kTableColour);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The draw timer only moves the generator, so that the card a deal lays depends on when it is laid.
// Its ticks are run here, in order, just before the next event, rather than woken 500 times a
// second for nothing: a deal still lays the card that the last tick before it found, and two
// events inside one interval get no tick between them, as with a woken timer (the deal that finds
// its card already laid draws again). The one thing a tick shows, hiding the add card once the
// deck is dealt, the 52nd deal does itself.
template <typename Handler> void frmvantor::hand(Handler handler)
{
    for (int due = m_drawTicks.takeDue(); due > 0; --due)
        m_game.Timer1_Timer();
    std::invoke(handler, m_game);
    sync();
}

frmvantor::frmvantor(Uniform uniform, MonotonicClock clock, QWidget* parent)
    : QWidget(parent)
    , m_game(std::move(uniform))
    , m_drawTicks(std::move(clock), std::chrono::milliseconds(intervalMs(Timer::Timer1)))
{
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setWindowIcon(pictures::icon());
    const QSize client = toPixels(kClientArea).size();
    setMinimumSize(client);
    resize(client);
    QPalette table = palette();
    table.setColor(QPalette::Window, kTableColour);
    setPalette(table);
    setAutoFillBackground(true);

    loadPictures();
    m_controls.assign(layoutTable().size(), nullptr);
    createTimers();
    // Makes the controls the game shows at the start, in the table's order.
    apply(true);
    centreOnScreen();
}

void frmvantor::loadPictures()
{
    // The 2x art wherever a logical pixel is more than a device pixel, so no card is ever enlarged.
    const qreal ratio = qGuiApp->devicePixelRatio();
    for (int card = 0; card < kCards; ++card)
        m_faces.at(at(card)) = orBlank(pictures::face(card, ratio));
    m_addCardPicture = orBlank(pictures::addCard(ratio));
}

QWidget* frmvantor::control(const ControlLayout& row)
{
    const std::vector<ControlLayout>& table = layoutTable();
    const std::less<const ControlLayout*> before;
    if (before(&row, table.data()) || !before(&row, table.data() + table.size()))
        throw std::invalid_argument("not a row of the layout table");
    const std::size_t index = at(&row - table.data());
    if (m_controls.at(index) == nullptr) {
        make(index);
        applyRow(index, m_applied, m_applied, true);
    }
    return m_controls.at(index);
}

QWidget* frmvantor::make(std::size_t index)
{
    const ControlLayout& row = layoutTable().at(index);
    QWidget* control = nullptr;
    switch (row.kind) {
    case ControlKind::Label: control = makeLabel(row); break;
    case ControlKind::Picture: control = makePicture(row); break;
    case ControlKind::Button: control = makeButton(row); break;
    }
    control->setObjectName(row.name);
    control->setGeometry(toPixels(row.place));
    const auto above = std::find_if(m_controls.begin() + std::ptrdiff_t(index) + 1, m_controls.end(),
                                    [](const QWidget* made) { return made != nullptr; });
    if (above != m_controls.end())
        control->stackUnder(*above);
    m_controls.at(index) = control;
    return control;
}

QLabel* frmvantor::makeLabel(const ControlLayout& row)
{
    auto* label = new QLabel(this);
    if (row.label)
        m_labels.at(at(*row.label)) = label;
    else if (row.family != Family::None)
        slotLabels(row.family).at(at(row.slot)) = label;
    paintBlackBehind(label, row.colour);
    if (row.font == FontRole::Fitted) {
        const int width = toPixels(row.place).width();
        auto fit = std::find_if(m_fits.begin(), m_fits.end(),
                                [&](const Fit& f) { return f.width == width && f.caption == row.caption; });
        if (fit == m_fits.end())
            fit = m_fits.insert(m_fits.end(), Fit{row.caption, width, fitted(label->font(), row.caption, width)});
        label->setFont(fit->font);
    } else if (isHeavy(row.font)) {
        label->setFont(fontFor(row.font));
    }
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setText(row.caption);
    return label;
}

CardPicture* frmvantor::makePicture(const ControlLayout& row)
{
    auto* picture = new CardPicture(this);
    if (row.family == Family::Piccard) {
        m_slots.at(at(row.slot)) = picture;
        connect(picture, &CardPicture::clicked, this, [this, slot = row.slot] {
            hand([slot](Game& game) { game.Piccard_Click(slot); });
        });
    } else {
        m_addCard = picture;
        picture->setPixmap(m_addCardPicture);
        picture->setAccessibleName(QStringLiteral("Add card"));
        connect(picture, &CardPicture::clicked, this, [this] { hand(&Game::Picadd_Click); });
    }
    return picture;
}

QPushButton* frmvantor::makeButton(const ControlLayout& row)
{
    auto* button = new QPushButton(row.caption, this);
    button->setFocusPolicy(Qt::NoFocus);
    // A flat button paints no bevel, only its face, which the filled background gives.
    button->setFlat(true);
    button->setAutoFillBackground(true);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, row.colour);
    button->setPalette(face);
    const Button which = *row.button;
    m_buttons.at(at(which)) = button;
    connect(button, &QPushButton::clicked, this, [this, which] { hand([which](Game& game) { game.press(which); }); });
    return button;
}

std::array<QLabel*, kCards>& frmvantor::slotLabels(Family family)
{
    switch (family) {
    case Family::Lblinfo2: return m_movingThis;
    case Family::Lblinfo3: return m_toHere;
    case Family::Lbldeck: return m_pileSizes;
    case Family::Piccard:
    case Family::None: break;
    }
    throw std::invalid_argument("not a family of slot labels");
}

LabelState frmvantor::slotLabelState(const Controls& controls, Family family, int slot)
{
    // The markers' captions never change; they come along so that every label is applied alike.
    switch (family) {
    case Family::Lblinfo2: return {controls.Lblinfo2(slot), std::string(kMovingThisCaption)};
    case Family::Lblinfo3: return {controls.Lblinfo3(slot), std::string(kToHereCaption)};
    case Family::Lbldeck: return controls.Lbldeck(slot);
    case Family::Piccard:
    case Family::None: break;
    }
    throw std::invalid_argument("not a family of slot labels");
}

bool frmvantor::isShownIn(const Controls& controls, const ControlLayout& row)
{
    if (row.label)
        return controls.label(*row.label).visible;
    if (row.button)
        return controls.isShown(*row.button);
    switch (row.family) {
    case Family::Piccard: return controls.Piccard(row.slot).visible;
    case Family::Lblinfo2:
    case Family::Lblinfo3:
    case Family::Lbldeck: return slotLabelState(controls, row.family, row.slot).visible;
    case Family::None: break;
    }
    // The add card moves and hides; the title and the credits are always there.
    return row.kind != ControlKind::Picture || controls.Picadd().visible;
}

void frmvantor::createTimers()
{
    for (std::size_t i = 0; i < kWokenTimers.size(); ++i) {
        const Timer which = kWokenTimers.at(i);
        QTimer& timer = m_timers.at(i);
        timer.setParent(this);
        timer.setObjectName(QLatin1String(nameOf(which).data(), static_cast<qsizetype>(nameOf(which).size())));
        timer.setInterval(intervalMs(which));
        connect(&timer, &QTimer::timeout, this, [this, which] { hand([which](Game& game) { game.tick(which); }); });
    }
}

void frmvantor::showEvent(QShowEvent* /*event*/)
{
    // Queued, it runs once the window has been asked to map and, as events usually come, before
    // the window's first paint; where the paint comes first, the paint settles the face itself.
    QMetaObject::invokeMethod(this, &frmvantor::settleFonts, Qt::QueuedConnection);
}

void frmvantor::paintEvent(QPaintEvent* /*event*/) { settleFonts(); }

void frmvantor::settleFonts()
{
    if (m_heavyFaceSettled)
        return;
    m_heavyFaceSettled = true;
    settleHeavyFamily();
    const std::vector<ControlLayout>& table = layoutTable();
    for (std::size_t row = 0; row < table.size(); ++row)
        if (m_controls.at(row) != nullptr && isHeavy(table.at(row).font))
            m_controls.at(row)->setFont(fontFor(table.at(row).font));
}

void frmvantor::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void frmvantor::sync()
{
    if (m_game.controls().revision() != m_appliedRevision)
        apply(false);
}

void frmvantor::apply(bool everything)
{
    const Controls& now = m_game.controls();
    const Controls& was = m_applied;
    for (std::size_t row = 0; row < m_controls.size(); ++row)
        applyRow(row, was, now, everything);

    // A timer that a handler stopped and started again counts one more start: it begins a whole
    // interval anew from here, as a freshly enabled timer does.
    const auto restarted = [&](Timer which) {
        return everything || now.timer(which).starts != was.timer(which).starts;
    };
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

    m_applied = now;
    m_appliedRevision = now.revision();
}

void frmvantor::applyRow(std::size_t index, const Controls& was, const Controls& now, bool everything)
{
    const ControlLayout& row = layoutTable().at(index);
    QWidget* control = m_controls.at(index);
    if (control == nullptr) {
        if (!isShownIn(now, row))
            return;
        control = make(index);
        everything = true;
    }
    if (row.label) {
        applyLabel(m_labels.at(at(*row.label)), was.label(*row.label), now.label(*row.label), everything);
    } else if (row.button) {
        if (everything || was.isShown(*row.button) != now.isShown(*row.button))
            control->setVisible(now.isShown(*row.button));
    } else if (row.family == Family::Piccard) {
        applySlot(row.slot, was, now, everything);
    } else if (row.family != Family::None) {
        applyLabel(slotLabels(row.family).at(at(row.slot)), slotLabelState(was, row.family, row.slot),
                   slotLabelState(now, row.family, row.slot), everything);
    } else if (row.kind == ControlKind::Picture) {
        applyAddCard(was.Picadd(), now.Picadd(), everything);
    } else if (everything) {
        control->setVisible(true);
    }
}

void frmvantor::applySlot(int slot, const Controls& was, const Controls& now, bool everything)
{
    const SlotState& shown = now.Piccard(slot);
    const SlotState& before = was.Piccard(slot);
    CardPicture* picture = m_slots.at(at(slot));
    if (everything || before.card != shown.card)
        picture->setPixmap(m_faces.at(at(shown.card)));
    if (everything || before.enabled != shown.enabled)
        picture->setEnabled(shown.enabled);
    if (everything || before.visible != shown.visible)
        picture->setVisible(shown.visible);
    if (everything || before.card != shown.card || was.Lbldeck(slot) != now.Lbldeck(slot))
        nameSlot(slot);
}

void frmvantor::applyAddCard(const AddCardState& was, const AddCardState& now, bool everything)
{
    if (everything || was.left != now.left || was.top != now.top)
        m_addCard->move(toPixels(now.left), toPixels(now.top));
    if (everything || was.visible != now.visible)
        m_addCard->setVisible(now.visible);
}

void frmvantor::applyLabel(QLabel* label, const LabelState& before, const LabelState& after, bool everything)
{
    if (everything || before.caption != after.caption)
        label->setText(toQString(after.caption));
    if (everything || before.visible != after.visible)
        label->setVisible(after.visible);
}

void frmvantor::nameSlot(int slot)
{
    const Controls& controls = m_game.controls();
    const LabelState& size = controls.Lbldeck(slot);
    const int cards = size.visible ? QString::fromStdString(size.caption).trimmed().toInt() : 0;
    m_slots.at(at(slot))->setAccessibleName(pileName(controls.Piccard(slot).card, cards));
}

} // namespace vantor
