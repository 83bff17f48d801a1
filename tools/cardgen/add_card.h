#pragma once

#include <QImage>

// The add card: a black card with a thin white rounded outline and "ADD", "CARD", "HERE" in white
// block capitals on three centred lines in its upper half.

namespace vantor::cardgen {

QImage drawAddCard(int scale);

} // namespace vantor::cardgen
