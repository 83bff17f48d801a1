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

// To be called just before a hidden control shows: it gets a fresh accessible object. A screen
// reader's client keeps the states it read of an object and, as the object shows, sets only its
// "showing" state again, not "visible": a control it read while hidden would stay invisible to the
// reader's review for good. (In a browser Qt's accessibility never counts as active, and a control
// keeps its object: a new one would leave its element behind.)
void renewAccessibleObject(QWidget& control);

// To be called just after a shown control moved: where a screen reader's element for it stands
// follows it.
void placeAccessibleObject(QWidget& control);

} // namespace vantor
