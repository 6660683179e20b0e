/*
 * Shows one pet at a time and rebuilds its whole content whenever that pet's view origin reports a
 * refresh. ShowPetData is the centre: it drops the previous pet's subscription and rows,
 * subscribes to the new pet, and fills the avatar, texts, task rows and upgrade button. Clicks
 * leave the window as bus events or, for the arrows, through OnNextClick. Clear has to undo each
 * subscription that ShowPetData makes, and _pet is null while no pet is shown, which is why the
 * handlers test it.
 */
#include "game/characters/pets/ui/PetWindow.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/pets/EnumUtils.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetEconomy.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/characters/pets/ui/PetWindowArgs.h"
#include "game/framework/services/Get.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"

namespace Tessarn {

namespace {

constexpr const char* kTaskRowTemplate = "Prefabs/UI/Characters/PetTaskWidget";

// The building kind whose upgrades raise a task; the pills have none, and lead to the bedroom.
BuildingType BuildingForTask(PetTaskType task) {
    switch (task) {
        case PetTaskType::Food: return BuildingType::Canteen;
        case PetTaskType::Sleep: return BuildingType::Bedroom;
        case PetTaskType::Play: return BuildingType::Playground;
        case PetTaskType::Toilet: return BuildingType::Toilet;
        case PetTaskType::Groom: return BuildingType::Adoption;
        default: return BuildingType::Bedroom;
    }
}

}  // namespace

void PetWindow::Describe(engine::ClassBuilder<PetWindow>& c) {
    c.Field<&PetWindow::_avatar>("_avatar")
        .Field<&PetWindow::_nameText>("_nameText")
        .Field<&PetWindow::_biography>("_biography")
        .Field<&PetWindow::_tasksHolder>("_tasksHolder")
        .Field<&PetWindow::_upgradeButton>("_upgradeButton")
        .Field<&PetWindow::_previousButton>("_previousButton")
        .Field<&PetWindow::_nextButton>("_nextButton")
        .Operation<&PetWindow::Btn_Upgrade>("Btn_Upgrade");
}

void PetWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    if (PetCharacter* pet = PetFromArgs(args))
        ShowPetData(*pet);
    else
        engine::Log::Error("[Popup] {} shown without a pet", engine::EnumName(Type()));
}

// Clear needs _pet to unsubscribe from its origin, so the pointer is reset only afterwards.
void PetWindow::OnHide() {
    Clear();
    _pet = nullptr;
    AbstractPopupBase::OnHide();
}

void PetWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_previousButton.TryGet(), engine::Bind<&PetWindow::Btn_Previous>(this));
    MapButton(_nextButton.TryGet(), engine::Bind<&PetWindow::Btn_Next>(this));
    if (auto* upgrade = _upgradeButton.TryGet()) MapButton(upgrade->Button(), engine::Bind<&PetWindow::Btn_Upgrade>(this));
}

const std::vector<PetTaskWidget*> PetWindow::TaskRows() const { return _tasks ? _tasks->SpawnedList() : std::vector<PetTaskWidget*>{}; }

// Takes the window off the pet's refresh event and gives the rows back to the pool. The row
// handlers are removed before the release, since a pooled row keeps its multicasts and would
// report a click twice after being filled again. _pet itself is left as it is.
void PetWindow::Clear() {
    if (_pet) _pet->ViewOrigin().OnRefresh.Remove<&PetWindow::OnRefresh>(this);
    if (!_tasks) return;
    for (auto* row : _tasks->SpawnedList()) {
        row->OnPetTaskRedirectClick.Remove<&PetWindow::OnPetTaskRedirectClicked>(this);
        row->OnPetFeedClick.Remove<&PetWindow::OnPetFeedClicked>(this);
    }
    _tasks->ReleaseAll();
}

void PetWindow::ShowPetData(PetCharacter& pet) {
    // Must come before _pet changes, because it unsubscribes from the pet shown until now. When
    // the same pet is shown again, this also keeps the refresh handler from being added twice.
    Clear();
    _pet = &pet;
    pet.ViewOrigin().OnRefresh.Add<&PetWindow::OnRefresh>(this);
    const auto& model = pet.Model;
    // The subscription above stays in place, so a later refresh tries again to fill the window.
    if (!model) return;
    if (auto* avatar = _avatar.TryGet()) avatar->Set({.Model = model, .AvatartType = PetAvatarType::PetScreen});
    if (auto* name = _nameText.TryGet()) name->SetText(model->Info && model->Info->Name ? *model->Info->Name : std::string());
    FillBiography(pet);

    const PetTaskEconomy* economy = pet.TaskEconomy ? &*pet.TaskEconomy : nullptr;
    // Created at the first use and kept, so later pets and refreshes reuse the rows.
    if (!_tasks) _tasks = std::make_unique<ViewPool<PetTaskWidget>>(_tasksHolder, kTaskRowTemplate);
    if (economy)
        for (const auto& [task, target] : economy->Tasks) {
            const auto found = model->Tasks.find(task);
            // A task with no recorded progress still gets its row, starting at 0: with a target of
            // 5 it reads 0/5.
            const float progress = found == model->Tasks.end() ? 0.0f : found->second;
            auto* row = _tasks->GetView(true);
            if (!row) break;
            row->Set(task, progress, static_cast<float>(target));
            row->OnPetTaskRedirectClick.Add<&PetWindow::OnPetTaskRedirectClicked>(this);
            row->OnPetFeedClick.Add<&PetWindow::OnPetFeedClicked>(this);
        }

    if (auto* upgrade = _upgradeButton.TryGet()) {
        // The lock follows the pet's readiness alone; the price does not enter into it here.
        upgrade->IsLocked = !pet.ViewOrigin().IsReadyForUpgrade.Value();
        if (economy)
            upgrade->Set(economy->UpgradeCurrency, static_cast<float>(economy->UpgradePrice), 0, std::nullopt,
                         MidpointRounding::ToEven);
        upgrade->UpdateButton();
    }
}

void PetWindow::OnRefresh(ViewOrigin&) {
    // A refresh does not say what changed, so everything is filled anew for the same pet.
    if (_pet) ShowPetData(*_pet);
}

// Leads from a task to the building whose upgrade raises it. The building is looked up before
// anything closes, so the window stays open when there is none. For Food that is the Canteen: this
// window hides, the collection window hides if it is showing, and only then is the hint on the
// upgrade requested.
void PetWindow::OnPetTaskRedirectClicked(PetTaskType task) {
    auto* buildings = Get::Service<BuildingsSystem>();
    const auto building = buildings ? buildings->GetServiceBuildingByType(BuildingForTask(task)) : nullptr;
    if (!building) return;
    BuildingStatType stat{};
    const bool hasStat = EnumUtils::PetTaskToBuildingStat(task, stat);
    Hide();
    if (auto* popups = PopupSystem::PopupManager::Instance(); popups && popups->IsPopupShowed(PopupSystem::PopupType::CollectionWindow))
        popups->HidePopupByType(PopupSystem::PopupType::CollectionWindow);
    ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{
        .BuildingId = building->BuildingId,
        .UpgradeId = hasStat ? building->GetCheapestUpgradeIdForStat(stat, false) : std::string(),
        .HintElementType = HintClickElementType::BuyUpgrade});
}

void PetWindow::OnPetFeedClicked(PetTaskType task) {
    if (_pet) ViewEventBus::Publish(EventRequestFeedPetWithPill{.Pet = _pet, .TaskType = task});
}

// The window does not pick the neighbour itself; a listener gets the direction and the shown pet.
void PetWindow::Btn_Previous() {
    if (_pet) OnNextClick.Invoke(false, _pet);
}

void PetWindow::Btn_Next() {
    if (_pet) OnNextClick.Invoke(true, _pet);
}

void PetWindow::Btn_Upgrade() {
    if (_pet) ViewEventBus::Publish(EventRequestPetUpgrade{.Pet = _pet});
}

void PetWindow::FillBiography(const PetCharacter& pet) {
    if (auto* panel = _biography.TryGet(); panel && pet.Model && pet.Model->Info)
        panel->FillBiography(pet.Model->Info->GetBiographyEntries(), false);
}

}  // namespace Tessarn
