#pragma once

// Lambdas joined into one visitor of a std::variant, one lambda an alternative.

namespace vantor {

template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};

// Clang 14 does not yet deduce an aggregate's template arguments on its own.
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace vantor
