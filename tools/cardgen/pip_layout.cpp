/*
 * Holds one constant table of pip positions for each number 2 to 10 and returns it as a span over
 * static storage that outlives any caller. Columns are -1, 0 or 1, and rows are fractions from the
 * top row (0) to the bottom row (1).
 */
#include "pip_layout.h"

#include <array>

namespace vantor::cardgen {

namespace {

constexpr double kThird = 1.0 / 3.0;
constexpr double kSixth = 1.0 / 6.0;

constexpr std::array<Pip, 2> kTwo{{{0, 0}, {0, 1}}};
constexpr std::array<Pip, 3> kThree{{{0, 0}, {0, 0.5}, {0, 1}}};
constexpr std::array<Pip, 4> kFour{{{-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
constexpr std::array<Pip, 5> kFive{{{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}}};
constexpr std::array<Pip, 6> kSix{{{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}}};
constexpr std::array<Pip, 7> kSeven{{{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}}};
constexpr std::array<Pip, 8> kEight{
    {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}}};
// Nine has pairs at rows 0, 1/3, 2/3 and 1, with a single middle pip at 0.5.
constexpr std::array<Pip, 9> kNine{{{-1, 0}, {1, 0}, {-1, kThird}, {1, kThird}, {0, 0.5}, {-1, 2 * kThird},
                                    {1, 2 * kThird}, {-1, 1}, {1, 1}}};
// Ten puts its two middle-column pips a sixth in from the top and the bottom, between the outer
// rows and the thirds.
constexpr std::array<Pip, 10> kTen{{{-1, 0}, {1, 0}, {0, kSixth}, {-1, kThird}, {1, kThird}, {-1, 2 * kThird},
                                    {1, 2 * kThird}, {0, 1 - kSixth}, {-1, 1}, {1, 1}}};

} // namespace

std::span<const Pip> pipLayout(int number)
{
    switch (number) {
    case 2:
        return kTwo;
    case 3:
        return kThree;
    case 4:
        return kFour;
    case 5:
        return kFive;
    case 6:
        return kSix;
    case 7:
        return kSeven;
    case 8:
        return kEight;
    case 9:
        return kNine;
    case 10:
        return kTen;
    // An empty span, for any number without a table.
    default:
        return {};
    }
}

} // namespace vantor::cardgen
