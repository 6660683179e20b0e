#pragma once
#include <type_traits>

namespace Tessarn {

/// Base of every event record. A record is delivered under the class named at the publish call,
/// so the base itself is never published (the bus refuses it at compile time).
struct EventBase {};

template <class T>
concept EventRecord = std::is_base_of_v<EventBase, T> && !std::is_same_v<std::remove_cv_t<T>, EventBase>;

}  // namespace Tessarn
