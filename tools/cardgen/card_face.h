#pragma once

#include <QImage>

// A card face as the table shows it: a white card with rounded corners on the black of the
// table, the value over a small suit sign in the top-left corner and again, upside down, in the
// bottom-right, and in the middle one large sign (ace), the pips (2 to 10) or a court figure.

namespace vantor::cardgen {

// Card index 0..51 drawn at 60 x 92 px times `scale`. Drawn, not resized, at every scale.
QImage drawFace(int card, int scale);

} // namespace vantor::cardgen
