#pragma once

#include <string>

// The two forms in which counters show whole numbers.

namespace vantor {

// One blank before zero or a positive number, a minus before a negative one: " 0", " 100", "-5".
std::string blankSigned(long value);

// The digits alone (a minus before a negative number): "0", "51".
std::string plain(long value);

} // namespace vantor
