#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "platform/Store.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tessarn::PopupSystem {

/// What the test-purchase card shows and whom it answers.
struct TestPurchaseArgs {
    std::string Title;
    std::string PriceText;
    std::function<void(platform::TestPurchaseAnswer)> Answer;
};

/// The local test store's card: "Test purchase: no money is charged", with Buy, Cancel and Fail.
/// The close button and the back key cancel. Each showing answers once.
class TestPurchaseWindow : public AbstractPopupBase {
    ENGINE_CLASS(TestPurchaseWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<TestPurchaseWindow>& c);

    PopupType Type() const override { return PopupType::IapConnectionPopup; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void HandleCloseButton() override { Answer(platform::TestPurchaseAnswer::Cancel); }

    /// Installs this card as the way the device's store asks (a store that asks nobody ignores it).
    static void UseForStore(platform::Store& store);

protected:
    void OnShow(const PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    void Answer(platform::TestPurchaseAnswer answer);
    void OnBuy() { Answer(platform::TestPurchaseAnswer::Buy); }
    void OnCancel() { Answer(platform::TestPurchaseAnswer::Cancel); }
    void OnFail() { Answer(platform::TestPurchaseAnswer::Fail); }

    engine::Ref<engine::Label> _itemText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _failBtn;
    std::function<void(platform::TestPurchaseAnswer)> _answer;
};

}  // namespace Tessarn::PopupSystem
