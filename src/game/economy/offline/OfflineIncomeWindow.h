#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tessarn {
class ShopManagerView;
}

namespace Tessarn::PopupSystem {

/// What the offline window shows: the coins paid, the balance before them and the vault cap.
struct OfflineIncomeWindowArgs {
    std::int32_t Income = 0;
    std::int32_t CurrencyCurrent = 0;
    std::int32_t CurrencyCapacity = 0;
    bool CanDoubleIncome = false;
    /// The coins that did not fit under the cap; negative when everything fitted.
    std::int32_t IncomeOverSafeCap = 0;
};

/// The vault figures the window draws, worked out once from its arguments.
struct OfflineIncomeFill {
    /// Balance over cap, and (balance + income) over cap; a cap of 0 reads as a full vault.
    float Current = 0;
    float AfterIncome = 0;
    /// The "n %" of the fill text, from AfterIncome.
    std::int32_t Percent = 0;
    /// The vault is nearly full: the warning replaces the fill text.
    bool Warning = false;

    static OfflineIncomeFill Of(const OfflineIncomeWindowArgs& args);
};

/// Shows what the shelter earned while the player was away and how full the vault is, with the
/// video that pays it once more and the vault expander offer that pays back what did not fit.
class OfflineIncomeWindow : public AbstractPopupBase {
    ENGINE_CLASS(OfflineIncomeWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<OfflineIncomeWindow>& c);
    /// The balance share from which the window warns that the vault is nearly full.
    static constexpr float WarningThreshold = 0.7f;

    PopupType Type() const override { return PopupType::OfflineIncomeWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    /// Takes the coins: their claim effect flies to the HUD, then the window closes.
    void HandleCloseButton() override;

    void Btn_DoubleOfflineIncome();
    /// The manager card's purchase went through: pays back what did not fit, then takes the coins.
    void OnIapSuccess();
    void OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& activeManagers);

    const OfflineIncomeWindowArgs& Arguments() const { return _args; }
    /// (coins over the cap, the bought manager offer); every listener goes when the window hides.
    engine::Multicast<std::int32_t, ManagerOfferType> CompensateAfterIap;

protected:
    void OnShow(const PopupArgs& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void Fill();
    void SetGrouped(const engine::Ref<engine::Label>& label, std::int32_t value, bool plus);
    static void SetActive(engine::GameObject* object, bool active);

    engine::Ref<engine::Label> _incomeText;
    engine::Ref<engine::Label> _currSafeFillText;
    engine::Ref<engine::Label> _totalSafeCapText;
    engine::Ref<engine::GameObject> _warning;
    engine::Ref<engine::Label> _previousAmountText;
    engine::Ref<engine::Label> _currentFillText;
    engine::Ref<engine::Label> _addedAmountText;
    engine::Ref<engine::Label> _addedFillText;
    engine::Ref<engine::Image> _currentFillSlider;
    engine::Ref<engine::Image> _addedFillSlider;
    engine::Ref<engine::Image> _fullSafeSlider;
    engine::Ref<engine::GameObject> _videoButtonArea;
    engine::Ref<engine::Button> _videoButton;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::GameObject> _managerOfferArea;
    engine::Ref<ShopManagerView> _managerOfferCard;
    OfflineIncomeWindowArgs _args;
    bool _listensToManagers = false;
};

}  // namespace Tessarn::PopupSystem
