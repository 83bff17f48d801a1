#pragma once

#include <thread>

// The first text a program draws waits while the system's font configuration is read, some
// milliseconds of parsing files. Begun on a thread of its own as the program starts, that reading
// overlaps the connection to the display; Qt later finds the configuration ready. Where fonts are
// not configured through fontconfig, the thread does nothing.

namespace vantor {

// Join the thread before the event loop runs, where the window first draws text.
std::jthread warmUpFonts();

} // namespace vantor
