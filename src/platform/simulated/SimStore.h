#pragma once
#include <deque>
#include <string>

#include "platform/LocalStore.h"

namespace platform::simulated {

/// The local store as a test steers it: each purchase takes the next answer it was told (buy when
/// told nothing). "late" completes the purchase without telling the game, which hears of it at its
/// next start, as after a purchase that finished while the game was closed.
class SimStore : public LocalStore {
public:
    enum class Next { Buy, Cancel, Fail, Late };
    using LocalStore::LocalStore;

    void TellNext(Next next) { _next.push_back(next); }
    /// "buy", "cancel", "fail" or "late"; false for any other word.
    bool TellNext(const std::string& word);
    int Purchases() const { return _purchases; }

protected:
    void Ask(const StoreProduct& product, std::function<void(Answer)> answer) override;

private:
    std::deque<Next> _next;
    int _purchases = 0;
};

}  // namespace platform::simulated
