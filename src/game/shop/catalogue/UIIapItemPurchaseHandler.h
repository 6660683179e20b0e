#pragma once
#include <string>

#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventIapItemPurchaseInitiated;
struct EventShopItemPurchased;
struct EventIapItemPurchaseFailed;

/// The waiting window while a purchase is with the store, and the error window when it fails.
class UIIapItemPurchaseHandler : public Service {
public:
    static constexpr const char* kTitleColor = "#57BA4A";

    void Init() override;

    /// "Item <title> purchase failed.\nReason: <reason>", the title coloured and escaped.
    static std::string FailureText(const std::string& title, const std::string& reason);

private:
    void OnIapItemPurchaseInitiated(const EventIapItemPurchaseInitiated& e);
    void OnShopItemPurchased(const EventShopItemPurchased& e);
    void OnIapitemPurchaseFailed(const EventIapItemPurchaseFailed& e);
};

}  // namespace Tessarn
