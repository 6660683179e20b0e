#include "game/framework/events/EventBus.h"

#include <atomic>

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace Tessarn {

namespace detail {
std::size_t NextEventTypeId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

EventBus::EventBus(platform::MainThreadQueue* mainThread)
    : _mainThread(mainThread), _mainThreadId(std::this_thread::get_id()) {}

EventBus::~EventBus() = default;

std::uint64_t EventBus::NextToken() {
    // Shared by every bus, so a token of one bus never matches a subscription of the other.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void EventBus::Unsubscribe(const SubscriptionToken& token) {
    if (!CheckMainThread("Unsubscribe") || !token.IsValid()) return;
    if (token.EventItemType >= _lists.size() || !_lists[token.EventItemType]) return;
    _lists[token.EventItemType]->MarkRemoved(token.Token);
}

bool EventBus::CheckMainThread(const char* operation) const {
    if (std::this_thread::get_id() == _mainThreadId) return true;
    engine::Log::Error("[EventBus] {} called off the main thread; refused (use PublishAsync)", operation);
    return false;
}

void EventBus::PostToMainThread(engine::Delegate<void()> work) {
    if (_mainThread) {
        _mainThread->Post([work] { work(); });
        return;
    }
    // Without a queue (a bare test bus) only the main thread can deliver.
    if (!CheckMainThread("PublishAsync")) return;
    work();
}

}  // namespace Tessarn
