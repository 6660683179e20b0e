#pragma once
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/events/SubscriptionToken.h"

namespace Tessarn {

/// The base of every decision module: it drives one character of class `T` and drops the
/// service-bus subscriptions it made when it is destroyed.
template <class T>
class CharacterAIModule : public engine::Lifetime {
public:
    explicit CharacterAIModule(T& character) : _character(&character) {}
    ~CharacterAIModule() override = default;
    CharacterAIModule(const CharacterAIModule&) = delete;
    CharacterAIModule& operator=(const CharacterAIModule&) = delete;

    T& Character() const { return *_character; }

    virtual void Start() {}
    virtual void Update(float deltaTime, float totalTime) { (void)deltaTime, (void)totalTime; }
    /// Ends every subscription in the order it was made; a second call finds none.
    virtual void Destroy() {
        ServiceEventBus bus;
        for (const SubscriptionToken& token : _unsubsOnDestroy) bus.Unsubscribe(token);
        _unsubsOnDestroy.clear();
    }

    /// Subscribes on the service bus until `Destroy`; a missing handler subscribes nothing.
    template <class TEvent>
    std::optional<SubscriptionToken> Subscribe(engine::Delegate<void(const TEvent&)> handler) {
        if (handler.IsEmpty()) return std::nullopt;
        ServiceEventBus bus;
        SubscriptionToken token = bus.Subscribe<TEvent>(std::move(handler));
        _unsubsOnDestroy.push_back(token);
        return token;
    }

private:
    T* _character;
    std::vector<SubscriptionToken> _unsubsOnDestroy;
};

}  // namespace Tessarn
