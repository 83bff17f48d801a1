/*
 * Runs the replay over the standard streams and returns its exit status.
 */
#include "replay.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    return vantor::replay::run(std::cin, std::cout, std::cerr);
}
