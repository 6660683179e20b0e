#pragma once
#include <utility>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/values/ObservableDisposable.h"
#include "game/framework/values/ValueEquality.h"

namespace Tessarn {

/// An observable value: the current value, the one before the last change, and listeners told of
/// every change. A write of an equal value (by the type's own equality) tells nobody; objects and
/// lists are held by pointer, so a change inside one needs ForceEvent. A listener that throws stops
/// the notification and the exception reaches the writer, after the value was stored.
template <class T>
class EventVariable : public engine::Lifetime {
public:
    using Arg = ListenerArg<T>;
    using Listener = engine::Delegate<void(Arg)>;

    explicit EventVariable(T defaultValue = T{}) : _value(defaultValue), _previousValue(std::move(defaultValue)) {}
    EventVariable(T defaultValue, Listener first) : EventVariable(std::move(defaultValue)) {
        _onValueChanged.Add(std::move(first));
    }
    EventVariable(const EventVariable&) = delete;
    EventVariable& operator=(const EventVariable&) = delete;

    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        if (ValueEquality<T>::Equal(value, _value)) return;
        _previousValue = std::move(_value);
        _value = std::move(value);
        // The copy keeps the argument stable if a listener writes the value again.
        T notified = _value;
        _onValueChanged.Invoke(notified);
    }
    EventVariable& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    /// Adds a listener; with `execute` it alone is called at once with the current value.
    void AddListener(Listener action, bool execute = false) {
        _onValueChanged.Add(action);
        if (execute && action.IsAlive()) {
            T current = _value;
            action(current);
        }
    }
    /// As AddListener; the listener's removal is also put into `subs` when it is given.
    void AddListener(Disposables* subs, Listener action, bool execute = false) {
        AddListener(action, execute);
        if (!subs) return;
        auto disposable = std::make_unique<ObservableDisposable>();
        disposable->OnDispose.push_back(engine::Delegate<void()>::Bound(
            engine::Ref<EventVariable>(this), [this, action] { RemoveListener(action); }));
        subs->push_back(std::move(disposable));
    }
    void RemoveListener(const Listener& action) { _onValueChanged.Remove(action); }

    /// Tells every listener the current value, changed or not.
    void ForceEvent() {
        if (_onValueChanged.Count() == 0) return;
        T current = _value;
        _onValueChanged.Invoke(current);
    }

    /// Drops every listener; the value stays.
    void Dispose() { _onValueChanged.Clear(); }

    std::size_t ListenerCount() const { return _onValueChanged.Count(); }

private:
    engine::Multicast<Arg> _onValueChanged;
    T _value;
    T _previousValue;
};

}  // namespace Tessarn
