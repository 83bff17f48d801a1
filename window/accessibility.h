#pragma once

// What the window and its own controls are to a screen reader, beyond what Qt gives every widget:
// the window is a window, whose children leave out the silent labels and end with the status
// line; a card picture is a button whose press action is a click, taken only while a click would
// be (shown and enabled); a message the game flashes is a notification. Buttons and labels keep
// Qt's own.

namespace vantor {

// Teaches Qt's accessibility those interfaces; later calls do nothing. GUI thread only.
void installAccessibleInterfaces();

} // namespace vantor
