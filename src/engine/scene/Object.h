#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

/// The root of everything a scene holds (scene objects and components): a name, a life that ends
/// at destruction, and a class description.
class Object : public Lifetime {
    ENGINE_ROOT_CLASS(Object)
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override = default;

    static void Describe(ClassBuilder<Object>&) {}

    /// True once destruction was asked; the memory is freed at the end of the frame.
    bool IsDestroyed() const { return !IsAlive(); }

protected:
    friend class Scene;
    friend class GameObject;
    void MarkDestroyed() { EndLifetime(); }
};

/// A reference field to a scene object or component, resolved by path when a template loads.
template <class T>
    requires std::is_base_of_v<Object, T>
void Serialize(Archive& a, Ref<T>& ref) {
    Archive::ReferenceSlot slot;
    slot.RefPointer = &ref;
    static const std::string typeName = detail::TypeName<T>();
    slot.TypeName = typeName.c_str();
    slot.Assign = [](void* refPointer, void* object) -> bool {
        auto* typed = dynamic_cast<T*>(static_cast<Object*>(object));
        if (!typed) return false;
        *static_cast<Ref<T>*>(refPointer) = Ref<T>(typed);
        return true;
    };
    a.Reference(slot);
}

}  // namespace engine
