#pragma once

class QWidget;

namespace vantor {

// In a browser, draws the window at the size of the place the page gives it, which the page keeps
// of the table's shape and, in a browser window smaller than the table, smaller than it: Qt's unit
// is made as large as one of the table's pixels in that place, so the whole table shrinks as one
// picture, still drawn at the screen's own pixels, and follows the place as the page resizes it.
void fitToPage(QWidget& window);

} // namespace vantor
