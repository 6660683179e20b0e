#include "game/characters/pets/PetCharacter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/characters/pets/PetEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

PetCharacter::PetCharacter(std::int32_t id, glm::vec3 startPos) : BaseCharacter(id, startPos) {
    InitViewOrigin();
    _ai = std::make_unique<PetCharacterAI>(*this);
    _ai->SetExitPosition(startPos);
    _ai->Interaction().CurrentInteractTarget.AddListener(
        EventVariable<InteractableObject*>::Listener::Of<&PetCharacter::OnInteractTargetChanged>(this), true);
    _ai->Start();
}

PetCharacter::~PetCharacter() {
    // A pet freed without its destroy (the game shutting down) must not leave its view bound.
    if (PetCharacterView* view = CurrentView.TryGet(); view && view->Origin() == &ViewOrigin()) view->UnsubscribeFromOrigin();
}

bool PetCharacter::IsMoving() const {
    if (ICharacter* adopter = Adopter.Value().TryGet()) return adopter->IsMoving();
    return BaseCharacter::IsMoving();
}

void PetCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    _ai->Update(deltaTime, totalTime);
}

void PetCharacter::UpdateViewOrigin() {
    BaseCharacter::UpdateViewOrigin();
    ViewOrigin().IsSleeping = State() == PetCharacterState::Sleeping;
    // The adopter's view, found by its character's id among the views of the characters.
    engine::Ref<IView> adopterView;
    if (ICharacter* adopter = Adopter.Value().TryGet())
        Get::ViewVars().CharacterViews.TryGetValue(adopter->Id(), adopterView);
    ViewOrigin().Adopter = adopterView;
    // The saved position follows the pet every frame, so a closed game finds it where it stood.
    if (Model) Model->Position = ViewOrigin().Position.Value();
}

void PetCharacter::Destroy() {
    if (IsDestroyed()) return;
    const bool viewBoundHere = CurrentView && CurrentView->Origin() == &ViewOrigin();
    BaseCharacter::Destroy();
    _ai->Destroy();
    if (viewBoundHere) ReleaseView();
}

void PetCharacter::ReleaseView() {
    // The view was unbound by the view state's destroy notice; it goes back to its pool only
    // while no other pet has taken it meanwhile.
    PetCharacterView* view = CurrentView.TryGet();
    CurrentView.Reset();
    if (!view || view->Origin()) return;
    if (auto* pooled = view->Owner().GetComponent<AbstractBaseView>()) ViewGenerator::ReleaseItemView(*pooled);
}

void PetCharacter::SetModelAndEconomy(engine::Shared<PetModel> model, std::vector<PetTaskEconomy> levels) {
    Model = std::move(model);
    _levels = std::move(levels);
    GetNewTaskEconomy();
}

void PetCharacter::GetNewTaskEconomy() {
    if (!Model) return;
    if (Model->Level >= Model->MaxLevel) {
        ViewOrigin().IsReadyForAdoption = true;
        ViewEventBus::Publish(EventPetReadyForAdoption{{}, this});
        return;
    }
    // Without a ladder the preset was already reported where the ladder was looked up.
    if (_levels.empty()) {
        TaskEconomy.reset();
        return;
    }
    if (Model->Level < 0) {
        engine::Log::Warning("[Pets] pet {} has the level {}, below the first; it has no tasks", Id(), Model->Level);
        TaskEconomy.reset();
        return;
    }
    const auto index = static_cast<std::size_t>(Model->Level);
    TaskEconomy = index < _levels.size() ? _levels[index] : _levels.back();
}

void PetCharacter::BindView(engine::Component* view) { BindViewOfKind(view, CurrentView); }

bool PetCharacter::TryInteraction(InteractableObjectActionType actionType, PetInteraction::ResultCallback callback) {
    return _ai->Interaction().TryInteraction(actionType, std::move(callback), true);
}

void PetCharacter::GoToPos(glm::vec3 position, std::function<void(bool)> callback) {
    _ai->Movement().GoTo(position, std::move(callback), true);
}

void PetCharacter::StopMovement() { Movement().Stop(true); }

void PetCharacter::TriggerAngry() {
    try {
        ViewOrigin().TriggerAngry();
    } catch (const std::exception& e) {
        engine::Log::Error("[Pets] pet {} could not show its anger: {}", Id(), e.what());
    }
}

void PetCharacter::OnInteractTargetChanged(InteractableObject* target) {
    try {
        ViewOrigin().CurrentInteractedObject = engine::Ref<InteractableObjectView>(PetInteraction::ViewOf(target));
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

}  // namespace Tessarn

namespace Tessarn {

namespace {

// A whole number from the bounds' first value (inclusive) to the second (exclusive); bounds that
// are missing or empty give their first value, or 0.
std::int32_t DrawAdoptionIncome(const std::vector<std::int32_t>& bounds) {
    if (bounds.empty()) return 0;
    if (bounds.size() < 2 || bounds[1] <= bounds[0]) return bounds[0];
    return bounds[0] + RandomUtil::UniformIndex(bounds[1] - bounds[0]);
}

}  // namespace

void PetCharacter::UpgradePet() {
    if (!Model) return;
    Model->Level += 1;
    GetNewTaskEconomy();
    Model->Tasks.clear();
    if (TaskEconomy) {
        for (const auto& [task, target] : TaskEconomy->Tasks) Model->Tasks[task] = 0;
        Model->AdoptedIncome = DrawAdoptionIncome(TaskEconomy->AdoptionIncomeBounds);
    }
    ViewOrigin().Refresh();
}

void PetCharacter::SetAdopted() {
    if (Model && !_levels.empty()) {
        const auto index = std::min(static_cast<std::size_t>(std::max(Model->Level, 0)), _levels.size() - 1);
        Model->AdoptedIncome = DrawAdoptionIncome(_levels[index].AdoptionIncomeBounds);
    }
    ViewOrigin().IsReadyForAdoption = false;
}

}  // namespace Tessarn
