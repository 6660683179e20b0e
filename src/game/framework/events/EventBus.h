#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Guarded.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Reflect.h"
#include "game/framework/events/EventBase.h"
#include "game/framework/events/SubscriptionToken.h"

namespace platform {
class MainThreadQueue;
}

namespace Tessarn {

namespace detail {
std::size_t NextEventTypeId();
/// A small dense id per event class, so a publish is one vector index and not a hash look-up.
template <class T>
std::size_t EventTypeId() {
    static const std::size_t id = NextEventTypeId();
    return id;
}
}  // namespace detail

/// Typed events delivered synchronously on the main thread, in subscription order. Removal during a
/// delivery only marks the entry; the list is compacted after the outermost delivery, so a handler
/// that unsubscribes itself never makes the next one miss the event, and a handler subscribed
/// during a delivery receives the same event at its end. A throwing handler is logged and the
/// delivery goes on.
class EventBus : public engine::Lifetime {
public:
    /// `mainThread` receives PublishAsync's work; the constructing thread is the main thread.
    explicit EventBus(platform::MainThreadQueue* mainThread = nullptr);
    ~EventBus() override;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <EventRecord T>
    SubscriptionToken Subscribe(engine::Delegate<void(const T&)> handler) {
        if (!CheckMainThread("Subscribe") || handler.IsEmpty()) return {};
        auto& list = ListOf<T>();
        SubscriptionToken token{NextToken(), detail::EventTypeId<T>()};
        list.Entries.push_back(std::make_unique<typename TypedList<T>::Entry>(
            typename TypedList<T>::Entry{std::move(handler), token.Token, false}));
        return token;
    }

    void Unsubscribe(const SubscriptionToken& token);

    template <EventRecord T>
    void Publish(const T& eventItem) {
        if (!CheckMainThread("Publish")) return;
        const std::size_t id = detail::EventTypeId<T>();
        if (id >= _lists.size() || !_lists[id]) return;
        auto& list = static_cast<TypedList<T>&>(*_lists[id]);
        Delivery delivery(list);
        // The end is read again after each handler: subscribers appended meanwhile receive it too.
        for (std::size_t i = 0; i < list.Entries.size(); ++i) {
            auto* entry = list.Entries[i].get();
            if (entry->Removed || !entry->Handler.IsAlive()) continue;
            engine::Guarded(
                "EventBus", [] { return "a handler of " + engine::detail::TypeName<T>() + " failed"; },
                [&] { entry->Handler(eventItem); });
        }
    }

    /// Posts the publish to the main thread's queue; callable from any thread. `done` runs on the
    /// main thread after the delivery.
    template <EventRecord T>
    void PublishAsync(T eventItem, engine::Delegate<void()> done = {}) {
        PostToMainThread(engine::Delegate<void()>::Unowned(
            [bus = engine::Ref<EventBus>(this), eventItem = std::move(eventItem), done]() {
                if (EventBus* target = bus.TryGet()) target->Publish(eventItem);
                if (done.IsAlive()) done();
            }));
    }

    /// Live subscriptions of one class (for tests and diagnostics).
    template <EventRecord T>
    std::size_t SubscriberCount() const {
        const std::size_t id = detail::EventTypeId<T>();
        return id < _lists.size() && _lists[id] ? _lists[id]->LiveCount() : 0;
    }

private:
    struct ListBase {
        virtual ~ListBase() = default;
        virtual bool MarkRemoved(std::uint64_t token) = 0;
        virtual void Compact() = 0;
        virtual std::size_t LiveCount() const = 0;
        int Depth = 0;
        bool NeedsCompaction = false;
    };
    template <class T>
    struct TypedList final : ListBase {
        struct Entry {
            engine::Delegate<void(const T&)> Handler;
            std::uint64_t Token;
            bool Removed;
        };
        // Entries are boxed so that a subscription made during a delivery never moves the entry
        // whose handler is running.
        std::vector<std::unique_ptr<Entry>> Entries;

        bool MarkRemoved(std::uint64_t token) override {
            for (std::size_t i = 0; i < Entries.size(); ++i) {
                if (Entries[i]->Removed || Entries[i]->Token != token) continue;
                if (Depth > 0) {
                    Entries[i]->Removed = true;
                    NeedsCompaction = true;
                } else {
                    Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return true;
            }
            return false;
        }
        void Compact() override {
            std::erase_if(Entries, [](const std::unique_ptr<Entry>& e) { return e->Removed; });
            NeedsCompaction = false;
        }
        std::size_t LiveCount() const override {
            std::size_t n = 0;
            for (const auto& e : Entries) n += !e->Removed && e->Handler.IsAlive();
            return n;
        }
    };
    /// Marks a list busy for one delivery and compacts it after the outermost one.
    struct Delivery {
        explicit Delivery(ListBase& l) : List(l) { ++List.Depth; }
        ~Delivery() {
            if (--List.Depth == 0 && List.NeedsCompaction) List.Compact();
        }
        ListBase& List;
    };

    template <class T>
    TypedList<T>& ListOf() {
        const std::size_t id = detail::EventTypeId<T>();
        if (id >= _lists.size()) _lists.resize(id + 1);
        if (!_lists[id]) _lists[id] = std::make_unique<TypedList<T>>();
        return static_cast<TypedList<T>&>(*_lists[id]);
    }

    static std::uint64_t NextToken();
    bool CheckMainThread(const char* operation) const;
    void PostToMainThread(engine::Delegate<void()> work);

    std::vector<std::unique_ptr<ListBase>> _lists;
    platform::MainThreadQueue* _mainThread;
    std::thread::id _mainThreadId;
};

}  // namespace Tessarn
