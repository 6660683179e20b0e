#pragma once
#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/framework/ICharacter.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/staff/VolunteerCharacter.h"

namespace Tessarn {

/// Makes a character of a kind and binds the view it was given when the view suits the kind.
class CharacterFactory {
public:
    /// None for a class that is no character kind.
    template <class T>
    engine::Shared<T> CreateCharacter(std::int32_t id, glm::vec3 position, engine::Component* view,
                                      const std::vector<std::any>& args) const {
        (void)args;
        if constexpr (std::is_same_v<T, PetCharacter>) {
            auto pet = engine::MakeShared<PetCharacter>(id, position);
            // A view of another kind, or none, leaves the pet without one.
            if (auto* petView = dynamic_cast<PetCharacterView*>(view)) {
                petView->SetOrigin(&pet->ViewOrigin());
                pet->SetCurrentView(petView);
            }
            return pet;
        } else if constexpr (std::is_base_of_v<ICharacter, T> &&
                             std::is_constructible_v<T, std::int32_t, glm::vec3, const std::vector<std::any>&>) {
            // A kind made from its spawn arguments binds its view as it likes.
            auto character = engine::MakeShared<T>(id, position, args);
            if constexpr (requires { character->BindView(view); }) character->BindView(view);
            return character;
        } else if constexpr (std::is_same_v<T, VolunteerCharacter>) {
            auto volunteer = engine::MakeShared<VolunteerCharacter>(id, position);
            if (auto* volunteerView = dynamic_cast<VolunteerCharacterView*>(view)) {
                volunteerView->SetOrigin(&volunteer->ViewOrigin());
                volunteer->SetCurrentView(volunteerView);
            }
            return volunteer;
        } else if constexpr (std::is_base_of_v<ICharacter, T> && std::is_constructible_v<T, std::int32_t, glm::vec3>) {
            auto character = engine::MakeShared<T>(id, position);
            // A kind that binds its own view is given it; the kinds without a view of their own yet are not.
            if constexpr (requires(T& kind) { kind.SetCurrentView(view); })
                character->SetCurrentView(view);
            else if constexpr (requires { character->BindView(view); })
                character->BindView(view);
            return character;
        } else {
            return {};
        }
    }
};

}  // namespace Tessarn
