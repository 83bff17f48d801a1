#pragma once

// What the window and its own controls are to a screen reader, beyond what Qt gives every widget:
// the window is a window, whose children leave out the silent labels and end with the status
// line; a card picture is a button whose press action is a click, taken only while a click would
// be (shown and enabled); a message the game flashes is a notification. Buttons and labels keep
// Qt's own.

class QWidget;

namespace vantor {

// Teaches Qt's accessibility those interfaces; later calls do nothing. GUI thread only.
void installAccessibleInterfaces();

// To be called just before a hidden control shows: it gets a fresh accessible object, but in a
// browser. A screen reader's client on the desktop keeps the states it read of an object and, as
// the object shows, sets only its "showing" state again, not "visible": a control it read while
// hidden would stay invisible to the reader's review for good.
void renewAccessibleObject(QWidget& control);

} // namespace vantor
