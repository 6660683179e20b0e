#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// One product the game sells, as it tells the store at start.
struct StoreProduct {
    std::string Id;
    /// Can be bought again; a product that is not is owned once bought.
    bool Consumable = true;
    /// US dollars; the store's price text when it knows no better.
    float PriceUsd = 0;
};

/// A completed purchase: the store delivers it until the game acknowledges its transaction.
struct StoreDelivery {
    std::string ProductId;
    std::string TransactionId;
};

/// The named reasons a purchase did not complete.
enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, AlreadyOwned, PurchaseInProgress };
const char* PurchaseFailureName(PurchaseFailure reason);

/// The answer to one purchase request. A success carries the transaction of its delivery.
struct PurchaseOutcome {
    std::string ProductId;
    bool Success = false;
    std::string TransactionId;
    PurchaseFailure Reason = PurchaseFailure::UserCancelled;
};

/// What a local test store asks before it answers a purchase: the product and its price text;
/// the card answers with one of these.
enum class TestPurchaseAnswer { Buy, Cancel, Fail };
using TestPurchaseCard =
    std::function<void(const std::string& productId, const std::string& priceText, std::function<void(TestPurchaseAnswer)>)>;

/// The platform's purchase service. Every report reaches the game on the main thread, in a later
/// frame than the call that caused it (posted to the main-thread queue).
class Store {
public:
    using Delivered = std::function<void(const StoreDelivery&)>;
    using Prices = std::function<void(const std::map<std::string, std::string>&)>;
    using Answered = std::function<void(const PurchaseOutcome&)>;

    virtual ~Store() = default;

    /// Starts the store with the products on sale. `delivered` hears every completed purchase,
    /// those of this run and those not acknowledged in an earlier one (delivered again now).
    virtual void Start(std::vector<StoreProduct> products, Delivered delivered) = 0;
    /// The price text of every product the store knows, by id.
    virtual void QueryProducts(Prices prices) = 0;
    /// Buys one product. A success is delivered first and answered after.
    virtual void Purchase(const std::string& productId, Answered answered) = 0;
    /// The game holds what the transaction granted; the store forgets its delivery.
    virtual void Acknowledge(const std::string& transactionId) = 0;
    /// The products bought once that cannot be bought again.
    virtual std::vector<std::string> OwnedProducts() const = 0;
    /// A local test store asks through this card before answering; other stores ignore it.
    virtual void SetTestPurchaseCard(TestPurchaseCard card) { (void)card; }
};

/// "$4.99": the price text of a dollar amount, with the en-US rules whatever the machine's locale.
std::string DollarPriceText(float priceUsd);

}  // namespace platform
