/*
 * Formats a long as counter text by way of std::to_string, adding a leading blank for zero and
 * positive values.
 */
#include "number_format.h"

namespace vantor {

std::string blankSigned(long value)
{
    // Only negative values skip the blank, so -5 gives "-5" and 0 gives " 0".
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

std::string plain(long value)
{
    return std::to_string(value);
}

} // namespace vantor
