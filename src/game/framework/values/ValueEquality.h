#pragma once
#include <cmath>
#include <optional>
#include <type_traits>

namespace Tessarn {

/// The equality an observable value uses to decide whether a write is a change: the value type's
/// own. Floats treat two not-a-numbers as equal (and +0 as -0); objects and lists are held by
/// pointer, so for them equality is identity.
template <class T>
struct ValueEquality {
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <class T>
    requires std::is_floating_point_v<T>
struct ValueEquality<T> {
    static bool Equal(T a, T b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <class T>
struct ValueEquality<std::optional<T>> {
    static bool Equal(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || ValueEquality<T>::Equal(*a, *b);
    }
};

/// How listeners receive a value: small values by copy, everything else by reference.
template <class T>
using ListenerArg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace Tessarn
