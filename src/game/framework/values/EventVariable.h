#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "game/framework/values/ObservableDisposable.h"
#include "game/framework/values/ValueEquality.h"

namespace Tessarn {

/// What an observable value offers its readers and listeners.
template <class T>
class IEventVariable {
public:
    using Arg = ListenerArg<T>;
    using Listener = engine::Delegate<void(Arg)>;

    virtual ~IEventVariable() = default;
    virtual const T& Value() const = 0;
    virtual const T& PreviousValue() const = 0;
    virtual void AddListener(Listener action, bool execute) = 0;
    virtual void AddListener(Disposables* subs, Listener action, bool execute) = 0;
    virtual void RemoveListener(const Listener& action) = 0;
};

/// An observable value: the current value, the one before the last change, and listeners told of
/// every change. A write of an equal value (by the type's own equality) tells nobody; objects and
/// lists are held by pointer, so a change inside one needs ForceEvent.
///
/// A notification calls the listeners that were in the list when it began: listeners added or
/// removed meanwhile take effect from the next one (adding or removing replaces the list as a
/// whole), but a listener whose owner has died is skipped. A listener that throws stops the
/// notification and the exception reaches the writer, after the value was stored.
template <class T>
class EventVariable : public IEventVariable<T>, public IDisposable, public engine::Lifetime {
public:
    using typename IEventVariable<T>::Arg;
    using typename IEventVariable<T>::Listener;

    explicit EventVariable(T defaultValue = T{}) : _value(defaultValue), _previousValue(std::move(defaultValue)) {}
    /// A first listener is added without being called.
    EventVariable(T defaultValue, Listener first) : EventVariable(std::move(defaultValue)) {
        AddListener(std::move(first), false);
    }
    EventVariable(const EventVariable&) = delete;
    EventVariable& operator=(const EventVariable&) = delete;

    const T& Value() const override { return _value; }
    const T& PreviousValue() const override { return _previousValue; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        if (ValueEquality<T>::Equal(value, _value)) return;
        _previousValue = std::move(_value);
        auto listeners = _onValueChanged;
        _value = std::move(value);
        if (!listeners) return;
        // The copy keeps the argument stable if a listener writes the value again.
        T notified = _value;
        Notify(*listeners, notified);
    }
    EventVariable& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    /// Adds a listener; with `execute` it alone is called at once with the current value.
    void AddListener(Listener action, bool execute = false) override {
        if (action.IsEmpty()) return;
        auto next = _onValueChanged ? std::make_shared<List>(*_onValueChanged) : std::make_shared<List>();
        next->push_back(action);
        _onValueChanged = std::move(next);
        if (execute && action.IsAlive()) {
            T current = _value;
            action(current);
        }
    }
    /// As AddListener; the listener's removal is also put into `subs` when it is given.
    void AddListener(Disposables* subs, Listener action, bool execute = false) override {
        AddListener(action, execute);
        if (!subs) return;
        auto disposable = std::make_unique<ObservableDisposable>();
        disposable->OnDispose.push_back(engine::Delegate<void()>::Bound(
            engine::Ref<EventVariable>(this), [this, action] { RemoveListener(action); }));
        subs->push_back(std::move(disposable));
    }
    /// Removes the most recent addition of `action`; an absent one changes nothing.
    void RemoveListener(const Listener& action) override {
        if (!_onValueChanged) return;
        for (std::size_t i = _onValueChanged->size(); i-- > 0;) {
            if (!((*_onValueChanged)[i] == action)) continue;
            auto next = std::make_shared<List>(*_onValueChanged);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _onValueChanged = next->empty() ? nullptr : std::move(next);
            return;
        }
    }

    /// Tells every listener the current value, changed or not; PreviousValue stays.
    void ForceEvent() {
        auto listeners = _onValueChanged;
        if (!listeners) return;
        T current = _value;
        Notify(*listeners, current);
    }

    /// Drops every listener; the value stays.
    void Dispose() override { _onValueChanged.reset(); }

    std::size_t ListenerCount() const { return _onValueChanged ? _onValueChanged->size() : 0; }

private:
    using List = std::vector<Listener>;

    static void Notify(const List& listeners, const T& value) {
        for (const Listener& listener : listeners)
            if (listener.IsAlive()) listener(value);
    }

    // Shared so that a notification keeps the list it began with; empty means no listener.
    std::shared_ptr<const List> _onValueChanged;
    T _value;
    T _previousValue;
};

}  // namespace Tessarn
