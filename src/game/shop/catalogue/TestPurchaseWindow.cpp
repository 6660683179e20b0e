/*
 * Asks the player to answer a test purchase and passes that answer back to the store. UseForStore
 * hands the store a callback that opens the card with a title, a price and a reply function;
 * OnShow keeps the reply, and the buttons end in Answer, which hides the card and calls it. When
 * the card can't be opened, the purchase is cancelled at once.
 */
#include "game/shop/catalogue/TestPurchaseWindow.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/shop/catalogue/IapItemsService.h"

namespace Tessarn::PopupSystem {

void TestPurchaseWindow::Describe(engine::ClassBuilder<TestPurchaseWindow>& c) {
    c.Field<&TestPurchaseWindow::_itemText>("_itemText")
        .Field<&TestPurchaseWindow::_priceText>("_priceText")
        .Field<&TestPurchaseWindow::_buyBtn>("_buyBtn")
        .Field<&TestPurchaseWindow::_cancelBtn>("_cancelBtn")
        .Field<&TestPurchaseWindow::_failBtn>("_failBtn");
}

void TestPurchaseWindow::UseForStore(platform::Store& store) {
    store.SetTestPurchaseCard([](const std::string& productId, const std::string& priceText,
                                 std::function<void(platform::TestPurchaseAnswer)> answer) {
        auto* popups = PopupManager::Instance();
        try {
            if (popups) {
                popups->ShowPopup(PopupType::IapConnectionPopup,
                                  TestPurchaseArgs{IapItemsService::LocalizedTitle(productId), priceText, answer});
                return;
            }
        } catch (const std::out_of_range&) {
        }
        // Reached when there is no manager or ShowPopup threw out_of_range; answer was copied into
        // the arguments, so it can still be called here.
        engine::Log::Error("[Shop] no test-purchase card to show; the purchase of \"{}\" is cancelled", productId);
        answer(platform::TestPurchaseAnswer::Cancel);
    });
}

void TestPurchaseWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // A card still open from an earlier request is answered now, so no request is left hanging.
    if (auto stale = std::exchange(_answer, nullptr)) stale(platform::TestPurchaseAnswer::Cancel);
    TestPurchaseArgs given;
    // The pointer form of any_cast gives null for other argument types, leaving empty texts and no
    // reply.
    if (const auto* passed = std::any_cast<TestPurchaseArgs>(&args)) given = *passed;
    _answer = std::move(given.Answer);
    if (auto* item = _itemText.TryGet()) item->SetText(given.Title);
    if (auto* price = _priceText.TryGet()) price->SetText(given.PriceText);
}

void TestPurchaseWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_buyBtn.TryGet(), engine::Bind<&TestPurchaseWindow::OnBuy>(this));
    MapButton(_cancelBtn.TryGet(), engine::Bind<&TestPurchaseWindow::OnCancel>(this));
    MapButton(_failBtn.TryGet(), engine::Bind<&TestPurchaseWindow::OnFail>(this));
}

void TestPurchaseWindow::Answer(platform::TestPurchaseAnswer answer) {
    // Taken out before Hide and the call, so a nested Answer finds no old reply to call again.
    auto reply = std::move(_answer);
    _answer = nullptr;
    if (IsShowed()) Hide();
    if (reply) reply(answer);
}

}  // namespace Tessarn::PopupSystem
