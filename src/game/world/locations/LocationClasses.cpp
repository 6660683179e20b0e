/*
 * Adds the component classes that location scenes are built from to the registry it is given. It
 * is one straight run of calls with no conditions and no state of its own, grouped by where the
 * objects stand in a scene. Nearly all calls add a single class; the animation classes come as a
 * set from the engine.
 */
#include "game/world/locations/LocationClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/characters/waypoints/MapWaypoint.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/economy/income/PeriodicRewardChestView.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/progression/passes/PiggyBankSceneView.h"
#include "game/world/buildings/animators/AudioParkingContoller.h"
#include "game/world/buildings/animators/BridgeAnimatorController.h"
#include "game/world/buildings/animators/CatapultLeverAnimatorController.h"
#include "game/world/buildings/animators/CookingKnifeFollower.h"
#include "game/world/buildings/animators/ExportLoadingBayBarrelAnimation.h"
#include "game/world/buildings/animators/FishingPlaceAnimatorController.h"
#include "game/world/buildings/animators/FishingPlaceCustomLogic.h"
#include "game/world/buildings/animators/Location3SeaGatesAnimatorController.h"
#include "game/world/buildings/management/ManagementWindow.h"
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/views/BuildingViewDecor.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationCameraTargetsContainer.h"
#include "game/world/locations/LocationFreePlacesDisplayer.h"
#include "game/world/locations/LocationSpecialPositionsContainer.h"
#include "game/world/locations/LocationTypeDependentView.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"

namespace Tessarn {

void RegisterLocationClasses(engine::ClassRegistry& classes) {
    // LocationBuildingsLoader reads its list of building views from this component, and
    // EventLocationLoaded carries a reference to it.
    classes.Add<LocationView>();
    // Its Describe binds the one field a template fills, the camera targets by id. GetTarget gives
    // nullptr for an id that is not listed.
    classes.Add<LocationCameraTargetsContainer>();
    classes.Add<LocationSpecialPositionsContainer>();
    // The walking graph and the special characters' points are authored in location scenes.
    classes.Add<WaypointsContainer>();
    classes.Add<MapWaypoint>();
    // Parameter kinds are classes of their own and are added one by one: the entry for
    // MapWaypointParam does not stand in for the one below it, so a further kind needs its own
    // call.
    classes.Add<MapWaypointParam>();
    classes.Add<MapWaypointParam_CarriedPropAngle>();
    classes.Add<CharacterSpecialPointsContainer>();
    // Buildings, their tap targets and use-places are placed in location scenes too.
    classes.Add<BaseUpgradableView>();
    // LocationBuildingsLoader pairs views of this class with the economy entries by BuildingId,
    // then gives each paired view the origin of the building created for it.
    classes.Add<BuildingView>();
    classes.Add<BuildingUpgradeView>();
    classes.Add<BuildingTierView>();
    // Some classes in this list, like this one, have no header of the same name among the
    // includes; they come in through the other headers, so an include that looks unused may still
    // be needed.
    classes.Add<BuildingStatesView>();
    classes.Add<BuildingCustomUpgradeDecor>();
    classes.Add<BuildingUpgradeSoundView>();
    classes.Add<BuildingUpgradeAnimationActivator>();
    classes.Add<BuildingUpgradeAnimator>();
    classes.Add<FishingPlaceAnimatorController>();
    classes.Add<FishingPlaceCustomLogic>();
    classes.Add<Location3SeaGatesAnimatorController>();
    classes.Add<BridgeAnimatorController>();
    classes.Add<CatapultLeverAnimatorController>();
    classes.Add<AudioParkingContoller>();
    classes.Add<AudioSceneSpawner>();  // the sound the parking's controller switches, in its template
    classes.Add<ExportLoadingBayBarrelAnimation>();
    classes.Add<CookingKnifeFollower>();
    classes.Add<BaseSignHitbox>();
    classes.Add<BuildingUnconstructedBuildingHitbox>();
    classes.Add<NoVolunteerSignHitbox>();
    classes.Add<BuildingSign>();
    classes.Add<BuildingViewHitbox>();
    classes.Add<ManagementBuildingHitbox>();
    classes.Add<InteractableObjectView>();
    // The piggy bank's pig stands in every location; the coins on its gold float by an animator.
    classes.Add<PiggyBankSceneView>();
    // Passes the whole registry on, because the engine keeps the list of its animation classes;
    // the animator that moves the coins relies on this call.
    engine::RegisterAnimationClasses(classes);
    classes.Add<InteractableObjectQueueView>();
    classes.Add<InteractableObjectViewGroup>();
    // Use-place parameters follow the same pattern as the waypoint ones, with a separate call for
    // each kind a template may carry.
    classes.Add<InteractableObjectViewParam>();
    classes.Add<InteractableObjectParam_ActionStates>();
    classes.Add<InteractableObjectParam_AnimationTrigger>();
    classes.Add<InteractableObjectParam_CharacterNaked>();
    classes.Add<InteractableObjectParam_FollowTransform>();
    classes.Add<InteractableObjectParam_HideCharacter>();
    classes.Add<InteractableObjectParam_Path>();
    classes.Add<InteractableObjectParam_RequiredPairInteractable>();
    classes.Add<InteractableObjectParam_ServeSettings>();
    classes.Add<InteractableObjectParam_Synchronize>();
    classes.Add<InteractableObjectParam_TriggeredProp>();
    classes.Add<TransportView>();
    // Each location's reward chest stands in its scene.
    classes.Add<PeriodicRewardChestView>();
    // Counters of free places and objects kept to one type of location, placed in location scenes.
    classes.Add<LocationFreeLivingPlacesDisplayer>();
    // The living and parking counters are separate classes, so each has its own entry, though both
    // belong to the free-places display.
    classes.Add<LocationFreeParkingPlacesDisplayer>();
    classes.Add<LocationTypeDependentView>();
}

}  // namespace Tessarn
