#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "game/framework/collections/NamedDictionaries.h"
#include "game/framework/values/EventVariable.h"
#include "game/world/useplaces/InteractableObjectViewOrigin.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class BuildingView;
class InteractableObjectQueueView;
class InteractableObjectViewGroup;
class InteractableObjectViewParam;

/// The animation a place asks of its current user: a trigger fires once; a flag key switches the
/// previous flag off and the new one on, and an empty flag key only switches off.
struct CustomInteractableAnimationData {
    bool IsTrigger = false;
    std::string AnimationTriggerKey;
    std::string AnimationBoolKey;
    bool operator==(const CustomInteractableAnimationData&) const = default;
};

/// The scene object of one use-place of the location: its id, its waiting line, where its user
/// stands and leaves, how the user is turned and animated, and the parameters that add behaviour.
/// The place's model binds it to the place's view-model.
class InteractableObjectView : public engine::RoutineHost {
    ENGINE_CLASS(InteractableObjectView, engine::RoutineHost)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectView>& c);

    /// Raised with the occupied flag whenever it changes, and once when a view-model is bound.
    engine::Multicast<bool> OccupiedStateChanged;
    engine::Ref<InteractableObjectQueueView> Queue;
    /// Authored grouping; nothing reads it while playing.
    engine::Ref<InteractableObjectViewGroup> Group;
    /// The building the place belongs to; a view without one gets no place.
    engine::Ref<BuildingView> OriginBuildingView;
    /// The user is put exactly on the place when its use starts.
    bool TeleportToRootOnInteract = true;
    /// The pet plays its teleport effect as it starts and shortly after it leaves.
    bool PlayTeleportFx = false;
    /// The user faces the place's own rotation while it stays; at once with InstantRotate.
    bool UseRootRotation = true;
    bool InstantRotate = false;
    std::vector<engine::Ref<InteractableObjectViewParam>> Params;
    /// Shown while the place is being used, hidden otherwise.
    std::vector<engine::Ref<engine::GameObject>> OccupiedStateObjects;
    /// The look's grime: shown while the place is dirty, hidden otherwise.
    std::vector<engine::Ref<engine::GameObject>> DirtyStateObjects;
    /// Where the user is put when its use ends; none keeps it where it stands.
    engine::Ref<engine::GameObject> ExitPosition;
    std::vector<engine::OperationCall> OnInteractionStart;
    std::vector<engine::OperationCall> OnInteractionEnd;
    /// The use-place's id in its location, written into the scene by the developer renamer.
    std::string Id;
    /// The user's animator bool that is on while it uses the place ("IsEating" at a bowl).
    std::string InteractAnimationBoolParam;
    /// The prop of the user's template shown while it uses the place.
    std::string InteractPropId;
    /// Animator whole numbers the user's animator sets while it uses the place.
    StringIntDictionary InteractAnimationBlendParams;
    /// Raised by TriggerCustomInteractionDelayed.
    engine::Multicast<> CustomInteractionTrigger;
    /// The animation the place asks of its current user; none at start.
    EventVariable<std::optional<CustomInteractableAnimationData>> CustomAnimationKey;
    /// The delay that the authored TriggerCustomInteractionDelayed call waits.
    float CustomInteractionDelay = 0.0f;

    /// The bound view-model, or none before the place is made.
    const engine::Shared<InteractableObjectViewOrigin>& ViewOrigin() const { return _viewOrigin; }
    /// Unbinds from the previous view-model and follows `origin`.
    void SetOrigin(engine::Shared<InteractableObjectViewOrigin> origin);
    void UnsubscribeFromOrigin();

    /// The first parameter of that kind in Params, or none.
    template <class T>
    T* GetParam() const {
        for (const auto& param : Params)
            if (auto* found = dynamic_cast<T*>(param.TryGet())) return found;
        return nullptr;
    }

    /// Asks the user for an animation; an equal request is told again, since a trigger fires anew.
    void RequestAnimation(std::optional<CustomInteractableAnimationData> data);
    /// Raises CustomInteractionTrigger after `delay` seconds of scaled time.
    void TriggerCustomInteractionDelayed(float delay);
    /// The bindable form: waits CustomInteractionDelay.
    void TriggerCustomInteraction() { TriggerCustomInteractionDelayed(CustomInteractionDelay); }

protected:
    void OnDestroy() override;

private:
    void OnOccupiedChanged(bool occupied);
    void OnInteractedChanged(bool interacted);
    void OnDirtyChanged(bool dirty);
    engine::Routine RaiseAfter(engine::Ref<InteractableObjectView> self, float delay);

    engine::Shared<InteractableObjectViewOrigin> _viewOrigin;
};

/// A waiting line in the scene: its waiting places from the front to the back.
class InteractableObjectQueueView : public engine::Component {
    ENGINE_CLASS(InteractableObjectQueueView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectQueueView>& c) {
        c.Field<&InteractableObjectQueueView::QueuePlaces>("QueuePlaces");
    }
    std::vector<engine::Ref<engine::GameObject>> QueuePlaces;
};

/// One group of places of a cluster.
struct InteractableObjectViewCluster {
    std::vector<engine::Ref<InteractableObjectView>> Views;
    static void Describe(engine::ClassBuilder<InteractableObjectViewCluster>& c) {
        c.Field<&InteractableObjectViewCluster::Views>("Views");
    }
};

/// Authored clusters of places with a pause between their uses; nothing reads it while playing.
class InteractableObjectViewGroup : public engine::Component {
    ENGINE_CLASS(InteractableObjectViewGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectViewGroup>& c) {
        c.Field<&InteractableObjectViewGroup::DelayBetweenInteracton>("DelayBetweenInteracton")
            .Field<&InteractableObjectViewGroup::Clusters>("Clusters");
    }
    float DelayBetweenInteracton = 6.0f;
    std::vector<InteractableObjectViewCluster> Clusters;
};

}  // namespace Tessarn
