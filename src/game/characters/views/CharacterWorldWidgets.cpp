/*
 * Runs the widgets over characters, from spawn to return. The container hears spawn and speech
 * bubble events, takes a widget from the matching pool, binds it to the character's view and
 * places it on the canvas, then places the spawned widgets again in each late update. The pet
 * widget turns its origin's progress, readiness and finished interactions into one visible mark.
 * Pet and volunteer widgets come back through Release, while speech bubbles are taken back by a
 * timer or by a newer bubble for the same pet. Pools must exist before events arrive, so Awake
 * makes them first.
 */
#include "engine/core/Application.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/bubbles/CharacterSpeechBubbleWidget.h"
#include "game/characters/bubbles/SpeechBubbleEvents.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"
#include "game/characters/views/PetCharacterWorldWidget.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/views/TemplatePath.h"

namespace Tessarn {

namespace {
/// How far above a character's feet its widget floats, in world units.
constexpr float kWidgetHeight = 1.05f;
/// The stat line shows this long before the widget settles again.
constexpr float kStatAnimationSeconds = 1.2f;
/// A pet's bubble follows what it tried this long after.
constexpr float kSpeechBubbleDelaySeconds = 1.0f;
using FlagDelegate = engine::Delegate<void(bool)>;
}  // namespace

void CharacterWorldWidgetBase::SetContainer(CharacterWorldWidgetsContainer* container) {
    _container = engine::Ref<CharacterWorldWidgetsContainer>(container);
}

// The container picks the pool by the widget's type, so the widget need not know which one it came
// from.
void CharacterWorldWidgetBase::ReturnToContainer() {
    if (auto* container = _container.TryGet()) container->Release(*this);
}

void PetCharacterWorldWidget::Describe(engine::ClassBuilder<PetCharacterWorldWidget>& c) {
    c.Field<&PetCharacterWorldWidget::_readyToAdoptObj>("_readyToAdoptObj")
        .Field<&PetCharacterWorldWidget::_statIncreaseAnimationWidget>("_statIncreaseAnimationWidget");
}

// Icons are taken on the first call that finds the settings loaded; until then each call tries
// again. The view is stored before SetOrigin because the subscription made there reaches the
// adopter through _view.
void PetCharacterWorldWidget::Set(PetCharacterView& view) {
    if (!_taskIconsTaken)
        if (const IconSettings* icons = IconSettings::Current()) {
            _taskIcons = icons->PetTaskIcons;
            _taskIconsTaken = true;
        }
    _view = engine::Ref<PetCharacterView>(&view);
    SetOrigin(view.Origin());
}

// A widget whose view is gone counts as hidden, which makes Place give it zero alpha.
bool PetCharacterWorldWidget::CharacterShown() const {
    const PetCharacterView* view = _view.TryGet();
    return view && !view->IsCharacterHidden();
}

// Both readiness flags share one listener, which ignores its argument and reads the two values
// from the origin, so it does not matter which of them changed.
void PetCharacterWorldWidget::Subscribe() {
    CharacterWorldWidget::Subscribe();
    _origin->IsReadyForUpgrade.AddListener(FlagDelegate::Of<&PetCharacterWorldWidget::OnReadiness>(this), true);
    _origin->IsReadyForAdoption.AddListener(FlagDelegate::Of<&PetCharacterWorldWidget::OnReadiness>(this), true);
    FollowAdopter();
    _origin->OnInteractionFinished.Add<&PetCharacterWorldWidget::OnStatIncreased>(this);
}

void PetCharacterWorldWidget::Unsubscribe() {
    // The base Unsubscribe sets _origin to null, so the pointer is kept here for removing the
    // pet's own listeners afterwards.
    PetCharacterViewOrigin* origin = _origin;
    CharacterWorldWidget::Unsubscribe();
    if (!origin) return;
    origin->IsReadyForUpgrade.RemoveListener(FlagDelegate::Of<&PetCharacterWorldWidget::OnReadiness>(this));
    origin->IsReadyForAdoption.RemoveListener(FlagDelegate::Of<&PetCharacterWorldWidget::OnReadiness>(this));
    StopFollowingAdopter();
    origin->OnInteractionFinished.Remove<&PetCharacterWorldWidget::OnStatIncreased>(this);
}

// Unfinished progress comes before readiness, and adoption before upgrade. For a pet ready for
// both, progress 0.5 gives Interacting, while progress 1.0 or no progress gives ReadyToAdopt.
void PetCharacterWorldWidget::CheckState() {
    if (!_origin) return;
    const auto& progress = _origin->InteractionProgress.Value();
    if (progress && !IsAbout1(*progress))
        SetState(CharacterWorldWidgetState::Interacting);
    else if (_origin->IsReadyForAdoption.Value())
        SetState(CharacterWorldWidgetState::ReadyToAdopt);
    else if (_origin->IsReadyForUpgrade.Value())
        SetState(CharacterWorldWidgetState::ReadyToUpgrade);
    else
        SetState(CharacterWorldWidgetState::Empty);
}

// Here the upgrade mark wins over the adoption mark, unlike CheckState: the designers' order.
void PetCharacterWorldWidget::OnReadiness(bool) {
    if (!_origin) return;
    // A readiness change during an interaction clears the marks. The next progress value then
    // finds a state other than Interacting and runs CheckState, which chooses again.
    if (_state == CharacterWorldWidgetState::Interacting)
        SetState(CharacterWorldWidgetState::Empty);
    else if (_origin->IsReadyForUpgrade.Value())
        SetState(CharacterWorldWidgetState::ReadyToUpgrade);
    else if (_origin->IsReadyForAdoption.Value())
        SetState(CharacterWorldWidgetState::ReadyToAdopt);
    else
        SetState(CharacterWorldWidgetState::Empty);
}

// Clears the marks without looking at the origin; a later readiness change or progress value may
// set one again.
void PetCharacterWorldWidget::OnAdopterAssigned() { SetState(CharacterWorldWidgetState::Empty); }

// The adopter is reached through the view's origin, not through _origin, so without a view nothing
// is followed.
void PetCharacterWorldWidget::FollowAdopter() {
    if (auto* view = _view.TryGet(); view && view->Origin())
        view->Origin()->Adopter.AddListener(
            engine::Delegate<void(const engine::Ref<IView>&)>::Of<&PetCharacterWorldWidget::OnAdopter>(this), false);
}

void PetCharacterWorldWidget::StopFollowingAdopter() {
    if (auto* view = _view.TryGet(); view && view->Origin())
        view->Origin()->Adopter.RemoveListener(
            engine::Delegate<void(const engine::Ref<IView>&)>::Of<&PetCharacterWorldWidget::OnAdopter>(this));
}

// Animating is set without asking CheckState, and it lasts until the timer ends or another event
// changes the state. A widget without a stat line still enters the state but starts no timer.
void PetCharacterWorldWidget::OnStatIncreased(int taskType, const std::string& text) {
    SetState(CharacterWorldWidgetState::Animating);
    InfoLineWidget* line = _statIncreaseAnimationWidget.TryGet();
    if (!line) return;
    line->GetTransform().SetLocalScale(glm::vec3(1.0f));
    line->SetText(text);
    Sprite icon;
    // The first pair of the matching type wins. When no pair matches, the line is given a default
    // Sprite.
    for (const PetTaskIconPair& pair : _taskIcons)
        if (static_cast<int>(pair.Type) == taskType) {
            icon = pair.Icon;
            break;
        }
    line->SetIcon(0, icon, false);
    RoutineExtensions::After(line, kStatAnimationSeconds, engine::Delegate<void()>::Of<&PetCharacterWorldWidget::OnAnimationEnded>(this));
}

// The base handles the progress and upgrade objects; this adds the adoption mark and the stat
// line. Empty matches none of the four, so it turns them all off.
void PetCharacterWorldWidget::SetState(CharacterWorldWidgetState state) {
    CharacterWorldWidget::SetState(state);
    SetActive(_readyToAdoptObj, state == CharacterWorldWidgetState::ReadyToAdopt);
    if (InfoLineWidget* line = _statIncreaseAnimationWidget.TryGet())
        SetActive(engine::Ref<engine::GameObject>(&line->Owner()), state == CharacterWorldWidgetState::Animating);
}

void CharacterWorldWidgetsContainer::Describe(engine::ClassBuilder<CharacterWorldWidgetsContainer>& c) {
    c.Field<&CharacterWorldWidgetsContainer::Root>("Root");
}

// LateUpdate is asked for here; character views move in Update, so placement belongs to the later
// step of the frame.
CharacterWorldWidgetsContainer::CharacterWorldWidgetsContainer() { WantsUpdates(engine::kLateUpdate); }

CharacterWorldWidgetsContainer::~CharacterWorldWidgetsContainer() = default;

void CharacterWorldWidgetsContainer::Awake() {
    _petWidgets = std::make_unique<ViewPool<PetCharacterWorldWidget>>(Root, TemplatePath::WorldUI_PetCharacterWorldWidget);
    _speechBubbles =
        std::make_unique<ViewPool<CharacterSpeechBubbleWidget>>(Root, TemplatePath::WorldUI_CharacterSpeechBubble);
    _volunteerWidgets =
        std::make_unique<ViewPool<VolunteerCharacterWorldWidget>>(Root, TemplatePath::WorldUI_VolunteerCharacterWorldWidget);
    SubscribeToSpawns();
}

// The event bus would otherwise keep handlers bound to a destroyed container.
void CharacterWorldWidgetsContainer::OnDestroy() { UnsubscribeFromSpawns(); }

void CharacterWorldWidgetsContainer::SubscribeToSpawns() {
    _spawns = EventBuses::Current().Service.Subscribe<EventCharacterSpawned>(
        engine::Bind<&CharacterWorldWidgetsContainer::OnSpawned>(this));
    _bubbles = EventBuses::Current().Service.Subscribe<EventSpeechBubbleTriggered>(
        engine::Bind<&CharacterWorldWidgetsContainer::OnSpeechBubble>(this));
}

void CharacterWorldWidgetsContainer::UnsubscribeFromSpawns() {
    EventBuses::Current().Service.Unsubscribe(_spawns);
    EventBuses::Current().Service.Unsubscribe(_bubbles);
    // Emptied so that the members no longer name subscriptions that were given up.
    _spawns = {};
    _bubbles = {};
}

void CharacterWorldWidgetsContainer::OnSpawned(const EventCharacterSpawned& e) {
    // The event carries a general view; one that is not a character view, or is already gone,
    // casts to null and is passed over.
    if (auto* view = dynamic_cast<BaseCharacterView*>(e.View.TryGet())) OnCharacterSpawned(view);
}

// Returns the widget handed out, or null when the view is of another kind, has no origin, or its
// pool gives no widget.
CharacterWorldWidgetBase* CharacterWorldWidgetsContainer::OnCharacterSpawned(BaseCharacterView* view) {
    if (auto* volunteer = dynamic_cast<VolunteerCharacterView*>(view)) {
        if (!volunteer->Origin() || !_volunteerWidgets) return nullptr;
        VolunteerCharacterWorldWidget* widget = _volunteerWidgets->GetView(true);
        if (!widget) return nullptr;
        // A pooled widget may come with any scale, so it is set back to one.
        widget->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Set before binding, so that the widget already knows where to return once it listens for
        // its character's destruction.
        widget->SetContainer(this);
        widget->Set(*volunteer);
        // Placed at once, as its position from an earlier use would otherwise stay until the next
        // late update.
        Place(*widget);
        return widget;
    }
    auto* pet = dynamic_cast<PetCharacterView*>(view);
    if (!pet || !pet->Origin() || !_petWidgets) return nullptr;
    PetCharacterWorldWidget* widget = _petWidgets->GetView(true);
    if (!widget) return nullptr;
    widget->GetTransform().SetLocalScale(glm::vec3(1.0f));
    widget->SetContainer(this);
    widget->Set(*pet);
    Place(*widget);
    return widget;
}

// The pet may be gone, or shown by another view, by the time its bubble is due.
void CharacterWorldWidgetsContainer::OnSpeechBubble(const EventSpeechBubbleTriggered& e) {
    // The event is captured by value, because the handler's reference need not outlast this call
    // while the delay runs.
    RoutineExtensions::After(this, kSpeechBubbleDelaySeconds, engine::Delegate<void()>::Bound(
        engine::Ref<CharacterWorldWidgetsContainer>(this), [this, e] { ShowSpeechBubble(e); }));
}

CharacterSpeechBubbleWidget* CharacterWorldWidgetsContainer::ShowSpeechBubble(const EventSpeechBubbleTriggered& e) {
    PetCharacterAI* ai = e.PetCharacterAI.TryGet();
    // Each link from the event to the pet's view is checked anew, since a delayed call arrives
    // after the character may have changed.
    if (!ai || ai->Character().IsDestroyed() || !_speechBubbles) return nullptr;
    PetCharacterView* view = ai->Character().CurrentView.TryGet();
    if (!view || !view->Origin()) return nullptr;
    // One bubble a pet: bubbles stacked over one head cannot be read, so the newest takes the place.
    for (CharacterSpeechBubbleWidget* older : _speechBubbles->SpawnedList())
        if (older->Follows(view->Origin())) _speechBubbles->ReleaseView(*older);
    CharacterSpeechBubbleWidget* bubble = _speechBubbles->GetView(true);
    if (!bubble) return nullptr;
    bubble->GetTransform().SetLocalScale(glm::vec3(1.0f));
    bubble->Set(&e.Settings, view);
    Place(*bubble);
    engine::Ref<CharacterSpeechBubbleWidget> shown(bubble);
    // A pooled bubble may show again before this timer ends: only this showing is taken back.
    const int showing = bubble->Showing();
    RoutineExtensions::After(this, bubble->Delay(), engine::Delegate<void()>::Bound(
        engine::Ref<CharacterWorldWidgetsContainer>(this), [this, shown, showing] {
            // Three things must hold: the bubble object still exists, it is in the same showing,
            // and the pool is there. If the timer belongs to showing 3 and the bubble now reports
            // 4, it is left for its own later timer.
            if (auto* b = shown.TryGet(); b && b->Showing() == showing && _speechBubbles) _speechBubbles->ReleaseView(*b);
        }));
    return bubble;
}

// A widget of any other type falls through both casts and is ignored; speech bubbles go to their
// pool directly instead.
void CharacterWorldWidgetsContainer::Release(CharacterWorldWidgetBase& widget) {
    if (auto* pet = dynamic_cast<PetCharacterWorldWidget*>(&widget); pet && _petWidgets) _petWidgets->ReleaseView(*pet);
    if (auto* volunteer = dynamic_cast<VolunteerCharacterWorldWidget*>(&widget); volunteer && _volunteerWidgets)
        _volunteerWidgets->ReleaseView(*volunteer);
}

// Placement is repeated even for characters standing still, because a moving camera also shifts
// their point on the screen.
void CharacterWorldWidgetsContainer::LateUpdate(float) {
    if (_petWidgets)
        for (PetCharacterWorldWidget* widget : _petWidgets->SpawnedList()) Place(*widget);
    if (_speechBubbles)
        for (CharacterSpeechBubbleWidget* bubble : _speechBubbles->SpawnedList()) Place(*bubble);
    if (_volunteerWidgets)
        for (VolunteerCharacterWorldWidget* widget : _volunteerWidgets->SpawnedList()) Place(*widget);
}

// Turns the widget's world position into a canvas position and decides whether it is drawn.
// Without a rect, a camera or a Root that has a RectTransform, position and alpha stay as they
// were.
void CharacterWorldWidgetsContainer::Place(CharacterWorldWidgetBase& widget) const {
    engine::RectTransform* rect = widget.RectTransform();
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    const engine::GameObject* root = Root.TryGet();
    const engine::RectTransform* area = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    auto* group = widget.Owner().GetComponent<engine::CanvasGroup>();
    if (!rect || !camera || !area) return;

    // The point over the character in screen pixels (top-left origin), then in the area's canvas
    // units (lower-left origin). The canvas covers the screen the world is drawn on.
    const engine::RectTransform* screenRect = area;
    while (const engine::RectTransform* parent = screenRect->ParentRect()) screenRect = parent;
    // The loop has climbed to the topmost rect, whose size stands for the full screen even when
    // Root is nested deeper.
    const glm::vec2 screen = screenRect->ScreenRect().Size();
    const glm::vec3 anchor = widget.WorldAnchor() + glm::vec3(0, kWidgetHeight, 0);
    const glm::vec3 pixel = camera->View().WorldToScreen(anchor, screen);
    const engine::RectF& box = area->ScreenRect();
    // Screen pixels per canvas unit. A scale of zero or less is replaced by one, which keeps the
    // divisions below valid.
    const float scale = area->PixelScale() > 0 ? area->PixelScale() : 1.0f;
    // Both anchors sit in the lower-left corner, so AnchoredPosition is a plain offset from there.
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
    // The y axis is flipped here. With a box at 0, 0 of height 1080 and scale 2, pixel (600, 300)
    // becomes (300, 390): 600 / 2, and (1080 - 300) / 2.
    rect->AnchoredPosition = {(pixel.x - box.X) / scale, (box.Y + box.Height - pixel.y) / scale};
    // Off the screen (with a margin of the widget's own size), behind the camera or over a hidden
    // character the widget is not drawn.
    const glm::vec2 margin = rect->SizeDelta * scale;
    // The margin is in pixels like the point itself. A widget 100 units wide at scale 2 has a
    // margin of 200, so on a 1920 pixel screen it is drawn for x between -200 and 2120. Depth must
    // lie strictly between 0 and 1.
    const bool onScreen = pixel.z > 0 && pixel.z < 1 && pixel.x > -margin.x && pixel.x < screen.x + margin.x &&
                          pixel.y > -margin.y && pixel.y < screen.y + margin.y;
    // Hiding goes through alpha and leaves the object active, so the widget keeps its listeners
    // and can show again on a later placement. A widget without a CanvasGroup is moved but never
    // hidden here.
    if (group) group->Alpha = onScreen && widget.CharacterShown() ? 1.0f : 0.0f;
}

}  // namespace Tessarn
