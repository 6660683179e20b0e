#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/collections/NamedDictionaries.h"

namespace Tessarn {

/// The named positions of a location ("PeriodicChest", "PiggyBank").
class LocationSpecialPositionsContainer : public engine::Component {
    ENGINE_CLASS(LocationSpecialPositionsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationSpecialPositionsContainer>& c) {
        c.Field<&LocationSpecialPositionsContainer::_specialPositions>("_specialPositions");
    }

    /// The point of that id, or none.
    engine::GameObject* GetPosition(const std::string& id) const {
        auto position = _specialPositions.Get(id);
        return position ? position->TryGet() : nullptr;
    }

    StringTransformDictionary& Positions() { return _specialPositions; }

private:
    StringTransformDictionary _specialPositions;
};

}  // namespace Tessarn
