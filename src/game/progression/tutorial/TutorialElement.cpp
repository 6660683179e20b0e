/*
 * Announces interface parts to the tutorial over the view event bus and lets a tutorial step tap
 * them or scroll them into view. Enabling and disabling publish the registration events, while
 * list entries register again whenever their collection argument is set. A control's owner binds
 * its tap handler once through the free function at the end, and activation later runs it.
 */
#include "game/progression/tutorial/TutorialElement.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/progression/tutorial/TutorialEvents.h"

namespace Tessarn {
namespace {

constexpr float kScrollSeconds = 0.25f;

/// The normalized position along one axis that puts `target` in the middle of `view`; `content`
/// runs from `contentStart` over `contentLength`, and the position counts from that start.
float CentredPosition(float targetCentre, float contentStart, float contentLength, float viewLength) {
    // Content 1000 long from 0 in a view of 200 can scroll by 800, so a target centred at 500
    // gives (500 - 100) / 800 = 0.5. One centred at 50 gives a negative value and is clamped to 0.
    // Content that fits the view returns 0 first, which also avoids dividing by zero.
    const float scrollable = contentLength - viewLength;
    if (scrollable <= 0) return 0;
    return std::clamp((targetCentre - contentStart - viewLength / 2) / scrollable, 0.0f, 1.0f);
}

}  // namespace

void TutorialElement::Describe(engine::ClassBuilder<TutorialElement>& c) {
    c.Field<&TutorialElement::_registerSelfOnEnable>("_registerSelfOnEnable")
        .Field<&TutorialElement::_elementType>("_elementType")
        .Field<&TutorialElement::_onActivation>("_onActivation")
        .Field<&TutorialElement::CollectionArg>("CollectionArg")
        .Operation<&TutorialElement::Activate>("Activate");
}

void TutorialElement::OnEnable() {
    if (_registerSelfOnEnable) SendRegistrationEvent(true);
}

void TutorialElement::OnDisable() {
    if (_registerSelfOnEnable) SendRegistrationEvent(false);
}

void TutorialElement::SendRegistrationEvent(bool isRegistering) {
    EventRegisterTutorialElement e;
    e.IsRegistering = isRegistering;
    e.TutorialElementType = _elementType;
    e.TutorialElement = engine::Ref<TutorialElement>(this);
    ViewEventBus::Publish(e);
}

void TutorialElement::SetCollectionArgAndRegister(const std::string& collectionArg) {
    // An empty argument counts as blank too. The unsigned char parameter matters, as isspace is
    // undefined for negative char values.
    const bool blank = std::all_of(CollectionArg.begin(), CollectionArg.end(), [](unsigned char ch) { return std::isspace(ch); });
    // The event holds a reference to the element and not the argument itself, so the withdrawal is
    // published while the old argument is still in place.
    if (_registerSelfOnEnable || !blank) SendRegistrationEvent(false);
    CollectionArg = collectionArg;
    SendRegistrationEvent(true);
}

void TutorialElement::Activate() {
    for (const auto& call : _onActivation) call.Invoke();
    if (_runTimeActivationCallback.IsAlive()) _runTimeActivationCallback();
}

void TutorialElement::ScrollToMe() {
    engine::ScrollView* scroll = nullptr;
    // The search starts at the parent, so a scroll view on the element's own object is not
    // considered.
    for (engine::GameObject* o = Owner().Parent(); o && !scroll; o = o->Parent()) scroll = o->GetComponent<engine::ScrollView>();
    auto* self = Owner().GetComponent<engine::RectTransform>();
    if (!scroll || !self) return;
    auto* content = scroll->Content.TryGet();
    auto* view = scroll->Viewport ? scroll->Viewport.TryGet() : scroll->Owner().GetComponent<engine::RectTransform>();
    if (!content || !view) return;

    const engine::RectF& c = content->ScreenRect();
    const engine::RectF& v = view->ScreenRect();
    const engine::RectF& e = self->ScreenRect();
    // Starting from the current position leaves an axis that does not scroll unchanged.
    glm::vec2 goal = scroll->NormalizedPosition();
    if (scroll->Horizontal) goal.x = CentredPosition(e.X + e.Width / 2, c.X, c.Width, v.Width);
    // Screen boxes run downwards from the top while the normalized position counts from the bottom.
    if (scroll->Vertical) goal.y = 1 - CentredPosition(e.Y + e.Height / 2, c.Y, c.Height, v.Height);

    // Both lambdas test this reference on each call, because the scroll view may go away before
    // the tween ends.
    engine::Ref<engine::ScrollView> target(scroll);
    engine::Tweens::To<glm::vec2>(
        [target] { return target ? target->NormalizedPosition() : glm::vec2(0); },
        [target](const glm::vec2& p) {
            if (target) target->SetNormalizedPosition(p);
        },
        goal, kScrollSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(scroll);
}

TutorialElement* BindTutorialActivation(engine::Component* control, engine::Delegate<void()> onTap) {
    auto* element = control ? control->Owner().GetComponent<TutorialElement>() : nullptr;
    // Replaces any callback bound earlier.
    if (element) element->SetActivationEvent(std::move(onTap));
    return element;
}

}  // namespace Tessarn
