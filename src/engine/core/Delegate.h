#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace engine {

template <class Signature>
class Delegate;

/// A receiver and an operation on it. Two delegates of the same receiver and member function are
/// equal, so a listener is removed by naming it again. A delegate whose receiver has died is dead:
/// lists skip it, and calling it throws DeadReference.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    /// A member function bound to a receiver with a Lifetime.
    template <auto Method, class C>
    static Delegate Of(C* receiver) {
        static_assert(std::is_base_of_v<Lifetime, C>, "the receiver of a delegate needs a Lifetime");
        Delegate d;
        d._token = receiver->LifeToken();
        d._hasOwner = true;
        d._receiver = receiver;
        d._thunk = [](void* r, Args... args) -> R { return (static_cast<C*>(r)->*Method)(std::forward<Args>(args)...); };
        return d;
    }

    /// A free or static function; always alive.
    template <auto Function>
    static Delegate Static() {
        Delegate d;
        d._thunk = [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); };
        return d;
    }

    /// A function object whose life is bounded by `owner`. Equal only to copies of itself.
    template <class Owner, class F>
    static Delegate Bound(const Ref<Owner>& owner, F&& function) {
        Delegate d;
        d._token = owner.Token();
        d._hasOwner = true;
        d._function = std::make_shared<std::function<R(Args...)>>(std::forward<F>(function));
        d._receiver = d._function.get();
        d._thunk = [](void* f, Args... args) -> R {
            return (*static_cast<std::function<R(Args...)>*>(f))(std::forward<Args>(args)...);
        };
        return d;
    }

    /// A function object owned by nobody: it lives as long as the delegate. Equal only to its copies.
    template <class F>
    static Delegate Unowned(F&& function) {
        Delegate d;
        d._function = std::make_shared<std::function<R(Args...)>>(std::forward<F>(function));
        d._receiver = d._function.get();
        d._thunk = [](void* f, Args... args) -> R {
            return (*static_cast<std::function<R(Args...)>*>(f))(std::forward<Args>(args)...);
        };
        return d;
    }

    bool IsEmpty() const { return _thunk == nullptr; }
    bool IsAlive() const { return _thunk != nullptr && (!_hasOwner || !_token.expired()); }
    explicit operator bool() const { return IsAlive(); }

    R operator()(Args... args) const {
        if (!IsAlive()) ThrowDeadReference(typeid(Delegate), _thunk == nullptr);
        return _thunk(_receiver, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _thunk == other._thunk && _receiver == other._receiver;
    }

private:
    std::weak_ptr<void> _token;
    bool _hasOwner = false;
    void* _receiver = nullptr;
    R (*_thunk)(void*, Args...) = nullptr;
    std::shared_ptr<std::function<R(Args...)>> _function;
};

namespace detail {
template <class M>
struct MemberSignature;
template <class C, class R, class... A>
struct MemberSignature<R (C::*)(A...)> {
    using Type = R(A...);
};
template <class C, class R, class... A>
struct MemberSignature<R (C::*)(A...) const> {
    using Type = R(A...);
};
}  // namespace detail

/// `Bind<&Chest::OnTapped>(this)`: the delegate of a member function on a receiver.
template <auto Method, class C>
auto Bind(C* receiver) {
    using Signature = typename detail::MemberSignature<decltype(Method)>::Type;
    return Delegate<Signature>::template Of<Method>(receiver);
}

}  // namespace engine
