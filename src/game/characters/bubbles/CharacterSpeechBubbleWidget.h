#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/characters/bubbles/SpeechBubblesSettings.h"
#include "game/characters/views/CharacterWorldWidget.h"

namespace Tessarn {

class PetCharacterView;
class PetCharacterViewOrigin;

/// A speech bubble over a pet: its two pictures, kept over the pet while it shows. Its owner
/// takes it back `Delay` seconds after `Set`; it schedules nothing itself.
class CharacterSpeechBubbleWidget : public CharacterWorldWidgetBase {
    ENGINE_CLASS(CharacterSpeechBubbleWidget, CharacterWorldWidgetBase)
public:
    static void Describe(engine::ClassBuilder<CharacterSpeechBubbleWidget>& c);

    /// Follows the pet of `view` (none follows nobody) and shows the pictures of `settings`; none
    /// is an error that keeps the previous pictures.
    void Set(const SpeechBubbleSettings* settings, PetCharacterView* view);
    float Delay() const { return _delay; }
    const SpeechBubbleSettings& Settings() const { return _settings; }
    /// Whether it still follows a pet.
    bool Following() const { return _viewOrigin != nullptr; }
    bool Follows(const PetCharacterViewOrigin* origin) const { return origin && _viewOrigin == origin; }
    /// Counts the `Set` calls, so a timer of an earlier showing can tell that it is stale.
    int Showing() const { return _showing; }
    bool CharacterShown() const override { return _viewOrigin != nullptr; }

    void SwitchOff() override;
    void OnClick() {}

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Icon> _subIcon;
    float _delay = 3.5f;

protected:
    void OnDestroy() override;

private:
    void Follow(PetCharacterViewOrigin* origin);
    void Unfollow();
    void OnPosition(const glm::vec3& position) { _worldAnchor = position; }
    /// A pet gone while its bubble shows leaves the bubble hidden until its owner takes it back.
    void OnPetDestroyed() { Unfollow(); }

    PetCharacterViewOrigin* _viewOrigin = nullptr;
    SpeechBubbleSettings _settings;
    int _showing = 0;
};

}  // namespace Tessarn
