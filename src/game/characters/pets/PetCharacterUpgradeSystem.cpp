/*
 * Turns finished uses of places, and pills, into task progress on the pet's record, and sells the
 * next level for currency. Spawning, progress and upgrades all end in the same readiness check,
 * which sets the flags on the pet's view origin and then adds or removes the lasting upgrade
 * effect to match. The effects are remembered per pet until the location unloads. Progress has to
 * be written before the check runs, because the check reads only the record and the current
 * level's targets.
 */
#include "game/characters/pets/PetCharacterUpgradeSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/framework/ICharacter.h"
#include "game/characters/pets/EnumUtils.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

namespace {

constexpr float kStatsEffectSeconds = 1.5f;

// An effect view of `templatePath` under the pet's view, at its local origin; none without either.
AbstractBaseView* EffectOnPet(PetCharacter& pet, const char* templatePath) {
    auto* petView = pet.CurrentView.TryGet();
    if (!petView) return nullptr;
    auto* effect = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(templatePath, true);
    if (!effect) return nullptr;
    effect->SetParent(&petView->GetTransform());
    // Set after the parent, so that zero means the pet's own origin; a reused view may still carry
    // its last placement.
    effect->SetLocalPosition(glm::vec3(0));
    return effect;
}

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void PetCharacterUpgradeSystem::Init() {
    _places = Get::Service<InteractableObjectsSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    _pets = Get::Service<PetCharactersSystem>();
    _wallet = Get::Service<CurrencySystem>();
    _tokens = Get::Service<TokenSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    Subscribe<EventLocationUnloaded>(engine::Bind<&PetCharacterUpgradeSystem::OnLocationUnloaded>(this));
    Subscribe<EventPetCharacterSpawned>(engine::Bind<&PetCharacterUpgradeSystem::OnPetSpawned>(this));
    SubscribeOnView<EventCharacterInteractionEnded>(engine::Bind<&PetCharacterUpgradeSystem::OnInteractionEnded>(this));
    SubscribeOnView<EventRequestPetUpgrade>(engine::Bind<&PetCharacterUpgradeSystem::OnUpgradeRequested>(this));
    SubscribeOnView<EventRequestFeedPetWithPill>(engine::Bind<&PetCharacterUpgradeSystem::OnPillRequested>(this));
}

// The keys are plain pet pointers used only for lookup; they go with the location, so none
// outlives it here.
void PetCharacterUpgradeSystem::OnLocationUnloaded(const EventLocationUnloaded&) { _upgradeEffects.clear(); }

void PetCharacterUpgradeSystem::OnPetSpawned(const EventPetCharacterSpawned& e) {
    if (!e.Pet) return;
    // Starts the entry empty, so a pet created at an address used before does not inherit the
    // earlier pet's effect.
    _upgradeEffects[e.Pet] = {};
    // A pet's saved record may already hold finished tasks, so its flags and effect are set on
    // spawning and not only after its next use of a place.
    CheckReadyForUpgrade(*e.Pet);
}

void PetCharacterUpgradeSystem::OnInteractionEnded(const EventCharacterInteractionEnded& e) {
    auto* pet = dynamic_cast<PetCharacter*>(e.Character);
    // The event is sent for characters in general; the cast gives null for those that are not
    // pets, and they are dropped here.
    if (!pet || !pet->Model || !e.InteractableObject) return;
    PetTaskType task{};
    // Actions that serve no pet task end here without progress or effect.
    if (!EnumUtils::TryGetPetTaskAfterInteraction(e.InteractableObject->ActionType, task)) return;
    BuildingStatType stat{};
    EnumUtils::PetTaskToBuildingStat(task, stat);
    const auto building = _places ? _places->GetBuildingByInteractable(e.InteractableObject) : nullptr;
    const auto origin = building ? building->GetViewOrigin() : nullptr;
    float increase = 0;
    // A building that holds places of a task kind must carry the task's stat: its data are wrong.
    if (!origin || !origin->Stats.TryGetValue(stat, increase))
        engine::Log::Error("[Pets] the building of place '{}' has no {} stat", e.InteractableObject->Id, engine::EnumName(stat));

    // A reference into the record, so the addition below is what gets saved. A task without an
    // entry starts from 0.
    float& progress = pet->Model->Tasks[task];
    progress += increase;
    const auto* target = pet->TaskEconomy ? pet->TaskEconomy->Tasks.Find(task) : nullptr;
    // With a target of 10, going from 9.5 by 0.5 reaches 10 and shows the localized "Max" in
    // capitals, while going from 8 by 0.5 shows "+0.5". Progress is not capped, so later uses keep
    // showing the maximum. A task that the current level does not ask for shows the plain
    // increase.
    const std::string message =
        target && progress >= static_cast<float>(*target)
            ? UpperCase(LocalizationUtils::ApplyText({.Key = TextKey(ESheet::Common, "Max"), .ESheet = ESheet::Common}))
            : Utils::TextFormat::Format("+{0}", increase);
    pet->ViewOrigin().TriggerStatIncreased(static_cast<int>(task), message);
    ShowStatsEffect(*pet);
    CheckReadyForUpgrade(*pet);
}

void PetCharacterUpgradeSystem::ShowStatsEffect(PetCharacter& pet) {
    auto* effect = EffectOnPet(pet, TemplatePath::VFX_PetStats);
    if (!effect) return;
    // The effect may be gone before the delay ends, so the delayed call holds a weak reference and
    // releases the view only if it is still alive.
    engine::Ref<AbstractBaseView> shown(effect);
    RoutineHelper::After(kStatsEffectSeconds, engine::Delegate<void()>::Unowned([shown] {
                             if (auto* live = shown.TryGet()) ViewGenerator::ReleaseItemView(*live);
                         }));
}

// Every target must be met, and a task missing from the record counts as unmet. With targets 5 and
// 3, progress of 5 and 2.5 is not ready; 5 and 3 is.
void PetCharacterUpgradeSystem::CheckReadyForUpgrade(PetCharacter& pet) {
    if (!pet.TaskEconomy || !pet.Model) return;
    const auto& economy = *pet.TaskEconomy;
    bool ready = true;
    for (const auto& [task, target] : economy.Tasks) {
        const auto found = pet.Model->Tasks.find(task);
        if (found == pet.Model->Tasks.end() || found->second < static_cast<float>(target)) {
            ready = false;
            break;
        }
    }
    auto& origin = pet.ViewOrigin();
    // Kept apart from readiness: a pet can have finished its tasks while the price is not yet
    // covered. Without a wallet it counts as not covered.
    origin.IsEnoughCurrencyForUpgrade =
        _wallet && _wallet->IsEnoughCurrency(economy.UpgradeCurrency, static_cast<float>(economy.UpgradePrice));
    // A pet at its top level waits for a home, so finished tasks must not offer it another
    // upgrade.
    origin.IsReadyForUpgrade = ready && !origin.IsReadyForAdoption.Value();
    origin.Refresh();
    // Reads the flag just written, so it has to follow it.
    UpdateUpgradeEffect(pet);
}

// Safe to repeat: an effect is made only when none is alive and released only when one is. If the
// pet has no view yet, the reference stays empty and the next check tries again.
void PetCharacterUpgradeSystem::UpdateUpgradeEffect(PetCharacter& pet) {
    auto& shown = _upgradeEffects[&pet];
    const bool ready = pet.ViewOrigin().IsReadyForUpgrade.Value();
    if (ready && !shown.TryGet()) {
        shown = engine::Ref<AbstractBaseView>(EffectOnPet(pet, TemplatePath::VFX_PetUpgrade));
    } else if (!ready && shown.TryGet()) {
        ViewGenerator::ReleaseItemView(*shown.TryGet());
        shown = {};
    }
}

void PetCharacterUpgradeSystem::OnUpgradeRequested(const EventRequestPetUpgrade& e) {
    PetCharacter* pet = e.Pet;
    if (!pet || !pet->TaskEconomy || !_wallet) return;
    const auto currency = pet->TaskEconomy->UpgradeCurrency;
    const auto price = static_cast<float>(pet->TaskEconomy->UpgradePrice);
    // The balance is asked again because it may have changed since the flag was set. The level
    // rises only after the wallet has taken the price.
    if (!_wallet->IsEnoughCurrency(currency, price) || !_wallet->TryWasteCurrency(currency, price)) return;
    pet->UpgradePet();
    // UpgradePet has just put the tasks back to 0 and chosen the new level's targets, so this
    // check runs on the new level before listeners hear of the upgrade.
    CheckReadyForUpgrade(*pet);
    Publish(EventPetUpgraded{.Pet = pet});
    auto* popups = PopupSystem::PopupManager::Instance();
    // The flag was set inside UpgradePet when the new level reached the maximum, for example from
    // 2 to 3 with MaxLevel 3. The pet window then gives way to the check-out window.
    if (pet->ViewOrigin().IsReadyForAdoption.Value()) {
        if (popups) popups->HidePopupByType(PopupSystem::PopupType::PetWindow);
        ViewEventBus::Publish(EventRequestShowCheckOutWindow{.Pet = pet});
    }
    if (popups) popups->ShowPopup(PopupSystem::PopupType::PetLevelUpWindow, PopupSystem::PopupArgs(pet));
    if (auto* audio = AudioHandler::Instance()) audio->Play("ui_card_upgrade");
}

void PetCharacterUpgradeSystem::OnPillRequested(const EventRequestFeedPetWithPill& e) {
    PetCharacter* pet = e.Pet;
    TokenType token{};
    if (!pet || !pet->Model || !EnumUtils::TryGetTokenFromPetTaskType(e.TaskType, token)) return;
    // The token is spent before any progress is written; if it cannot be spent, the record stays
    // as it was.
    if (!_tokens || !_tokens->TryWasteTokens(token, 1)) return;
    // One pill is worth exactly one unit whatever the building's stat: 4 of 5 becomes 5 of 5, and
    // the check below can then turn the pet ready.
    pet->Model->Tasks[e.TaskType] += 1;
    CheckReadyForUpgrade(*pet);
}

}  // namespace Tessarn
