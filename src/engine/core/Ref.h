#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Lifetime.h"

namespace engine {

/// Thrown on use of an empty or dead Ref or Shared. The frame loop, buses and routines catch it.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type, bool empty);

template <class T>
class Shared;

/// A weak reference: false from the moment its target is destroyed, never confused by a reused
/// address. Targets are objects with a Lifetime (scene objects, components, services) or Shared values.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Lifetime, U>>>
    Ref(U* target) : _token(target ? target->LifeToken() : std::weak_ptr<void>()), _ptr(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Lifetime, U>>>
    Ref(U& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _token(other.Token()), _ptr(other.Unchecked()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Shared<U>& shared);

    bool IsAlive() const { return _ptr != nullptr && !_token.expired(); }
    explicit operator bool() const { return IsAlive(); }

    T* Get() const {
        if (!IsAlive()) ThrowDeadReference(typeid(T), _ptr == nullptr);
        return _ptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// The target or nullptr, for code that tests absence as normal.
    T* TryGet() const { return IsAlive() ? _ptr : nullptr; }

    void Reset() { *this = Ref(); }

    /// Identity: two refs are equal when they were made from the same live or dead target.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(_ptr) == static_cast<const void*>(other.Unchecked()) &&
               !_token.owner_before(other.Token()) && !other.Token().owner_before(_token);
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    template <class U>
    Ref<U> Cast() const {
        U* cast = dynamic_cast<U*>(TryGet());
        Ref<U> result;
        if (cast) result = Ref<U>(_token, cast);
        return result;
    }

    // Plumbing for conversions; not for game code.
    const std::weak_ptr<void>& Token() const { return _token; }
    T* Unchecked() const { return _ptr; }
    Ref(std::weak_ptr<void> token, T* ptr) : _token(std::move(token)), _ptr(ptr) {}

private:
    std::weak_ptr<void> _token;
    T* _ptr = nullptr;
};

/// Shared ownership of a model, saved record or argument. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> ptr) : _ptr(std::move(ptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Shared(const Shared<U>& other) : _ptr(other.Std()) {}

    template <class... Args>
    static Shared Make(Args&&... args) {
        return Shared(std::make_shared<T>(std::forward<Args>(args)...));
    }

    explicit operator bool() const { return _ptr != nullptr; }
    T* Get() const {
        if (!_ptr) ThrowDeadReference(typeid(T), true);
        return _ptr.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T* TryGet() const { return _ptr.get(); }
    void Reset() { _ptr.reset(); }

    template <class U>
    bool operator==(const Shared<U>& other) const { return _ptr == other.Std(); }
    bool operator==(std::nullptr_t) const { return _ptr == nullptr; }

    template <class U>
    Shared<U> Cast() const { return Shared<U>(std::dynamic_pointer_cast<U>(_ptr)); }

    const std::shared_ptr<T>& Std() const { return _ptr; }

private:
    std::shared_ptr<T> _ptr;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>::Make(std::forward<Args>(args)...);
}

template <class T>
template <class U, class>
Ref<T>::Ref(const Shared<U>& shared) : _token(std::weak_ptr<void>(shared.Std())), _ptr(shared.TryGet()) {}

}  // namespace engine
