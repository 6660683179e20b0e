#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/characters/arrivals/AdopterAvatarWidget.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/arrivals/AdopterCharacterEvents.h"
#include "game/characters/arrivals/AdopterCharactersSystem.h"
#include "game/characters/arrivals/PetCheckOutService.h"
#include "game/characters/arrivals/PetCheckOutWindow.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "support/ErrorLog.h"
#include "support/ShelterScenery.h"
#include "support/ShippedLocation.h"
#include "support/WindowScene.h"

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

namespace {

std::vector<ServiceRegistration> AdoptionServices() {
    auto services = support::ProgressLocationServices();
    services.push_back({"CurrencySystem", {.Priority = 200}, &support::MakeService<CurrencySystem>});
    services.push_back({"PassiveIncomeSystem", {.Priority = 101}, &support::MakeService<PassiveIncomeSystem>});
    services.push_back({"CharacterInfoSystem", {}, &support::MakeService<CharacterInfoSystem>});
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"AdopterCharactersSystem", {}, &support::MakeService<AdopterCharactersSystem>});
    services.push_back({"PetCharactersSpawnSystem", {}, &support::MakeService<PetCharactersSpawnSystem>});
    services.push_back({"PetCharactersSystem", {}, &support::MakeService<PetCharactersSystem>});
    services.push_back({"PetCheckOutService", {}, &support::MakeService<PetCheckOutService>});
    return services;
}

engine::Shared<PetModel> SavedPet(const std::string& name, bool ready) {
    auto pet = engine::MakeShared<PetModel>();
    pet->Info = engine::MakeShared<PetInfoModel>();
    pet->Info->Name = name;
    pet->Visual = engine::MakeShared<PetVisualModel>();
    pet->Visual->ParamId = 2;
    pet->Position = glm::vec3(2, 0, 2);
    pet->MaxLevel = 3;
    pet->Level = ready ? 3 : 1;
    return pet;
}

/// The first shipped shelter with the pets, the adopters and the check-out, without windows: an
/// approval hands the pet over at once.
class Adoption : public ::testing::Test {
protected:
    Adoption() {
        static const auto services = AdoptionServices();
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, support::RegisterShelterScenery);
        Get::Service<GameTimeService>()->ApplyLoadedProgress(9, 1);
        adopters = Get::Service<AdopterCharactersSystem>();
        checkOut = Get::Service<PetCheckOutService>();
        pets = Get::Service<PetCharactersSystem>();
        EventBuses::Current().Service.Subscribe<EventPetAdopted>(
            engine::Delegate<void(const EventPetAdopted&)>::Unowned([this](const EventPetAdopted& e) { adopted.push_back(e.Pet.TryGet()); }));
    }

    void Load(std::vector<engine::Shared<PetModel>> saved) {
        // The saved progress's own record, so a check-out takes the pet out of what is saved.
        auto progress = Get::Service<ProgressStorageService>()->ProgressData();
        record = engine::MakeShared<LocationModel>();
        record->Id = "Location1";
        record->Pets = std::move(saved);
        progress->Locations.insert_or_assign("Location1", record);
        Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
    }
    PetCharacter& Pet(std::size_t i) { return *pets->PetCharacters().at(i); }
    void Approve(AdopterCharacter* adopter, PetCharacter& pet) {
        ViewEventBus::Publish(EventRequestAdoptPet{{}, adopter, &pet});
    }
    void Frames(int count) {
        auto* characters = Get::Service<CharactersSystem>();
        for (int i = 0; i < count; ++i) characters->Update(0.1f, 0.1f);
    }

    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    AdopterCharactersSystem* adopters = nullptr;
    PetCheckOutService* checkOut = nullptr;
    PetCharactersSystem* pets = nullptr;
    engine::Shared<LocationModel> record;
    std::vector<PetCharacter*> adopted;
};

// Ready pets wait once each; every new one replaces the waiting adopter where it stands; a pet
// that goes leaves the list.
TEST_F(Adoption, EachReadyPetWaitsOnceAndReplacesTheWaitingAdopter) {
    Load({SavedPet("Luna", true), SavedPet("Milo", false), SavedPet("Pip", true)});
    ASSERT_EQ(checkOut->PetsForAdoption().size(), 2u);
    AdopterCharacter* waiting = adopters->FreeAdopter();
    ASSERT_NE(waiting, nullptr);
    const auto& characters = Get::Service<CharactersSystem>()->Characters();
    EXPECT_EQ(std::count_if(characters.begin(), characters.end(),
                            [](const auto& c) { return c->Type() == CharacterType::Adopter && !c->IsDestroyed(); }),
              1);
    const glm::vec3 point = Get::Service<LocationLoadService>()->CurrentLocationView()->AdopterCharacterSpawnPoint->GetTransform().Position();
    EXPECT_FLOAT_EQ(waiting->Position().x, point.x);
    EXPECT_FLOAT_EQ(waiting->Position().z, point.z);

    // Announcing the same pet again neither lists it twice nor sends its adopter away.
    ViewEventBus::Publish(EventPetReadyForAdoption{{}, &Pet(0)});
    EXPECT_EQ(checkOut->PetsForAdoption().size(), 2u);
    EXPECT_EQ(adopters->FreeAdopter(), waiting);

    // A refusal: the adopter vanishes and another stands in its place.
    engine::Ref<AdopterCharacter> refused(waiting);
    checkOut->RequestToSpawnNewAdopter();
    EXPECT_TRUE(!refused || refused->IsDestroyed());
    ASSERT_NE(adopters->FreeAdopter(), nullptr);
    EXPECT_NE(adopters->FreeAdopter(), waiting);

    Pet(2).Destroy();
    ASSERT_EQ(checkOut->PetsForAdoption().size(), 1u);
    EXPECT_EQ(checkOut->PetsForAdoption().front(), &Pet(0));
}

// An approval needs a waiting, ready pet and the adopter now waiting, and acts once: the pet's
// record moves (the same record, not a copy) from the pets to the adopted pets, the income hears
// of it once, and the pair walk out and go.
TEST_F(Adoption, AnApprovalHandsTheSameRecordOverOnceAndThePairLeaveTogether) {
    Load({SavedPet("Luna", true), SavedPet("Milo", false)});
    PetCharacter& luna = Pet(0);
    PetCharacter& milo = Pet(1);
    const engine::Shared<PetModel> model = luna.Model;
    AdopterCharacter* first = adopters->FreeAdopter();
    ASSERT_NE(first, nullptr);

    Approve(first, milo);  // not ready
    checkOut->RequestToSpawnNewAdopter();
    Approve(first, luna);  // no longer the waiting adopter
    EXPECT_TRUE(adopted.empty());
    EXPECT_TRUE(luna.IsCheckedIn);

    AdopterCharacter* adopter = adopters->FreeAdopter();
    engine::Ref<AdopterCharacter> leaving(adopter);
    auto* income = Get::Service<PassiveIncomeSystem>();
    const float before = income->GetPassiveIncomePerGameHour(true);
    Approve(adopter, luna);
    Approve(adopter, luna);
    ASSERT_EQ(adopted.size(), 1u);
    EXPECT_EQ(adopted.front(), &luna);
    EXPECT_FALSE(luna.IsCheckedIn);
    EXPECT_FALSE(luna.ViewOrigin().IsReadyForAdoption.Value());
    EXPECT_EQ(std::count(record->Pets.begin(), record->Pets.end(), model), 0);
    ASSERT_EQ(record->AdoptedPets.size(), 1u);
    EXPECT_EQ(record->AdoptedPets.front().Get(), model.Get());
    EXPECT_EQ(luna.Adopter.Value().TryGet(), adopter);
    EXPECT_EQ(leaving->AdoptedPet.Value().TryGet(), &luna);
    // Nobody else is waiting for a home, so nobody else comes.
    EXPECT_EQ(adopters->FreeAdopter(), nullptr);
    EXPECT_FLOAT_EQ(income->GetPassiveIncomePerGameHour(true), before + static_cast<float>(model->AdoptedIncome));

    engine::Ref<PetCharacter> gone(luna);
    for (int i = 0; i < 2000 && leaving && !leaving->IsDestroyed(); ++i) Frames(1);
    EXPECT_TRUE(!leaving || leaving->IsDestroyed());
    EXPECT_TRUE(!gone || gone->IsDestroyed());
    Frames(1);
    EXPECT_EQ(pets->PetCharacters().size(), 1u);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// With two pets ready, the first adoption calls a new adopter for the second.
TEST_F(Adoption, TheNextWaitingPetGetsANewAdopterAfterAnAdoption) {
    Load({SavedPet("Luna", true), SavedPet("Pip", true)});
    Approve(adopters->FreeAdopter(), Pet(0));
    ASSERT_EQ(adopted.size(), 1u);
    ASSERT_NE(adopters->FreeAdopter(), nullptr);
    EXPECT_EQ(adopters->FreeAdopter()->AdoptedPet.Value().TryGet(), nullptr);
    EXPECT_EQ(checkOut->PetsForAdoption(), std::vector<PetCharacter*>{&Pet(1)});
}

// The waiting adopter is forgotten when it is destroyed or its location unloads; a check-out
// asked for with nobody waiting brings someone first; a walk out that cannot start takes the pet
// along at once.
TEST_F(Adoption, NoAdopterOutlivesItsPlaceAndAFailedWalkTakesThePetAlong) {
    Load({SavedPet("Luna", true)});
    adopters->FreeAdopter()->Destroy();
    EXPECT_EQ(adopters->FreeAdopter(), nullptr);
    ViewEventBus::Publish(EventRequestShowCheckOutWindow{{}, &Pet(0)});
    ASSERT_NE(adopters->FreeAdopter(), nullptr);

    Get::Service<LocationLoadService>()->CurrentLocationView()->EmployeeCharacterSpawnPoint.Reset();
    engine::Ref<AdopterCharacter> adopter(adopters->FreeAdopter());
    engine::Ref<PetCharacter> luna(Pet(0));
    Approve(adopter.TryGet(), *luna);
    EXPECT_TRUE(!adopter || adopter->IsDestroyed());
    EXPECT_TRUE(!luna || luna->IsDestroyed());
    EXPECT_EQ(record->AdoptedPets.size(), 1u);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_NE(log.Lines.back().find("cannot walk out"), std::string::npos) << log.Lines.back();

    Load({SavedPet("Pip", true)});
    ASSERT_NE(adopters->FreeAdopter(), nullptr);
    Get::Service<LocationLoadService>()->UnloadLocation();
    EXPECT_EQ(adopters->FreeAdopter(), nullptr);
    EXPECT_TRUE(checkOut->PetsForAdoption().empty());
}

}  // namespace

namespace {

/// The same shelter with the window manager, so the check-out and the celebration really open.
class AdoptionWindows : public Adoption {
protected:
    AdoptionWindows() {
        support::RegisterBareWindowScene(*app);
        app->Scenes().Load("Core");
    }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    /// A second of frames, for the windows' open and close animations.
    void Settle() {
        for (int i = 0; i < 60; ++i) app->RunFrame(1.0 / 60, false);
    }
    template <class T>
    static T& Window(PopupType type) { return *Popups().GetPopupByType<T>(type); }
    static std::string Text(engine::Component& window, const char* path) {
        return window.Owner().Find(path)->GetComponent<engine::Label>()->Text;
    }
};

// The check-out shows the waiting adopter and the pet with the income before and after; a refusal
// brings another adopter; an approval waits for the celebration, a second one while it is open
// changes nothing, and closing it hands the pet over once.
TEST_F(AdoptionWindows, TheCelebrationHoldsThePetUntilItClosesAndASecondApprovalDoesNothing) {
    Load({SavedPet("Luna", true)});
    PetCharacter& luna = Pet(0);
    ViewEventBus::Publish(EventRequestShowCheckOutWindow{{}, &luna});
    ASSERT_TRUE(Popups().IsPopupShowed(PopupType::PetCheckOutWindow));
    auto& checkOut = Window<PetCheckOutWindow>(PopupType::PetCheckOutWindow);
    AdopterCharacter* first = adopters->FreeAdopter();
    EXPECT_EQ(checkOut.Args().Adopter.TryGet(), first);
    EXPECT_NE(Text(checkOut, "Panel/Card/AdopterName").find(", " + std::to_string(first->Model.Info.Age)), std::string::npos);
    EXPECT_EQ(Text(checkOut, "Panel/Card/PetName"), "Luna");
    const AdoptionIncomeFigures income = AdoptionIncomeOf(luna.Model);
    EXPECT_EQ(Text(checkOut, "Panel/Card/Income/Now"), std::to_string(income.Current));
    EXPECT_EQ(Text(checkOut, "Panel/Card/Income/After"), std::to_string(income.AfterAdoption));

    checkOut.Btn_Refuse();
    Settle();
    EXPECT_FALSE(Popups().IsPopupShowed(PopupType::PetCheckOutWindow));
    ASSERT_NE(adopters->FreeAdopter(), nullptr);
    EXPECT_NE(adopters->FreeAdopter(), first);

    ViewEventBus::Publish(EventRequestShowCheckOutWindow{{}, &luna});
    Settle();
    checkOut.Btn_Approve();
    Settle();
    ASSERT_TRUE(Popups().IsPopupShowed(PopupType::PetCheckOutCelebrationWindow));
    EXPECT_TRUE(this->checkOut->IsAdoptionPending());
    Approve(adopters->FreeAdopter(), luna);
    EXPECT_TRUE(adopted.empty());
    EXPECT_TRUE(record->AdoptedPets.empty());

    Popups().HidePopupByType(PopupType::PetCheckOutCelebrationWindow);
    Settle();
    EXPECT_EQ(adopted.size(), 1u);
    EXPECT_EQ(record->AdoptedPets.size(), 1u);
    EXPECT_FALSE(this->checkOut->IsAdoptionPending());
}

// A figure index no adopter look has: one error naming it, and the portrait shown before stays.
TEST_F(AdoptionWindows, AnUnknownFigureKeepsThePortraitAndSaysWhichIndex) {
    Load({SavedPet("Luna", true)});
    ViewEventBus::Publish(EventRequestShowCheckOutWindow{{}, &Pet(0)});
    auto& widget = *Window<PetCheckOutWindow>(PopupType::PetCheckOutWindow).Owner().Find("Panel/Card/Adopter")->GetComponent<AdopterAvatarWidget>();
    const std::string shown = widget.Portrait();
    ASSERT_FALSE(shown.empty());
    AdopterInfoModel stranger;
    stranger.VisualIndex = 99;
    widget.Set(stranger);
    EXPECT_EQ(widget.Portrait(), shown);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "Could not find icon for adopter with index 99");
}

}  // namespace
