#pragma once
#include "platform/LocalStore.h"

namespace platform::desktop {

/// The local test store: nothing is charged and nothing leaves the machine. Each purchase is
/// answered on the game's test-purchase card (Buy, Cancel or Fail); without a card it is cancelled.
class DesktopStore : public LocalStore {
public:
    using LocalStore::LocalStore;
    void SetTestPurchaseCard(TestPurchaseCard card) override { _card = std::move(card); }

protected:
    void Ask(const StoreProduct& product, std::function<void(Answer)> answer) override;

private:
    TestPurchaseCard _card;
};

}  // namespace platform::desktop
