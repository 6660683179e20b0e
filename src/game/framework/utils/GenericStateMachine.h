#pragma once
#include "engine/core/Multicast.h"

namespace Tessarn {

/// The state of a character or vehicle and its transitions. Both states start at the state whose
/// value is 0.
template <class T>
class GenericStateMachine {
public:
    engine::Multicast<T, T> OnTransition;

    T State() const { return _state; }
    T PrevState() const { return _prevState; }

    /// Sets the state without telling anyone.
    void Initialize(T state) { _state = state; }
    /// Also tells of a switch to the current state.
    void Switch(T nextState) {
        _prevState = _state;
        _state = nextState;
        OnTransition.Invoke(_prevState, nextState);
    }

private:
    T _state{};
    T _prevState{};
};

}  // namespace Tessarn
