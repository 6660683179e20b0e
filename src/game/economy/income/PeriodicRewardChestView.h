#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/input/IClickableView.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace Tessarn {

struct EventPeriodicSoftCurrencyRewardTaken;
template <class T>
class EventVariable;

/// The reward chest standing in a location: shows whether the chest is ready, asks for the
/// collection when tapped and plays the collection with a floating income label.
class PeriodicRewardChestView : public engine::Component, public IClickableView {
    ENGINE_CLASS(PeriodicRewardChestView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PeriodicRewardChestView>& c);

    std::vector<engine::Ref<engine::GameObject>> ActiveStateObjects;
    std::vector<engine::Ref<engine::GameObject>> InactiveStateObjects;
    std::vector<engine::Ref<engine::ParticleEmitter>> ActiveStatePS;
    std::vector<engine::Ref<engine::ParticleEmitter>> InactiveStatePS;
    engine::Ref<engine::ParticleEmitter> FX_Collect;
    /// Where the income label appears.
    engine::Ref<engine::GameObject> RewardAnimationPos;
    float IncomeAmountAnimDelay = 0.2f;
    /// Optional: its boolean parameter "State" follows the chest's state.
    engine::Ref<engine::Animator> Animator;

    /// Raised when the chest becomes available, and after a collection.
    engine::Multicast<> UOnRewardAvailable;
    engine::Multicast<> UOnClaim;

    void ProcessClick() override { TryCollect(); }
    /// Asks for the collection while the chest shows as available.
    void TryCollect();
    bool IsActive() const { return _active; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocationId(const std::optional<std::string>& locationId);
    void OnRewardFlag(bool active);
    void OnRewardTaken(const EventPeriodicSoftCurrencyRewardTaken& taken);
    void SwitchState(bool active);
    void StopListeningToFlag();

    std::optional<std::string> _locationId;
    EventVariable<bool>* _flag = nullptr;
    SubscriptionToken _takenToken;
    bool _active = false;
};

}  // namespace Tessarn
