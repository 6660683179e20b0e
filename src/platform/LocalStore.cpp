/*
 * Sells products without charging and records the purchases in a JSON ledger, so that
 * unacknowledged ones survive a restart. Start loads the ledger and delivers again what is
 * pending. Purchase checks the request and passes it to Ask, whose answer reaches Complete; that
 * records the delivery and posts it to the game. Acknowledge then drops it from _pending and notes
 * a non-consumable as owned. Callbacks to the game go through the main-thread queue, so none runs
 * inside the call that caused it. No lock guards the members, so calls belong on one thread.
 */
#include "platform/LocalStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/MainThreadQueue.h"

namespace platform {

const char* PurchaseFailureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::AlreadyOwned: return "AlreadyOwned";
        case PurchaseFailure::PurchaseInProgress: return "PurchaseInProgress";
    }
    return "Unknown";
}

std::string DollarPriceText(float priceUsd) {
    // NaN fails every comparison, so the negated test catches it where `priceUsd < 0` would not.
    // The upper bound also keeps the conversion to an integer in range.
    if (!(priceUsd >= 0) || priceUsd > 1e7f) priceUsd = 0;  // NaN and absurd amounts show as free
    // Adding half a cent before truncating rounds to the nearest: 4.99f is slightly below 4.99 and
    // gives about 499.49998, so 499 cents and "$4.99".
    const auto cents = static_cast<long long>(static_cast<double>(priceUsd) * 100.0 + 0.5);
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

namespace {

/// Plain ids only: letters, digits and ". _ -", as stores allow, and not too long.
bool IsPlainId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

}  // namespace

// Only references are kept, so all three objects must outlive the store. Nothing is read until
// Start.
LocalStore::LocalStore(DataFolder& folder, MainThreadQueue& mainThread, const Clock& clock)
    : _folder(folder), _mainThread(mainThread), _clock(clock) {}

LocalStore::~LocalStore() = default;

// Fills _counter, _pending and _owned from the file. A missing ledger, as on a first run, leaves
// them as they are.
void LocalStore::LoadLedger() {
    const std::string where = fmt::format("{}/{}", _folder.Path(), kLedgerFileName);
    std::optional<std::string> text = _folder.Read(kLedgerFileName);
    if (!text) return;
    std::string problem;
    nlohmann::json parsed;
    // Tested before parsing, so an oversized file costs no parse.
    if (text->size() > kMaxLedgerBytes) {
        problem = fmt::format("{} bytes, more than the {} a ledger may hold", text->size(), kMaxLedgerBytes);
    } else {
        try {
            parsed = nlohmann::json::parse(*text);
            if (!parsed.is_object()) problem = fmt::format("the top level is {}, not an object", parsed.type_name());
        } catch (const nlohmann::json::exception& error) {
            problem = error.what();
        }
    }
    if (!problem.empty()) {
        spdlog::error("[Store] {}: damaged ({}); no purchase is delivered from it, the file is kept as {}", where,
                      problem, kDamagedFileName);
        // Written at once rather than queued, because the next WriteLedger replaces the original
        // file.
        _folder.ReplaceNow(kDamagedFileName, *text);
        return;
    }
    // A negative, fractional or textual counter is ignored and the current one stays.
    if (auto counter = parsed.find("counter"); counter != parsed.end() && counter->is_number_unsigned())
        _counter = counter->get<std::uint64_t>();
    if (auto pending = parsed.find("pending"); pending != parsed.end() && pending->is_array()) {
        std::size_t index = 0;
        for (const auto& entry : *pending) {
            // value() throws on anything but an object, hence the test first; a missing field
            // becomes null and fails is_string below.
            const auto product = entry.is_object() ? entry.value("product", nlohmann::json()) : nlohmann::json();
            const auto transaction = entry.is_object() ? entry.value("transaction", nlohmann::json()) : nlohmann::json();
            const bool sound = product.is_string() && transaction.is_string() && IsPlainId(product.get<std::string>()) &&
                               IsPlainId(transaction.get<std::string>());
            if (!sound || _pending.size() >= kMaxPending) {
                spdlog::error("[Store] {}: pending entry {} is {}; skipped", where, index,
                              sound ? "past the limit" : "not a plain product and transaction id");
            } else {
                _pending.push_back({product.get<std::string>(), transaction.get<std::string>()});
            }
            // Counts skipped entries too, so the log gives the position in the file.
            ++index;
        }
    }
    // Unlike pending entries, unusable owned ids are dropped without a log line; the set absorbs
    // duplicates.
    if (auto owned = parsed.find("owned"); owned != parsed.end() && owned->is_array())
        for (const auto& id : *owned)
            if (id.is_string() && IsPlainId(id.get<std::string>()) && _owned.size() < kMaxPending)
                _owned.insert(id.get<std::string>());
}

// Writes the whole state each time, so it must follow every change to _pending or _owned that has
// to last.
void LocalStore::WriteLedger() {
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& delivery : _pending)
        pending.push_back({{"product", delivery.ProductId}, {"transaction", delivery.TransactionId}});
    nlohmann::json ledger = {{"counter", _counter}, {"pending", pending}, {"owned", _owned}};
    _folder.Replace(kLedgerFileName, ledger.dump(1));
}

void LocalStore::Start(std::vector<StoreProduct> products, Delivered delivered) {
    _products.clear();
    // The key is taken before the move assignment runs, so the id is still intact. Of two products
    // with one id, the later wins.
    for (auto& product : products) _products[product.Id] = std::move(product);
    _delivered = std::move(delivered);
    // Cleared so that a second Start does not list the loaded entries twice.
    _pending.clear();
    _owned.clear();
    LoadLedger();
    // Deliveries of ids not on sale stay in the ledger untouched: a later version may sell them.
    std::vector<StoreDelivery> again;
    for (const auto& delivery : _pending) {
        if (Find(delivery.ProductId))
            again.push_back(delivery);
        else
            spdlog::warn("[Store] pending purchase {} of unknown product \"{}\" kept, not delivered",
                         delivery.TransactionId, delivery.ProductId);
    }
    if (again.empty()) return;
    // The loop runs over a copy because the handler may call Acknowledge, which erases from
    // _pending. The store must still exist when the queue runs this.
    _mainThread.Post([this, again] {
        for (const auto& delivery : again)
            if (_delivered) _delivered(delivery);
    });
}

void LocalStore::QueryProducts(Prices prices) {
    std::map<std::string, std::string> texts;
    for (const auto& [id, product] : _products) texts[id] = DollarPriceText(product.PriceUsd);
    _mainThread.Post([prices = std::move(prices), texts] {
        if (prices) prices(texts);
    });
}

// The pointer is valid until the next Start, which clears the map.
const StoreProduct* LocalStore::Find(const std::string& productId) const {
    auto found = _products.find(productId);
    return found == _products.end() ? nullptr : &found->second;
}

void LocalStore::Purchase(const std::string& productId, Answered answered) {
    // Captures by reference because it is used only within this call; the posted work holds
    // copies.
    auto refuse = [this, &productId, &answered](PurchaseFailure reason) {
        _mainThread.Post([answered, outcome = PurchaseOutcome{productId, false, {}, reason}] {
            if (answered) answered(outcome);
        });
    };
    const StoreProduct* product = Find(productId);
    if (!product) return refuse(PurchaseFailure::ProductUnavailable);
    if (_inFlight) return refuse(PurchaseFailure::PurchaseInProgress);
    // A full ledger takes no purchase rather than dropping one it holds.
    if (_pending.size() >= kMaxPending) return refuse(PurchaseFailure::ProductUnavailable);
    if (!product->Consumable && _owned.contains(productId)) return refuse(PurchaseFailure::AlreadyOwned);
    // Set before Ask, which may answer immediately: Complete would clear the flag first and a
    // later set would leave the store busy. Until Ask answers, every further purchase is refused.
    _inFlight = true;
    Ask(*product, [this, productId, answered = std::move(answered)](Answer answer) mutable {
        Complete(productId, answer, std::move(answered));
    });
}

// A refusal leaves the ledger untouched. A late purchase is recorded, but `answered` is not called
// for it.
void LocalStore::Complete(const std::string& productId, Answer answer, Answered answered) {
    _inFlight = false;
    if (answer == Answer::Cancel || answer == Answer::Fail) {
        const auto reason = answer == Answer::Cancel ? PurchaseFailure::UserCancelled : PurchaseFailure::PaymentDeclined;
        _mainThread.Post([answered, outcome = PurchaseOutcome{productId, false, {}, reason}] {
            if (answered) answered(outcome);
        });
        return;
    }
    // The clock makes ids of different runs differ even when a damaged ledger lost the counter.
    StoreDelivery delivery{productId, fmt::format("local-{}-{}", _clock.UtcNowMs(), ++_counter)};
    // Recorded before the game is told, so the entry is there when the game acknowledges it. With
    // a counter of 2 at time 5000, the id is "local-5000-3".
    _pending.push_back(delivery);
    WriteLedger();
    // A late purchase completes at the store but reaches the game only at its next start.
    if (answer == Answer::Late) return;
    // One piece of work does both, so the delivery arrives before the answer.
    _mainThread.Post([this, delivery, answered] {
        if (_delivered) _delivered(delivery);
        if (answered) answered(PurchaseOutcome{delivery.ProductId, true, delivery.TransactionId, {}});
    });
}

// An unknown or already acknowledged id changes nothing and writes nothing.
void LocalStore::Acknowledge(const std::string& transactionId) {
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [&transactionId](const StoreDelivery& d) { return d.TransactionId == transactionId; });
    if (found == _pending.end()) return;
    // Ownership is noted before the erase below, which invalidates `found`. A product not on sale
    // is not marked owned.
    if (const StoreProduct* product = Find(found->ProductId); product && !product->Consumable)
        _owned.insert(found->ProductId);
    _pending.erase(found);
    WriteLedger();
}

std::vector<std::string> LocalStore::OwnedProducts() const { return {_owned.begin(), _owned.end()}; }

}  // namespace platform
