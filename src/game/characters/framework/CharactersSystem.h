#pragma once
#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/framework/CharacterFactory.h"
#include "game/characters/framework/ICharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationUnloaded;

/// The registry of the loaded location's characters and their frame step. Destroyed characters
/// leave the list at the start of the next step, so the list never changes while it is walked.
class CharactersSystem : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// Makes a character of class `T` at `position`, bound to `view` when the view suits the kind,
    /// registers and announces it. None for a class that is no character kind.
    template <class T>
    engine::Shared<T> SpawnCharacter(glm::vec3 position, engine::Component* view, const std::vector<std::any>& args = {}) {
        const std::int32_t id = _runtimeUniqueId++;
        engine::Shared<T> character = _factory.CreateCharacter<T>(id, position, view, args);
        if (!character) return character;
        Register(character);
        Publish(EventCharacterSpawned{{}, character.Get(), engine::Ref<engine::Component>(view)});
        return character;
    }

    const std::vector<engine::Shared<ICharacter>>& Characters() const { return _characters; }

private:
    void Register(const engine::Shared<ICharacter>& character);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);

    CharacterFactory _factory;
    std::vector<engine::Shared<ICharacter>> _characters;
    std::vector<ICharacter*> _charactersToRemove;
    // Never reset and never saved: ids stay unique for the whole run.
    static inline std::int32_t _runtimeUniqueId = 0;
};

}  // namespace Tessarn
