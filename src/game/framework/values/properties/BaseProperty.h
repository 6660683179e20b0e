#pragma once
#include <cstdint>

#include "engine/core/Multicast.h"

namespace Tessarn::Utils::Properties {

/// A small observable value that tells its listeners on every write, equal or not.
template <class T>
class BaseProperty {
public:
    using Listener = engine::Delegate<void(T)>;

    BaseProperty() = default;
    BaseProperty(const BaseProperty&) = delete;
    BaseProperty& operator=(const BaseProperty&) = delete;

    T Value() const { return _value; }
    void SetValue(T value) {
        _value = value;
        _updated.Invoke(value);
    }
    operator T() const { return _value; }

    void AddOnValueChanged(Listener listener) { _updated.Add(std::move(listener)); }
    void RemoveOnValueChanged(const Listener& listener) { _updated.Remove(listener); }
    /// Adds the listener and calls it alone once with the current value.
    void AddOnValueChangedWithRaise(Listener listener) {
        _updated.Add(listener);
        if (listener.IsAlive()) listener(_value);
    }
    void RemoveOnValueChangedWithRaise(const Listener& listener) { _updated.Remove(listener); }

private:
    engine::Multicast<T> _updated;
    T _value{};
};

}  // namespace Tessarn::Utils::Properties
