#pragma once
#include <memory>

namespace engine {

/// The life of an object as others see it: a token that weak holders watch. Ending it makes every
/// Ref and Delegate to the object false at once, even while its memory is still held.
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : _token(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    bool IsAlive() const { return _token != nullptr; }
    std::weak_ptr<void> LifeToken() const { return _token; }

protected:
    /// Called by owners when the object is destroyed; idempotent.
    void EndLifetime() { _token.reset(); }

private:
    std::shared_ptr<char> _token;
};

}  // namespace engine
