#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {

struct PetModel;
class PetAvatarWidget;
class TutorialElement;
class HintClickElement;

/// An entry of the collection journal was tapped (view bus).
struct EventPetJournalItemClicked : EventBase {
    engine::Shared<Tessarn::PetModel> PetModel;
};

/// One pet of the collection journal: its avatar and whether it can be upgraded.
class PetJournalItemWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(PetJournalItemWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<PetJournalItemWidget>& c);

    void SetModel(engine::Shared<PetModel> petModel, bool isUpgradable, bool isAdopted);
    /// A tutorial step can tap this entry; `arg` tells it from the others.
    void RegisterTutorialElement(const std::string& arg);
    void RegisterHintClick(const std::string& petId);
    const engine::Shared<PetModel>& Model() const { return _model; }

    void SwitchOn() override;
    void SwitchOff() override;

private:
    void OnClicked();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _readyForUpgradeMark;
    engine::Ref<PetAvatarWidget> _avatar;
    engine::Ref<TutorialElement> _tutorialElement;
    engine::Ref<HintClickElement> _hintElement;
    engine::Shared<PetModel> _model;
};

}  // namespace Tessarn
