#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// A list of listeners called in the order they were added. A notification calls the listeners
/// that were there when it began, skips those removed or dead meanwhile, never allocates, and
/// survives a listener that removes itself, destroys the sender or raises it again. A listener
/// added twice runs twice; Remove takes the most recently added equal one. A listener that throws
/// stops the ones behind it and the exception reaches the code that raised the notification.
template <class... Args>
class Multicast {
public:
    using Listener = Delegate<void(Args...)>;

    Multicast() : _block(new Block) {}
    ~Multicast() { Release(_block); }
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;

    void Add(Listener listener) {
        if (listener.IsEmpty()) return;
        _block->Entries.push_back(Entry{std::move(listener), false});
    }
    template <auto Method, class C>
    void Add(C* receiver) { Add(Listener::template Of<Method>(receiver)); }

    void Remove(const Listener& listener) {
        auto& entries = _block->Entries;
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (entries[i].Removed || !(entries[i].Target == listener)) continue;
            RemoveAt(i);
            return;
        }
    }
    template <auto Method, class C>
    void Remove(C* receiver) { Remove(Listener::template Of<Method>(receiver)); }

    void Clear() {
        for (std::size_t i = _block->Entries.size(); i-- > 0;) RemoveAt(i);
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _block->Entries) n += !e.Removed && e.Target.IsAlive();
        return n;
    }

    void Invoke(Args... args) const {
        Block* block = _block;
        Delivery delivery(block);
        const std::size_t count = block->Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = block->Entries[i];
            if (entry.Removed || !entry.Target.IsAlive()) continue;
            // No copy: a listener that adds another may move the entries, but what a delegate calls
            // (its receiver or its shared function) stays put, and the entry is not read again.
            entry.Target(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Listener Target;
        bool Removed;
    };
    struct Block {
        int References = 1;
        int Depth = 0;
        bool NeedsCompaction = false;
        std::vector<Entry> Entries;
    };
    /// Holds the list alive and marks it busy for one notification.
    struct Delivery {
        explicit Delivery(Block* b) : BlockPtr(b) { ++b->References, ++b->Depth; }
        ~Delivery() {
            if (--BlockPtr->Depth == 0 && BlockPtr->NeedsCompaction) Compact(*BlockPtr);
            Release(BlockPtr);
        }
        Block* BlockPtr;
    };

    void RemoveAt(std::size_t i) {
        if (_block->Depth > 0) {
            _block->Entries[i].Removed = true;
            _block->NeedsCompaction = true;
        } else {
            _block->Entries.erase(_block->Entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    static void Compact(Block& block) {
        std::erase_if(block.Entries, [](const Entry& e) { return e.Removed; });
        block.NeedsCompaction = false;
    }
    static void Release(Block* block) {
        if (--block->References == 0) delete block;
    }

    Block* _block;
};

}  // namespace engine
