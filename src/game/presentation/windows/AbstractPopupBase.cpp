/*
 * Runs the life of a window: Show prepares it, starts the open transition and turns the panel on,
 * while Hide unwires the buttons, starts the close transition and ends the subscriptions tied to
 * hiding. The state field passes through TransitionOpen, Opened, TransitionClose and Closed, and
 * guards against starting the same transition twice. Button handlers are first recorded in a map
 * and then attached, and the map is emptied on hiding, so each opening builds it anew.
 * Subscription tokens passed to Keep are released on hide or at the latest on destruction.
 */
#include "game/presentation/windows/AbstractPopupBase.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/hud/HudModifierWidget.h"
#include "game/presentation/transitions/UIAnimationContainer.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn::PopupSystem {

namespace {
constexpr const char* kOpenSound = "sfx_ui_open";
constexpr const char* kCloseSound = "sfx_ui_close";

void RequestSound(const char* key) {
    EventAudioTrigger trigger;
    trigger.Key = key;
    ViewEventBus::Publish(trigger);
}

/// Runs one step of hiding; a failure is logged as an error and ends only that step.
template <class F>
void GuardedStep(const AbstractPopupBase& window, const char* step, F&& work) {
    engine::Guarded("Popup", fmt::format("{} of {} failed", step, window.Owner().Path()), std::forward<F>(work));
}
}  // namespace

void AbstractPopupBase::Describe(engine::ClassBuilder<AbstractPopupBase>& c) {
    c.Field<&AbstractPopupBase::_panel>("_panel")
        .Field<&AbstractPopupBase::_darkBackground>("_darkBackground")
        .Field<&AbstractPopupBase::_closeButton>("_closeButton")
        .Field<&AbstractPopupBase::_playOpenSound>("_playOpenSound")
        .Field<&AbstractPopupBase::_playCloseSound>("_playCloseSound")
        .Field<&AbstractPopupBase::_initables>("_initables")
        .Field<&AbstractPopupBase::HudModifier>("HudModifier")
        .Field<&AbstractPopupBase::AnimationContainer>("AnimationContainer");
}

AbstractPopupBase::~AbstractPopupBase() = default;

engine::GameObject& AbstractPopupBase::Root() const { return Owner(); }

engine::GameObject* AbstractPopupBase::Panel() const { return _panel.TryGet(); }

int AbstractPopupBase::ChildIndex() const { return Owner().GetTransform().SiblingIndex(); }

// Reads the panel and not the state, so a window still playing its close transition counts as
// shown until TurnViewOff.
bool AbstractPopupBase::IsShowed() const {
    auto* panel = _panel.TryGet();
    return panel && panel->ActiveSelf();
}

// ---- Showing ----

void AbstractPopupBase::Show(const PopupArgs& args) {
    // A timed showing ends with the next show or hide, so an old timer never closes a new showing.
    StopTimer();
    // OnShow does its work before the panel is turned on, OnShowLate after it.
    OnShow(args);
    EnablePanel();
    OnShowLate();
    // The flag pairs each OnPopupShow with one OnPopupHide, even when Show is called again on an
    // open window.
    if (auto* hud = HudModifier.TryGet(); hud && !_hudModifierShown) {
        _hudModifierShown = true;
        hud->OnPopupShow();
    }
    _onShowPopup.Invoke(Type());
}

void AbstractPopupBase::ShowWithTimer(float time, const PopupArgs& args) {
    // Show cancels the running timer, so the new one has to be started after it; in the other
    // order it would be stopped at once.
    Show(args);
    _timerRoutine = RoutineExtensions::After(this, time, engine::Bind<&AbstractPopupBase::Hide>(this));
}

void AbstractPopupBase::OnShow(const PopupArgs&) {
    // Showing an open window again must not map or attach the buttons twice. Show still goes on to
    // raise the panel and notify its listeners.
    if (_state == UIElementState::Opened || _state == UIElementState::TransitionOpen) return;
    MapButtonClickCallbacks();
    SubscribeButtons();
    // Set before the trigger, so that a transition that finishes at once does not have its final
    // state overwritten.
    _state = UIElementState::TransitionOpen;
    if (auto* container = AnimationContainer.TryGet())
        container->Trigger(UITransitionTrigger::Open, false, engine::Bind<&AbstractPopupBase::OnOpenTransitionDone>(this));
    else
        _state = UIElementState::Opened;
}

void AbstractPopupBase::EnablePanel() {
    engine::GameObject* panel = _panel.TryGet();
    // The object to reorder is the panel's parent when there is one, otherwise the window's owner.
    engine::GameObject* window = panel && panel->Parent() ? panel->Parent() : &Owner();
    if (IsTopMost()) {
        const auto* parent = window->GetTransform().Parent();
        // Among 5 siblings the last index is 4; without a parent it is 0.
        const int last = parent ? static_cast<int>(parent->Children().size()) - 1 : 0;
        window->GetTransform().SetSiblingIndex(last);
    }
    // Applied after the top-most move, so a custom index wins when both are asked for.
    if (IsCustomSiblingIndex()) window->GetTransform().SetSiblingIndex(CustomSiblingIndex());
    if (panel) panel->SetActive(true);
    if (auto* backdrop = _darkBackground.TryGet()) backdrop->SetActive(true);
    if (_playOpenSound) RequestSound(kOpenSound);
}

// ---- Hiding ----

void AbstractPopupBase::Hide() {
    StopTimer();
    // Each step is guarded by itself, so an error in one still lets the later ones run and the
    // close notice go out.
    GuardedStep(*this, "Unmapping the buttons", [this] { UnsubscribeButtons(); });
    GuardedStep(*this, "Closing", [this] {
        OnHide();
        if (auto* hud = HudModifier.TryGet(); hud && _hudModifierShown) {
            _hudModifierShown = false;
            hud->OnPopupHide();
        }
    });
    // A failing close hook cannot keep the hide-scoped subscriptions alive.
    GuardedStep(*this, "Ending the subscriptions", [this] { UnsubscribeHideScoped(); });
    // Sent when hiding begins: with an animation container the panel may still be visible.
    _onClosePopup.Invoke(Type());
}

// A shorter path than Hide: it leaves the timer, the HUD modifier and the hide-scoped
// subscriptions as they are, and its steps are not guarded.
void AbstractPopupBase::Close() {
    UnsubscribeButtons();
    OnHide();
    _onClosePopup.Invoke(Type());
}

void AbstractPopupBase::OnHide() {
    // A second hide during or after closing neither restarts the transition nor repeats the sound.
    if (_state == UIElementState::Closed || _state == UIElementState::TransitionClose) return;
    _state = UIElementState::TransitionClose;
    if (auto* container = AnimationContainer.TryGet()) {
        container->Trigger(UITransitionTrigger::Close, false,
                           engine::Bind<&AbstractPopupBase::OnCloseTransitionDone>(this));
    } else {
        _state = UIElementState::Closed;
        TurnViewOff(true);
    }
}

void AbstractPopupBase::OnCloseTransitionDone() {
    _state = UIElementState::Closed;
    TurnViewOff(true);
}

void AbstractPopupBase::TurnViewOff(bool playSound) {
    if (auto* panel = _panel.TryGet()) panel->SetActive(false);
    if (auto* backdrop = _darkBackground.TryGet()) backdrop->SetActive(false);
    if (playSound && _playCloseSound) RequestSound(kCloseSound);
}

void AbstractPopupBase::StopTimer() {
    engine::StopRoutine(_timerRoutine);
    // Resets the handle so that a later stop does not refer to an ended routine.
    _timerRoutine = {};
}

// ---- Buttons ----

void AbstractPopupBase::MapButtonClickCallbacks() {
    if (auto* close = _closeButton.TryGet()) {
        MapButton(close, engine::Bind<&AbstractPopupBase::HandleCloseButton>(this));
        BindTutorialActivation(close, engine::Bind<&AbstractPopupBase::HandleCloseButton>(this));
    }
}

// Only records the pair; SubscribeButtons attaches it. A button has at most one entry, the first
// one wins, and a null button is ignored.
void AbstractPopupBase::MapButton(engine::Button* button, engine::Delegate<void()> handler) {
    if (!button) return;
    for (const auto& [mapped, existing] : _buttonClickCallbacks) {
        if (mapped.Unchecked() != button) continue;
        engine::Log::Error("[Popup] You try twice subscribe on {}", button->Owner().Path());
        return;
    }
    _buttonClickCallbacks.emplace_back(engine::Ref<engine::Button>(button), std::move(handler));
}

void AbstractPopupBase::UnmapButton(engine::Button* button) {
    for (auto it = _buttonClickCallbacks.begin(); it != _buttonClickCallbacks.end(); ++it) {
        // Compares the raw pointer without resolving it, so the entry of a destroyed button can
        // still be found and erased; only a living button has its handler removed.
        if (it->first.Unchecked() != button) continue;
        if (auto* b = it->first.TryGet()) b->OnClick.Remove(it->second);
        _buttonClickCallbacks.erase(it);
        return;
    }
    engine::Log::Error("[Popup] You try twice unsubscribe from button");
}

void AbstractPopupBase::SubscribeButtons() {
    // Over a copy: a handler may change the map while the buttons are wired.
    const auto snapshot = _buttonClickCallbacks;
    for (const auto& [button, handler] : snapshot)
        if (auto* b = button.TryGet()) b->OnClick.Add(handler);
}

void AbstractPopupBase::UnsubscribeButtons() {
    // Takes the entries out before detaching them, so the next opening can map the same buttons
    // without the duplicate error. The clear that follows is needed because a moved-from vector
    // has no guaranteed content.
    const auto snapshot = std::move(_buttonClickCallbacks);
    _buttonClickCallbacks.clear();
    for (const auto& [button, handler] : snapshot)
        if (auto* b = button.TryGet()) b->OnClick.Remove(handler);
}

// ---- Subscriptions ----

SubscriptionToken AbstractPopupBase::Keep(SubscriptionToken token, bool unsubOnDisable) {
    if (!token.IsValid()) return token;
    _unsubsOnDestroy.push_back(token);
    // A hide-scoped token goes into both lists, so it is also released if the window is destroyed
    // without being hidden. After a hide it is unsubscribed once more on destruction.
    if (unsubOnDisable) _unsubsOnDisable.push_back(token);
    return token;
}

void AbstractPopupBase::UnsubscribeHideScoped() {
    auto& buses = EventBuses::Current();
    for (const auto& token : _unsubsOnDisable) {
        // The list does not record which bus a token came from, so both are asked.
        buses.Service.Unsubscribe(token);
        buses.View.Unsubscribe(token);
    }
    _unsubsOnDisable.clear();
}

// ---- Life ----

void AbstractPopupBase::Awake() {
    // The listed parts are initialized before OnAwake, which can therefore use them.
    InitInitables();
    OnAwake();
    // A window that has only just been made has not closed: no close sound.
    TurnViewOff(false);
}

void AbstractPopupBase::InitInitables() {
    if (_initialized) return;
    for (const auto& initable : _initables)
        if (auto* i = initable.TryGet()) i->Init();
    _initialized = true;
}

void AbstractPopupBase::Start() {
    OnStart();
    // Runs after OnStart, so a local position set there is replaced by zero.
    Owner().GetTransform().SetLocalPosition({0, 0, 0});
}

void AbstractPopupBase::OnDestroy() {
    StopTimer();
    // The timer is stopped in any case, but the buses are left alone once the application is gone.
    if (!engine::Application::Exists()) return;
    auto& buses = EventBuses::Current();
    for (const auto& token : _unsubsOnDestroy) {
        buses.Service.Unsubscribe(token);
        buses.View.Unsubscribe(token);
    }
    _unsubsOnDestroy.clear();
    _unsubsOnDisable.clear();
}

}  // namespace Tessarn::PopupSystem
