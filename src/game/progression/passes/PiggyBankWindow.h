#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class AudioSceneSpawner;
class PiggyBankViewOrigin;
class ProgressBarView;

/// The piggy bank: the pig, how full it is, its price and the buy button; after the purchase the
/// pig breaks and the window shows what it paid while the bar drains.
class PiggyBankWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(PiggyBankWindow, PopupSystem::AbstractPopupBase)
public:
    PiggyBankWindow() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<PiggyBankWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PiggyBankWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Breaks the pig: shows the paid coins and drains the bar from `paid` of `max` over `duration`.
    void PlaySuccess(float paid, float max, float duration);
    bool IsShowingPurchased() const { return _purchased; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;
    void Update(float deltaTime) override;

private:
    void OnProgress(float);
    void OnAvailability(bool available);
    void ShowProgress(float current, float max);
    void ShowBankImage();
    void OnBuyClicked();
    void StopListening();

    engine::Ref<engine::Button> _buyButton;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Label> _buyButtonText;
    engine::Ref<engine::Label> _purchaseMessage;
    engine::Ref<AudioSceneSpawner> _pigBreakSound;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Icon> _bankImage;
    std::string _emptyImage;
    std::string _purchasableImage;
    std::string _maxedImage;
    std::string _openedImage;
    engine::Ref<engine::GameObject> _openEffect;
    engine::Ref<engine::GameObject> _commonState;
    engine::Ref<engine::GameObject> _purchasedState;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Label> _collectedAmountText;
    engine::Color _inactiveButtonTextColor{0.6f, 0.55f, 0.5f, 1};
    engine::Color _activeButtonTextColor{1, 1, 1, 1};
    engine::Color _activePriceTextColor{1, 1, 1, 1};

    engine::Shared<PiggyBankViewOrigin> _origin;
    bool _purchased = false;
    bool _barPending = false;
    float _paid = 0;
    float _paidMax = 0;
    float _drainDuration = 0;
    float _drainElapsed = -1;
};

}  // namespace Tessarn
