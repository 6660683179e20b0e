#pragma once
#include "engine/scene/GameObject.h"
#include "game/framework/singletons/SingletonBehaviour.h"

namespace Tessarn {

/// A developer bar: one per scene, with a `Content` object that is hidden when it wakes and that
/// the developer menu shows and hides.
template <class T>
class DebugBar : public Utils::SingletonBehaviour<T> {
    using Base = Utils::SingletonBehaviour<T>;

public:
    /// The bar that woke first, or none.
    static T* Current() { return Base::instance.TryGet(); }

    engine::Ref<engine::GameObject> Content;

    void SwitchState() {
        if (auto* content = Content.TryGet()) SetState(!content->ActiveSelf());
    }
    void SetState(bool active) {
        if (auto* content = Content.TryGet()) content->SetActive(active);
    }

protected:
    void Awake() override {
        Base::Awake();
        SetState(false);
    }
};

}  // namespace Tessarn
