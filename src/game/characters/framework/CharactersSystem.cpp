/*
 * Holds the loaded location's characters and steps them each frame. A character's destroy signal
 * only queues its pointer, and the next Update takes it off the list before stepping the rest.
 * Unloading the location destroys the listed characters at once and empties both lists.
 */
#include "game/characters/framework/CharactersSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void CharactersSystem::Init() {
    Subscribe<EventLocationUnloaded>(engine::Bind<&CharactersSystem::OnLocationUnloaded>(this));
}

void CharactersSystem::Register(const engine::Shared<ICharacter>& character) {
    ICharacter* raw = character.Get();
    // The handler captures a raw pointer, because a Shared held by the character's own signal
    // would keep the character alive. Update only compares this pointer and never follows it.
    character->OnNextDestroy().Add(engine::Delegate<void()>::Bound(
        engine::Ref<CharactersSystem>(this), [this, raw] { _charactersToRemove.push_back(raw); }));
    _characters.push_back(character);
}

void CharactersSystem::Update(float deltaTime, float totalTime) {
    for (ICharacter* gone : _charactersToRemove) {
        auto found = std::find_if(_characters.begin(), _characters.end(),
                                  [gone](const engine::Shared<ICharacter>& c) { return c.TryGet() == gone; });
        if (found != _characters.end()) _characters.erase(found);
    }
    _charactersToRemove.clear();

    // Characters spawned during the walk wait for the next step; destroyed ones are skipped.
    const std::size_t count = _characters.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the character alive through its own step and stays valid when a spawn
        // makes the vector reallocate.
        engine::Shared<ICharacter> character = _characters[i];
        if (character->IsDestroyed()) continue;
        try {
            character->Update(deltaTime, totalTime);
        } catch (const std::exception& e) {
            engine::Log::Error("[Characters] character {} failed its frame step: {}", character->Id(), e.what());
        }
    }
}

void CharactersSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // A copy: a destroy may reach listeners that spawn or destroy other characters.
    const std::vector<engine::Shared<ICharacter>> characters = _characters;
    for (const auto& character : characters) character->Destroy();
    _characters.clear();
    // The destroys above queued their pointers through the handlers added in Register. Left in the
    // queue, one could match a later character made at the same address and take it off the list.
    _charactersToRemove.clear();
}

}  // namespace Tessarn
