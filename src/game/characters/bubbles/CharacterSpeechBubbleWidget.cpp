/*
 * Fills a speech bubble with its pictures and keeps it on a pet by listening to the pet's view
 * origin. `Set` swaps the followed pet, and switching off, destruction or the pet's own end all go
 * through Unfollow.
 */
#include "game/characters/bubbles/CharacterSpeechBubbleWidget.h"

#include "engine/core/Log.h"
#include "game/characters/pets/PetCharacterView.h"

namespace Tessarn {

namespace {
using PositionDelegate = engine::Delegate<void(const glm::vec3&)>;
}

void CharacterSpeechBubbleWidget::Describe(engine::ClassBuilder<CharacterSpeechBubbleWidget>& c) {
    c.Field<&CharacterSpeechBubbleWidget::_icon>("_icon")
        .Field<&CharacterSpeechBubbleWidget::_subIcon>("_subIcon")
        .Field<&CharacterSpeechBubbleWidget::_delay>("_delay");
}

void CharacterSpeechBubbleWidget::Set(const SpeechBubbleSettings* settings, PetCharacterView* view) {
    // Counted before the settings are checked, so even a failed call makes the timers of earlier
    // showings stale.
    ++_showing;
    // The old pet's listeners must go first, as Follow overwrites the pointer needed to remove
    // them.
    Unfollow();
    Follow(view ? view->Origin() : nullptr);
    if (!settings) {
        engine::Log::Error("Speech Bubble Settings can't be NULL");
        return;
    }
    _settings = *settings;
    if (auto* icon = _icon.TryGet()) icon->Svg = _settings.Icon;
    if (auto* sub = _subIcon.TryGet()) {
        sub->Svg = _settings.SubIcon;
        // A bubble without a second picture shows no empty badge: the picture's own backing (a
        // parent it does not share with the main picture) goes with it.
        engine::GameObject* badge = &sub->Owner();
        const engine::Icon* main = _icon.TryGet();
        if (engine::GameObject* parent = badge->Parent(); parent && parent != &Owner() && (!main || main->Owner().Parent() != parent))
            badge = parent;
        // Touches the badge just when its state is wrong: active with no picture, or inactive with
        // one.
        if (badge->ActiveSelf() == _settings.SubIcon.empty()) badge->SetActive(!_settings.SubIcon.empty());
    }
}

void CharacterSpeechBubbleWidget::SwitchOff() {
    CharacterWorldWidgetBase::SwitchOff();
    Unfollow();
}

void CharacterSpeechBubbleWidget::OnDestroy() {
    Unfollow();
    CharacterWorldWidgetBase::OnDestroy();
}

void CharacterSpeechBubbleWidget::Follow(PetCharacterViewOrigin* origin) {
    _viewOrigin = origin;
    if (!_viewOrigin) return;
    _viewOrigin->Position.AddListener(PositionDelegate::Of<&CharacterSpeechBubbleWidget::OnPosition>(this), true);
    _viewOrigin->OnDestroy.Add<&CharacterSpeechBubbleWidget::OnPetDestroyed>(this);
}

// Can be called repeatedly: the pointer is cleared after the first time, so later calls do
// nothing. Clearing it when the pet is destroyed also keeps the raw pointer from dangling.
void CharacterSpeechBubbleWidget::Unfollow() {
    if (!_viewOrigin) return;
    _viewOrigin->Position.RemoveListener(PositionDelegate::Of<&CharacterSpeechBubbleWidget::OnPosition>(this));
    _viewOrigin->OnDestroy.Remove<&CharacterSpeechBubbleWidget::OnPetDestroyed>(this);
    _viewOrigin = nullptr;
}

}  // namespace Tessarn
