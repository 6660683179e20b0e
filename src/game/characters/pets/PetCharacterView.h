#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/pets/PetCharacterViewOrigin.h"
#include "game/characters/pets/PetsVisualSettings.h"
#include "game/characters/views/GenericCharacterView.h"
#include "game/framework/collections/NamedDictionaries.h"
#include "game/presentation/audio/AudioSceneSpawner.h"

namespace engine {
class Transform;
}

namespace Tessarn {

/// The pet's animation: the shared walk and place poses, and its sleep.
class GuestCharacterAnimatorController : public DefaultCharacterAnimatorController<PetCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<PetCharacterViewOrigin>;

public:
    using Base::Base;
    void SetOrigin(CharacterViewOrigin* origin) override;
    void Unsubscribe() override;

private:
    void OnSleeping(bool sleeping) { SetBool("IsSleeping", sleeping); }
};

/// The scene object of one pet: its coat and face from its look, its animation from its view
/// origin, the prop of the place it uses, a purr when a use of a place pleased it and a mew when
/// something annoyed it. It stands on a moving part of a place it is attached to, and walks at an
/// adopter's side while it is led out.
class PetCharacterView : public GenericCharacterView<PetCharacterViewOrigin> {
    ENGINE_CLASS(PetCharacterView, GenericCharacterView<PetCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<PetCharacterView>& c);

    /// Dresses the template in a look; an unknown look shows the first one (logged once a call).
    void SetVisual(const PetsVisualSettings& settings, int paramId);
    void SetOrigin(CharacterViewOrigin* origin) override;
    void UnsubscribeFromOrigin() override;
    void OnReturnToPool() override;

    /// Whether the place in use asks for its user to be hidden: meshes, shadow and world widget.
    bool IsCharacterHidden() const { return _hidden; }
    /// The moving part of a place the pet is attached to, or none.
    engine::GameObject* FollowedTransform() const { return _transformToFollow.TryGet(); }

    engine::Ref<engine::GameObject> _shadowRoot;
    /// Prop id (a place's InteractPropId) to the prop's object.
    StringSceneObjectDictionary _propsLookup;
    engine::Ref<AudioSceneSpawner> _happyAudioSpawner;
    engine::Ref<AudioSceneSpawner> _angryAudioSpawner;

protected:
    void UpdatePosition(const glm::vec3& position) override;
    void UpdateRotation(float deltaTime) override;
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override;
    virtual void SubscribeToOrigin();

    // What the pet view reads of a use-place view and of the adopter beyond the place's id, pose,
    // prop and turning. Overridable so that a stand-in place can say it in tests.
    /// Where the user of the place is turned as it leaves; none when the place has no exit.
    virtual engine::GameObject* ExitPositionOf(const InteractableObjectView& place) const;
    virtual bool PlaysTeleportFx(const InteractableObjectView& place) const;
    /// The moving part of the place its user stands on; none when it has no such part.
    virtual engine::GameObject* TransformToFollowOf(const InteractableObjectView& place) const;
    virtual bool HidesCharacter(const InteractableObjectView& place) const;
    /// The adopter leading the pet out; none while no adopter does.
    virtual engine::GameObject* AdopterTransform() const;

private:
    using PlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;
    using StateDelegate = engine::Delegate<void(const std::optional<InteractableStateParamsData>&)>;
    void OnPlaceChanged(const engine::Ref<InteractableObjectView>& place);
    void OnActionState(const std::optional<InteractableStateParamsData>& state);
    void RefreshHidden();
    void SetHidden(bool hidden);
    void RefreshPropsFor(const InteractableObjectView* place);
    void SpawnTeleportFx();
    void OnIncome(float amount);
    void OnHappy(int taskType, const std::string& text);
    void OnAngryShown();

    Disposables _subs;
    glm::vec3 _targetPos{0.0f};
    engine::Ref<engine::GameObject> _transformToFollow;
    int _paramId = 0;
    bool _hidden = false;
};

}  // namespace Tessarn
