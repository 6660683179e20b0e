#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace platform {

class Clock;
class DataFolder;
class MainThreadQueue;

/// A store that keeps its purchases on this machine and charges nothing: what both the desktop and
/// the simulated device sell through. Its ledger file in the data folder holds the deliveries not
/// yet acknowledged, so that a purchase completed just before the game closed is delivered again at
/// the next start, and the non-consumables owned. How a purchase is answered is the subclass's.
class LocalStore : public Store {
public:
    static constexpr const char* kLedgerFileName = "store-ledger.json";
    static constexpr const char* kDamagedFileName = "store-ledger.json.damaged";
    /// A larger ledger is not read: it cannot have come from this store.
    static constexpr std::size_t kMaxLedgerBytes = 64u << 10;
    static constexpr std::size_t kMaxPending = 256;

    LocalStore(DataFolder& folder, MainThreadQueue& mainThread, const Clock& clock);
    ~LocalStore() override;

    void Start(std::vector<StoreProduct> products, Delivered delivered) override;
    void QueryProducts(Prices prices) override;
    void Purchase(const std::string& productId, Answered answered) override;
    void Acknowledge(const std::string& transactionId) override;
    std::vector<std::string> OwnedProducts() const override;

    /// The deliveries waiting for their acknowledgement, oldest first (those of unknown ids too).
    const std::vector<StoreDelivery>& Pending() const { return _pending; }

protected:
    enum class Answer { Buy, Cancel, Fail, Late };
    /// Decides how the purchase of a known product ends; `answer` may run later, on the main thread.
    virtual void Ask(const StoreProduct& product, std::function<void(Answer)> answer) = 0;

private:
    void LoadLedger();
    void WriteLedger();
    void Complete(const std::string& productId, Answer answer, Answered answered);
    const StoreProduct* Find(const std::string& productId) const;

    DataFolder& _folder;
    MainThreadQueue& _mainThread;
    const Clock& _clock;
    std::map<std::string, StoreProduct> _products;
    std::vector<StoreDelivery> _pending;
    std::set<std::string> _owned;
    Delivered _delivered;
    std::uint64_t _counter = 0;
    bool _inFlight = false;
};

}  // namespace platform
