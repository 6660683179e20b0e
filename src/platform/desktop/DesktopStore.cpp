/*
 * Turns a purchase request into a call of the card with the product's id and dollar price text,
 * then maps the card's choice back to the store's own answer.
 */
#include "platform/desktop/DesktopStore.h"

#include <spdlog/spdlog.h>

namespace platform::desktop {

void DesktopStore::Ask(const StoreProduct& product, std::function<void(Answer)> answer) {
    if (!_card) {
        spdlog::warn("[Store] no test-purchase card to ask; the purchase of \"{}\" is cancelled", product.Id);
        answer(Answer::Cancel);
        return;
    }
    _card(product.Id, DollarPriceText(product.PriceUsd), [answer = std::move(answer)](TestPurchaseAnswer chosen) {
        // A choice other than Buy or Fail counts as Cancel.
        answer(chosen == TestPurchaseAnswer::Buy    ? Answer::Buy
               : chosen == TestPurchaseAnswer::Fail ? Answer::Fail
                                                    : Answer::Cancel);
    });
}

}  // namespace platform::desktop
