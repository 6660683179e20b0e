#pragma once
#include <string>
#include <vector>

#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/CharacterWorldWidget.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

/// The widget over a pet: the progress of its use of a place, its ready-for-upgrade and
/// ready-for-adoption marks, and a short line with the task's icon when a use raised a task.
class PetCharacterWorldWidget : public CharacterWorldWidget<PetCharacterViewOrigin> {
    ENGINE_CLASS(PetCharacterWorldWidget, CharacterWorldWidget<PetCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<PetCharacterWorldWidget>& c);

    /// Binds the widget to the pet the view shows.
    void Set(PetCharacterView& view);
    bool CharacterShown() const override;

    engine::Ref<engine::GameObject> _readyToAdoptObj;
    engine::Ref<InfoLineWidget> _statIncreaseAnimationWidget;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void CheckState() override;
    void SetState(CharacterWorldWidgetState state) override;

private:
    void OnReadiness(bool);
    void OnAdopterAssigned();
    void OnStatIncreased(int taskType, const std::string& text);
    void OnAnimationEnded() { CheckState(); }
    void OnAdopter(const engine::Ref<IView>& adopter) {
        if (adopter) OnAdopterAssigned();
    }
    void FollowAdopter();
    void StopFollowingAdopter();

    std::vector<PetTaskIconPair> _taskIcons;
    bool _taskIconsTaken = false;
    engine::Ref<PetCharacterView> _view;
};

}  // namespace Tessarn
