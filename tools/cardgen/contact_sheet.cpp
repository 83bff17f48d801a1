/*
 * Lays the whole deck out on one black sheet. Each face goes into a grid of kColumns columns at a
 * pitch of the card's size plus kGap. One extra row below holds the add card, then the smooth icon
 * and the two palette icons side by side. Every position is worked out in 1x pixels and multiplied
 * by `scale`, so the 2x sheet is the 1x layout doubled.
 */
#include "contact_sheet.h"

#include "add_card.h"
#include "card_face.h"
#include "card_geometry.h"
#include "cards.h"
#include "icon_art.h"

#include <QPainter>

namespace vantor::cardgen {

namespace {

// The table's spacing between slots, in 1x pixels.
constexpr int kGap = 12;
// Each step carries one trailing gap, so a width of kGap plus kColumns steps leaves a gap on both
// outer edges.
constexpr int kColumnStep = kCardWidth + kGap;
constexpr int kRowStep = kCardHeight + kGap;

} // namespace

QImage drawContactSheet(int scale)
{
    // One row more than the deck needs, for the add card and the icons.
    const int rows = kRows + 1;
    QImage sheet((kGap + kColumns * kColumnStep) * scale, (kGap + rows * kRowStep) * scale, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);

    const auto place = [scale](int column, int row) {
        return QPoint((kGap + column * kColumnStep) * scale, (kGap + row * kRowStep) * scale);
    };
    for (int card = 0; card < kCards; ++card)
        painter.drawImage(place(card % kColumns, card / kColumns), drawFace(card, scale));

    painter.drawImage(place(0, kRows), drawAddCard(scale));
    const QPoint icons = place(1, kRows);
    painter.drawImage(icons, drawIcon(48 * scale));
    // The palette icons are drawn at their real pixel size and then enlarged, so the sheet shows
    // their hard edges magnified rather than redrawn at the larger size.
    painter.drawImage(icons + QPoint((48 + kGap) * scale, 0), drawPaletteIcon(32).scaled(32 * scale, 32 * scale));
    painter.drawImage(icons + QPoint((80 + 2 * kGap) * scale, 0), drawPaletteIcon(16).scaled(16 * scale, 16 * scale));
    return sheet;
}

} // namespace vantor::cardgen
