#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

struct EventCharacterSpawned;
struct EventSpeechBubbleTriggered;

class BaseCharacterView;
class CharacterSpeechBubbleWidget;
class CharacterWorldWidgetBase;
class PetCharacterWorldWidget;
class VolunteerCharacterWorldWidget;

/// The world widgets over characters: one from each pet's spawn to its destruction, and the speech
/// bubbles of pets for a few seconds, each kept over its character on screen and hidden while the
/// character is off the screen or hidden.
class CharacterWorldWidgetsContainer : public engine::Component {
    ENGINE_CLASS(CharacterWorldWidgetsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CharacterWorldWidgetsContainer>& c);
    CharacterWorldWidgetsContainer();
    ~CharacterWorldWidgetsContainer() override;

    /// Under it all widgets live; it covers the screen the world is drawn on.
    engine::Ref<engine::GameObject> Root;

    /// A character was spawned with its view: a pet or a volunteer gets its widget; other kinds,
    /// and a character without a view, get none.
    CharacterWorldWidgetBase* OnCharacterSpawned(BaseCharacterView* view);
    /// Gives a widget back to its pool.
    void Release(CharacterWorldWidgetBase& widget);
    const ViewPool<PetCharacterWorldWidget>* PetWidgets() const { return _petWidgets.get(); }
    const ViewPool<CharacterSpeechBubbleWidget>* SpeechBubbles() const { return _speechBubbles.get(); }
    /// Shows the bubble of an announcement over its pet at once, for the bubble's `Delay`; nothing
    /// when the pet or its view is gone.
    CharacterSpeechBubbleWidget* ShowSpeechBubble(const EventSpeechBubbleTriggered& e);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate(float deltaTime) override;

private:
    void Place(CharacterWorldWidgetBase& widget) const;
    void SubscribeToSpawns();
    void UnsubscribeFromSpawns();
    void OnSpawned(const EventCharacterSpawned& e);
    void OnSpeechBubble(const EventSpeechBubbleTriggered& e);

    SubscriptionToken _spawns;
    SubscriptionToken _bubbles;

    std::unique_ptr<ViewPool<PetCharacterWorldWidget>> _petWidgets;
    std::unique_ptr<ViewPool<CharacterSpeechBubbleWidget>> _speechBubbles;
    std::unique_ptr<ViewPool<VolunteerCharacterWorldWidget>> _volunteerWidgets;
};

}  // namespace Tessarn
