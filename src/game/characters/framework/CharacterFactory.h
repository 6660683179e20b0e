#pragma once
#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/framework/ICharacter.h"

namespace Tessarn {

/// Makes a character of a kind and binds the view it was given when the view suits the kind.
class CharacterFactory {
public:
    /// None for a class that is no character kind. A kind made from its spawn arguments is given
    /// them; every kind binds its view the same way, through `ICharacter::BindView`.
    template <class T>
    engine::Shared<T> CreateCharacter(std::int32_t id, glm::vec3 position, engine::Component* view,
                                      const std::vector<std::any>& args) const {
        if constexpr (!std::is_base_of_v<ICharacter, T>) {
            return {};
        } else {
            engine::Shared<T> character;
            if constexpr (std::is_constructible_v<T, std::int32_t, glm::vec3, const std::vector<std::any>&>)
                character = engine::MakeShared<T>(id, position, args);
            else if constexpr (std::is_constructible_v<T, std::int32_t, glm::vec3>)
                character = engine::MakeShared<T>(id, position);
            else
                return {};
            character->BindView(view);
            return character;
        }
    }
};

}  // namespace Tessarn
