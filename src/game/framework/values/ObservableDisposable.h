#pragma once
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Tessarn {

/// Something that can be let go of once: a listener's removal kept in a screen's collection.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// The collection a screen or view passes when it adds listeners, disposed when it closes.
using Disposables = std::vector<std::unique_ptr<IDisposable>>;

inline void DisposeAll(Disposables& subs) {
    for (auto& d : subs) d->Dispose();
    subs.clear();
}

/// Runs its removals once; a second Dispose does nothing.
class ObservableDisposable final : public IDisposable {
public:
    std::vector<engine::Delegate<void()>> OnDispose;

    void Dispose() override {
        auto callbacks = std::move(OnDispose);
        OnDispose.clear();
        for (auto& c : callbacks)
            if (c.IsAlive()) c();
    }
};

}  // namespace Tessarn
