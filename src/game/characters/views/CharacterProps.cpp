/*
 * Turns a carried prop to suit the path its character walks, and shows or hides props as animation
 * states begin and end. The carried prop listens in two stages: to its view for the current
 * character origin, then to that origin for the start and end waypoints. A change of either
 * waypoint works out the angle again and starts a short turn. The animator behaviours share no
 * state with it; they reach the props activator on the animator's own object.
 */
#include "game/characters/views/CharacterProps.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/characters/waypoints/MapWaypoint.h"

namespace Tessarn {

namespace {
using WaypointDelegate = engine::Delegate<void(const engine::Ref<MapWaypoint>&)>;
using OriginDelegate = engine::Delegate<void(CharacterViewOrigin*)>;
constexpr float kTurnSeconds = 0.15f;
}  // namespace

void CarriedPropView::Describe(engine::ClassBuilder<CarriedPropView>& c) {
    c.Field<&CarriedPropView::Owner>("Owner").Field<&CarriedPropView::RotatedRoot>("RotatedRoot");
}

void CarriedPropView::OnEnable() {
    // Looked up among the parents when the template gave none, and then kept for later enablings.
    if (!Owner) Owner = engine::Ref<BaseCharacterView>(engine::Component::Owner().GetComponentInParent<BaseCharacterView>());
    auto* listener = dynamic_cast<ICharacterViewOriginListener*>(Owner.TryGet());
    if (!listener) return;
    _listener = listener;
    // _listener is a plain pointer into the view, so the reference kept beside it tells OnDisable
    // whether the view still exists before that pointer is used.
    _listened = Owner;
    _listener->BaseViewOrigin().AddListener(OriginDelegate::Of<&CarriedPropView::OnOrigin>(this), true);
}

void CarriedPropView::OnDisable() {
    Unfollow();
    if (_listener && _listened) _listener->BaseViewOrigin().RemoveListener(OriginDelegate::Of<&CarriedPropView::OnOrigin>(this));
    _listener = nullptr;
    _listened.Reset();
}

void CarriedPropView::OnOrigin(CharacterViewOrigin* origin) {
    // A view going back to its pool lets its character go: the prop stops following that walk,
    // so it never listens to a character that may be gone.
    Unfollow();
    if (!origin) return;
    // Set before listening, because both listeners are called at once and Refresh returns early
    // without an origin.
    _origin = origin;
    _origin->CurrentStartMapWaypoint.AddListener(WaypointDelegate::Of<&CarriedPropView::OnWaypoint>(this), true);
    _origin->CurrentEndMapWaypoint.AddListener(WaypointDelegate::Of<&CarriedPropView::OnWaypoint>(this), true);
}

void CarriedPropView::Unfollow() {
    if (!_origin) return;
    _origin->CurrentStartMapWaypoint.RemoveListener(WaypointDelegate::Of<&CarriedPropView::OnWaypoint>(this));
    _origin->CurrentEndMapWaypoint.RemoveListener(WaypointDelegate::Of<&CarriedPropView::OnWaypoint>(this));
    _origin = nullptr;
}

void CarriedPropView::OnWaypoint(const engine::Ref<MapWaypoint>&) { Refresh(); }

void CarriedPropView::Refresh() {
    engine::GameObject* root = RotatedRoot.TryGet();
    if (!root || !_origin) return;
    // Zero is the resting angle: it applies when either waypoint is missing, the start has no
    // angle parameter, or that parameter gives no angle towards this end. The prop then turns back
    // to zero rather than keeping the last segment's angle.
    glm::vec3 angle(0.0f);
    const MapWaypoint* start = _origin->CurrentStartMapWaypoint.Value().TryGet();
    const MapWaypoint* end = _origin->CurrentEndMapWaypoint.Value().TryGet();
    if (start && end)
        if (const auto* angles = start->GetParam<MapWaypointParam_CarriedPropAngle>())
            if (const glm::vec3* towards = angles->AngleTowards(*end)) angle = *towards;
    // Start and end waypoints changing one after the other call this twice. The running turn is
    // stopped first, or two turns would pull the same transform towards different angles.
    engine::Tweens::KillAll(&root->GetTransform());
    engine::Tweens::LocalRotate(root->GetTransform(), angle, kTurnSeconds, engine::RotateMode::Fast);
}

void PersonPropsPair::Describe(engine::ClassBuilder<PersonPropsPair>& c) {
    c.Field<&PersonPropsPair::Type>("Type").Field<&PersonPropsPair::SceneObject>("SceneObject");
}

void GuestPropsPair::Describe(engine::ClassBuilder<GuestPropsPair>& c) {
    c.Field<&GuestPropsPair::Type>("Type").Field<&GuestPropsPair::SceneObject>("SceneObject");
}

void PersonPropsActivator::Describe(engine::ClassBuilder<PersonPropsActivator>& c) {
    c.Field<&PersonPropsActivator::_propsPairs>("_propsPairs");
}

void GuestPropsActivator::Describe(engine::ClassBuilder<GuestPropsActivator>& c) {
    c.Field<&GuestPropsActivator::_propsPairs>("_propsPairs");
}

// The behaviours are shared by every animator that plays the controller, so each call looks up
// the activator of the animator it is about rather than keeping the first one it met.
void PersonPropsAnimatorBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* props = animator.Owner().GetComponent<PersonPropsActivator>()) props->ShowProps(_propsToEnable);
}

void PersonPropsAnimatorBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!_disableOnStateExit) return;
    if (auto* props = animator.Owner().GetComponent<PersonPropsActivator>()) props->HideProps(_propsToEnable);
}

void GuestPropsAnimatorBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* props = animator.Owner().GetComponent<GuestPropsActivator>()) props->ShowProps(_propsToEnable);
}

void GuestPropsAnimatorBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // This flag works the opposite way to the person props' one: when it is unset, the guest's
    // props are hidden on leaving the state.
    if (_keepPropsOnStateExit) return;
    if (auto* props = animator.Owner().GetComponent<GuestPropsActivator>()) props->HideProps(_propsToEnable);
}

}  // namespace Tessarn
