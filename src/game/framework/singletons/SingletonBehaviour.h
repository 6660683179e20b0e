#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tessarn::Utils {

/// A lighter single-instance base: the first object of class T stays, later ones destroy their
/// scene object. The derived class reads `instance` itself; there are no accessors.
template <class T>
class SingletonBehaviour : public engine::Component {
    ENGINE_CLASS(SingletonBehaviour, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SingletonBehaviour>&) {}

protected:
    static inline engine::Ref<T> instance;

    /// Derived classes that override this call it first.
    void Awake() override {
        if (T* kept = instance.TryGet()) {
            engine::Log::Warning("[Singleton] Duplicate subclass of type Tessarn.{}! eliminating {} while preserving {}",
                                 T::StaticClass().Name, Owner().Name(), kept->Owner().Name());
            Owner().Destroy();
            return;
        }
        if (T* self = dynamic_cast<T*>(this)) instance = engine::Ref<T>(self);
    }
    void OnDestroy() override {
        if (instance.Unchecked() == dynamic_cast<T*>(this)) instance.Reset();
    }
};

}  // namespace Tessarn::Utils
