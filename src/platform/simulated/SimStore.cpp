/*
 * Answers purchases from a queue that a test fills in advance: TellNext adds at the back and Ask
 * takes from the front, so answers are used in the order they were told.
 */
#include "platform/simulated/SimStore.h"

namespace platform::simulated {

bool SimStore::TellNext(const std::string& word) {
    if (word == "buy") TellNext(Next::Buy);
    else if (word == "cancel") TellNext(Next::Cancel);
    else if (word == "fail") TellNext(Next::Fail);
    else if (word == "late") TellNext(Next::Late);
    else return false;
    return true;
}

void SimStore::Ask(const StoreProduct& product, std::function<void(Answer)> answer) {
    (void)product;
    ++_purchases;
    // Stands when the queue is empty.
    Next next = Next::Buy;
    if (!_next.empty()) {
        next = _next.front();
        _next.pop_front();
    }
    answer(next == Next::Buy      ? Answer::Buy
           : next == Next::Cancel ? Answer::Cancel
           : next == Next::Fail   ? Answer::Fail
                                  : Answer::Late);
}

}  // namespace platform::simulated
