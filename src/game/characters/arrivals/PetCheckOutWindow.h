#pragma once
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/characters/arrivals/PetCheckOutWindowArgs.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tessarn {

class AdopterAvatarWidget;
class CharacterBiographyPanel;
class PetAvatarWidget;
struct PetModel;

/// The two incomes per tick a pet's adoption changes, as whole numbers: without the pet and with
/// the adoption income stored in its record.
struct AdoptionIncomeFigures {
    long long Current = 0;
    long long AfterAdoption = 0;
};
AdoptionIncomeFigures AdoptionIncomeOf(const engine::Shared<PetModel>& pet);

/// The adopter waiting for a ready pet beside the pet, with what the shelter earns per tick before
/// and after the adoption. Approving asks for the adoption; refusing sends the adopter away.
class PetCheckOutWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(PetCheckOutWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<PetCheckOutWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PetCheckOutWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    engine::Multicast<> AdoptionRefused;
    const PetCheckOutWindowArgs& Args() const { return _args; }

    void Btn_Approve();
    void Btn_Refuse();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnShowLate() override;
    void MapButtonClickCallbacks() override;

private:
    engine::Ref<engine::Label> _adopterName;
    engine::Ref<CharacterBiographyPanel> _adopterBio;
    engine::Ref<CharacterBiographyPanel> _petBio;
    engine::Ref<engine::Label> _petName;
    engine::Ref<engine::Button> _approveButton;
    engine::Ref<engine::Button> _refuseButton;
    engine::Ref<AdopterAvatarWidget> _adopterWidget;
    engine::Ref<PetAvatarWidget> _petWidget;
    engine::Ref<engine::Label> _currentIncomeValue;
    engine::Ref<engine::Label> _incomeValueAfterAdoption;
    PetCheckOutWindowArgs _args;
};

}  // namespace Tessarn
