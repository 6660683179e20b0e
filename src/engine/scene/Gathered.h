#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A list that a template fills on load with every component of type T on the owner's object and
/// below it (inactive ones too), in hierarchy order, before anything wakes. Declare it as an
/// ordinary field of a component and leave it out of the data:
///   Gathered<BuildingView> Views;
///   static void Describe(ClassBuilder<Location>& c) { c.Field<&Location::Views>("views"); }
/// Saves and data files skip it.
template <class T>
    requires std::is_base_of_v<Object, T>
class Gathered {
public:
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const Ref<T>& operator[](std::size_t i) const { return _items[i]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<Ref<T>>& Items() const { return _items; }

private:
    template <class U>
        requires std::is_base_of_v<Object, U>
    friend void Serialize(Archive& a, Gathered<U>& list);
    std::vector<Ref<T>> _items;
};

template <class T>
    requires std::is_base_of_v<Object, T>
void Serialize(Archive& a, Gathered<T>& list) {
    Archive::GatherSlot slot;
    slot.ListPointer = &list;
    slot.Clear = [](void* listPointer) { static_cast<Gathered<T>*>(listPointer)->_items.clear(); };
    slot.Add = [](void* listPointer, void* object) {
        if (auto* typed = dynamic_cast<T*>(static_cast<Object*>(object)))
            static_cast<Gathered<T>*>(listPointer)->_items.emplace_back(typed);
    };
    a.Gather(slot);
}

}  // namespace engine
