#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/views/BaseCharacterView.h"

namespace Tessarn {

class MapWaypoint;

/// The props a person may hold, as flags: a set switches on every prop whose bits it holds.
ENGINE_ENUM(PersonPropType, std::int32_t, None = 1, Spray = 2, Vacuum = 4, Feed = 8, Cup = 16, Pen = 32, Phone = 64,
            RubikCube = 128, Weight = 256, CanteenSupplies = 512, Pad = 1024, Plate = 2048, Scoop = 4096,
            TrashPacket = 8192)
/// The props a guest may hold, as flags.
ENGINE_ENUM(GuestPropType, std::int32_t, None = 1, BeerCup = 2, WineGlass = 4, ChikenLeg = 8, Sword = 16,
            FishingRod = 32, Cup = 64, SurfBoard = 128, KayaksPaddle = 256, Flippers_L = 512, Flippers_R = 1024)

/// A prop held while walking that turns with the stretch of the walking graph being walked, as the
/// graph's authored angles say.
class CarriedPropView : public engine::Component {
    ENGINE_CLASS(CarriedPropView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CarriedPropView>& c);

    /// The character view among the parents; found when left empty.
    engine::Ref<BaseCharacterView> Owner;
    engine::Ref<engine::GameObject> RotatedRoot;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOrigin(CharacterViewOrigin* origin);
    void OnWaypoint(const engine::Ref<MapWaypoint>&);
    void Unfollow();
    void Refresh();

    ICharacterViewOriginListener* _listener = nullptr;
    engine::Ref<BaseCharacterView> _listened;
    CharacterViewOrigin* _origin = nullptr;
};

struct PersonPropsPair {
    PersonPropType Type = PersonPropType::None;
    engine::Ref<engine::GameObject> SceneObject;
    static void Describe(engine::ClassBuilder<PersonPropsPair>& c);
};

struct GuestPropsPair {
    GuestPropType Type = GuestPropType::None;
    engine::Ref<engine::GameObject> SceneObject;
    static void Describe(engine::ClassBuilder<GuestPropsPair>& c);
};

/// Switches a family of props by flag sets; an object missing from the list is skipped, and one
/// already as wanted is left alone.
template <class TType, class TPair>
class PropsActivator {
public:
    std::vector<TPair> _propsPairs;

    /// Exactly the props whose type the set holds are on afterwards.
    void ShowProps(TType props) {
        for (const TPair& pair : _propsPairs)
            if (engine::GameObject* object = pair.SceneObject.TryGet()) {
                const bool wanted = Holds(props, pair.Type);
                if (object->ActiveSelf() != wanted) object->SetActive(wanted);
            }
    }
    /// The props of the set that are on go off; the others stay as they are.
    void HideProps(TType props) {
        for (const TPair& pair : _propsPairs)
            if (engine::GameObject* object = pair.SceneObject.TryGet())
                if (object->ActiveInHierarchy() && Holds(props, pair.Type)) object->SetActive(false);
    }

protected:
    ~PropsActivator() = default;

private:
    static bool Holds(TType set, TType type) {
        const auto bits = static_cast<std::int32_t>(type);
        return (static_cast<std::int32_t>(set) & bits) == bits;
    }
};

/// A person's props, switched by the states of its animator.
class PersonPropsActivator : public engine::Component, public PropsActivator<PersonPropType, PersonPropsPair> {
    ENGINE_CLASS(PersonPropsActivator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PersonPropsActivator>& c);
};

/// A guest's props, switched by the states of its animator.
class GuestPropsActivator : public engine::Component, public PropsActivator<GuestPropType, GuestPropsPair> {
    ENGINE_CLASS(GuestPropsActivator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GuestPropsActivator>& c);
};

/// On an animator state: its props are on while the state plays and, unless told otherwise, off
/// once it is left. The activator is the one on the animator's object.
class PersonPropsAnimatorBehavior : public engine::StateBehaviour {
public:
    PersonPropType _propsToEnable = PersonPropType::None;
    bool _disableOnStateExit = true;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
};

/// The same for a guest; here the flag keeps the props on past the state.
class GuestPropsAnimatorBehavior : public engine::StateBehaviour {
public:
    GuestPropType _propsToEnable = GuestPropType::None;
    bool _keepPropsOnStateExit = false;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
};

}  // namespace Tessarn
