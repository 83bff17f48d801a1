#pragma once

#include <iosfwd>

// The headless replay: events in, one JSON line out after the window is created and after
// every event line. Returns the process exit status: 0, or 2 at the first malformed line.

namespace vantor::replay {

inline constexpr int kMalformedInput = 2;

int run(std::istream& events, std::ostream& out, std::ostream& errors);

} // namespace vantor::replay
