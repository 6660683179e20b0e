/*
 * Creates pets for a location in two ways: from its saved records when it loads, and from a single
 * new record on request. Both go through PetCharactersSystem and then run the check-in steps on
 * the pet's AI, but in a different order. Saved pets check in before the event handlers are
 * attached, new ones after, and that order decides whether the check-in is announced. A record
 * that arrives while spawning is blocked is kept for SpawnNewPetForTutorial.
 */
#include "game/characters/pets/PetCharactersSpawnSystem.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void PetCharactersSpawnSystem::Init() {
    _pets = Get::Service<PetCharactersSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&PetCharactersSpawnSystem::LoadGuestsFromProgress>(this));
}

void PetCharactersSpawnSystem::LoadGuestsFromProgress(const EventLocationLoaded& loaded) {
    if (!_pets || !loaded.Model) return;
    // A copy: checking in must not add to the list being walked.
    const std::vector<engine::Shared<PetModel>> saved = loaded.Model->Pets;
    for (const auto& model : saved) {
        engine::Shared<PetCharacter> pet = _pets->CreateGuestFromModel(model);
        if (!pet) continue;
        // The handlers come last, so a saved pet's check-in announces nothing.
        pet->AI().CheckIn().CompleteCheckIn();
        // Comes after the check-in is completed, in the same order as in InitAi.
        pet->AI().InitAction();
        SubscribeCharacter(*pet);
    }
}

void PetCharactersSpawnSystem::SpawnNewPet(const engine::Shared<PetModel>& model) {
    if (!model) return;
    if (_isAutoSpawnBlocked) {
        // There is room for one record: another that arrives while spawning is blocked replaces
        // it.
        _lastSpawnAttemptModel = model;
        return;
    }
    engine::Shared<PetCharacter> pet = CreateAndSubscribe(model);
    if (!pet) return;
    // The effect needs the view that CreateAndSubscribe has just given the pet; a pet without a
    // view still gets its AI started below.
    ShowCheckInEffect(*pet, *model);
    InitAi(*pet);
}

// Does not look at the block, so it works while spawning is held back. Unlike SpawnNewPet, it
// shows no check-in effect.
engine::Shared<PetCharacter> PetCharactersSpawnSystem::SpawnNewPetForTutorial() {
    if (!_lastSpawnAttemptModel) {
        engine::Log::Error("Cannot spawn new pet for tutorial. _lastSpawnAttemptModel is null");
        return {};
    }
    engine::Shared<PetCharacter> pet = CreateAndSubscribe(_lastSpawnAttemptModel);
    if (pet) InitAi(*pet);
    return pet;
}

engine::Shared<PetCharacter> PetCharactersSpawnSystem::CreateAndSubscribe(const engine::Shared<PetModel>& model) {
    // A new pet starts each task of its first level part way: below half of its target.
    const auto* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    // The progress is written to the record before the pet is made from it, overwriting what the
    // record held for those tasks. A target of 10 draws from 10 / 2 = 5 indices; a target of 1
    // halves to 0, so the draw is skipped and the task starts at 0. Without an economy for the
    // preset and level, the tasks are left alone.
    if (const PetTaskEconomy* tasks = economy ? economy->GetPetTaskEconomy(model->Preset, model->Level + 1) : nullptr)
        for (const auto& [task, target] : tasks->Tasks)
            model->Tasks[task] = static_cast<float>(target / 2 > 0 ? RandomUtil::UniformIndex(target / 2) : 0);
    engine::Shared<PetCharacter> pet = _pets ? _pets->CreateGuestFromModel(model) : nullptr;
    if (pet) SubscribeCharacter(*pet);
    return pet;
}

// The handlers hold the shared record and not the pet, so the events can carry it without reaching
// back into the character.
void PetCharactersSpawnSystem::SubscribeCharacter(PetCharacter& pet) {
    engine::Shared<PetModel> model = pet.Model;
    engine::Ref<PetCharactersSpawnSystem> self(this);
    pet.OnNextCheckin().Add(engine::Delegate<void()>::Bound(self, [this, model] { Publish(EventGuestCharacterCheckin{{}, model}); }));
    pet.OnCheckout().Add(engine::Delegate<void()>::Bound(self, [this, model] { Publish(EventGuestCharacterCheckout{{}, model}); }));
}

namespace {
constexpr float kCheckInEffectSeconds = 3.0f;
}  // namespace

void PetCharactersSpawnSystem::ShowCheckInEffect(PetCharacter& pet, const PetModel& model) {
    PetCharacterView* petView = pet.CurrentView.TryGet();
    if (!petView) return;
    // Asked before creating anything, so a missing asset costs one warning a run rather than an
    // error for each pet.
    if (!engine::InstallResources(engine::Application::Current()).Exists<engine::Template>(TemplatePath::VFX_PetCheckInn)) {
        // Told once a run: the pet arrives without its effect.
        static bool told = false;
        if (!told) engine::Log::Warning("[Pets] {} is not among the assets; pets check in without it", TemplatePath::VFX_PetCheckInn);
        told = true;
        return;
    }
    AbstractBaseView* effect = nullptr;
    try {
        effect = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(TemplatePath::VFX_PetCheckInn, true);
    } catch (const std::exception& e) {
        // After a failure effect is still null, and the method ends just below; the pet itself is
        // not affected.
        engine::Log::Error("[Pets] {}: {}", TemplatePath::VFX_PetCheckInn, e.what());
    }
    if (!effect) return;
    effect->SetParent(&petView->GetTransform());
    effect->SetPosition(petView->GetTransform().Position());
    // The label is optional. A record without a name writes an empty text, so a reused effect
    // cannot show the name of an earlier pet.
    if (auto* label = effect->Owner().GetComponentInChildren<engine::Label>(true))
        label->SetText(model.Info && model.Info->Name ? *model.Info->Name : std::string());
    // The confetti and the name greet the pet, then go: an effect left on would follow it for good.
    engine::Ref<AbstractBaseView> shown(effect);
    // The callback holds a reference that it checks again, because the effect may be gone before
    // the three seconds are over.
    RoutineHelper::After(kCheckInEffectSeconds, engine::Delegate<void()>::Unowned([shown] {
                             if (auto* live = shown.TryGet()) ViewGenerator::ReleaseItemView(*live);
                         }));
}

// Handlers attached by SubscribeCharacter must be in place by now if they are to hear this
// check-in.
void PetCharactersSpawnSystem::InitAi(PetCharacter& pet) {
    pet.AI().CheckIn().CompleteCheckIn();
    pet.AI().InitAction();
}

}  // namespace Tessarn
