#pragma once

// Lambdas joined into one visitor of a std::variant, one lambda an alternative.

namespace vantor {

template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};

} // namespace vantor
