/*
 * Shows an adopter beside a pet with the income before and after the adoption, and turns the
 * player's choice into a request. OnShow stores the arguments and fills names, avatars and
 * incomes; OnShowLate then fills the biographies from the same stored arguments, so it has to come
 * after. The window changes no adoption state itself: approving publishes an event, refusing calls
 * the `AdoptionRefused` listeners, and both then hide it.
 */
#include "game/characters/arrivals/PetCheckOutWindow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/arrivals/AdopterAvatarWidget.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/arrivals/AdopterCharacterEvents.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn {

namespace {

// Drops the fraction toward zero: 12.9 gives 12 and -12.9 gives -12. NaN and the infinities give
// 0, and a finite 1e20 is held at about 9e18.
long long WholePart(float value) {
    // A sum past what a whole number holds shows the largest one rather than a wrapped figure.
    if (!std::isfinite(value)) return 0;
    // Just under the largest long long, about 9.22e18, so the cast below cannot overflow.
    constexpr float kLimit = 9.0e18f;
    return static_cast<long long>(std::trunc(std::fmin(std::fmax(value, -kLimit), kLimit)));
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* live = label.TryGet()) live->SetText(text);
}

// Names are keys into the Characters sheet, and a missing key gives empty text. A first name Ann,
// a last name Lee and an age of 34 give "Ann Lee, 34".
std::string AdopterTitle(const AdopterInfoModel& info) {
    auto text = [](const NullableText& key) { return key ? Lang::Get(*key, ESheet::Characters) : std::string(); };
    return text(info.Name) + Utils::TextFormat::Format(" {0}, {1}", text(info.LastName), std::int64_t{info.Age});
}

}  // namespace

// Asks the same income function twice, first with no pet and then with this one, and cuts each
// result to a whole number separately. Without the income system both figures are 0.
AdoptionIncomeFigures AdoptionIncomeOf(const engine::Shared<PetModel>& pet) {
    const auto* income = Get::Service<PassiveIncomeSystem>();
    if (!income) return {};
    return {WholePart(income->OneTimeAdoptionIncome({})), WholePart(income->OneTimeAdoptionIncome(pet))};
}

void PetCheckOutWindow::Describe(engine::ClassBuilder<PetCheckOutWindow>& c) {
    c.Field<&PetCheckOutWindow::_adopterName>("_adopterName")
        .Field<&PetCheckOutWindow::_adopterBio>("_adopterBio")
        .Field<&PetCheckOutWindow::_petBio>("_petBio")
        .Field<&PetCheckOutWindow::_petName>("_petName")
        .Field<&PetCheckOutWindow::_approveButton>("_approveButton")
        .Field<&PetCheckOutWindow::_refuseButton>("_refuseButton")
        .Field<&PetCheckOutWindow::_adopterWidget>("_adopterWidget")
        .Field<&PetCheckOutWindow::_petWidget>("_petWidget")
        .Field<&PetCheckOutWindow::_currentIncomeValue>("_currentIncomeValue")
        .Field<&PetCheckOutWindow::_incomeValueAfterAdoption>("_incomeValueAfterAdoption");
}

void PetCheckOutWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    const PetCheckOutWindowArgs* shown = CheckOutArgsOf(args);
    // Arguments of another type reset the stored ones, so the pair of an earlier showing cannot be
    // approved by mistake.
    _args = shown ? *shown : PetCheckOutWindowArgs{};
    AdopterCharacter* adopter = _args.Adopter.TryGet();
    PetCharacter* pet = _args.Pet.TryGet();
    if (!adopter || !pet) {
        engine::Log::Error("[Popup] {} shown without its adopter and pet", engine::EnumName(Type()));
        return;
    }
    if (auto* widget = _adopterWidget.TryGet()) widget->Set(adopter->Model.Info);
    if (auto* widget = _petWidget.TryGet(); widget && pet->Model) widget->Set({.Model = pet->Model, .AvatartType = PetAvatarType::CheckOut});
    SetText(_adopterName, AdopterTitle(adopter->Model.Info));
    const auto* info = pet->Model ? pet->Model->Info.TryGet() : nullptr;
    // A pet without a name clears the label, so the previous pet's name does not stay on screen.
    SetText(_petName, info && info->Name ? *info->Name : std::string());
    const AdoptionIncomeFigures income = AdoptionIncomeOf(pet->Model);
    SetText(_currentIncomeValue, std::to_string(income.Current));
    SetText(_incomeValueAfterAdoption, std::to_string(income.AfterAdoption));
}

// The refs are resolved again, since either character may have gone after OnShow. Each biography
// is filled on its own, so a missing pet does not hold back the adopter's.
void PetCheckOutWindow::OnShowLate() {
    AdopterCharacter* adopter = _args.Adopter.TryGet();
    PetCharacter* pet = _args.Pet.TryGet();
    if (auto* bio = _adopterBio.TryGet(); bio && adopter) bio->FillBiography(adopter->Model.Info.GetBiographyEntries(), false);
    const auto* info = pet && pet->Model ? pet->Model->Info.TryGet() : nullptr;
    if (auto* bio = _petBio.TryGet(); bio && info) bio->FillBiography(info->GetBiographyEntries(), false);
}

void PetCheckOutWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_approveButton.TryGet(), engine::Bind<&PetCheckOutWindow::Btn_Approve>(this));
    // The tutorial activates approval through the same method as a click, so both take the same
    // path.
    BindTutorialActivation(_approveButton.TryGet(), engine::Bind<&PetCheckOutWindow::Btn_Approve>(this));
    MapButton(_refuseButton.TryGet(), engine::Bind<&PetCheckOutWindow::Btn_Refuse>(this));
}

// PetCheckOutService listens here and asks for a new adopter; the listeners are called before the
// window hides.
void PetCheckOutWindow::Btn_Refuse() {
    if (AdoptionRefused.Count() > 0) AdoptionRefused.Invoke();
    Hide();
}

// The refs are passed on unchecked, as PetCheckOutService tests both against its waiting list and
// the free adopter before it accepts.
void PetCheckOutWindow::Btn_Approve() {
    ViewEventBus::Publish(EventRequestAdoptPet{{}, _args.Adopter, _args.Pet});
    Hide();
}

}  // namespace Tessarn
