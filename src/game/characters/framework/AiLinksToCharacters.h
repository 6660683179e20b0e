#pragma once
#include "engine/core/Reflect.h"
#include "game/characters/framework/CharacterType.h"
#include "game/characters/pets/behaviour/NewAIBehaviourModule.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

/// The behaviour module of each kind of character, by kind.
class CharacterTypeAiModuleDictionary : public SerializableDictionary<CharacterType, NewAIBehaviourModule> {};

/// The behaviour each kind of character runs. Part of the settings asset; only the pets read theirs.
struct AiLinksToCharacters {
    CharacterTypeAiModuleDictionary LinksToAis;

    static void Describe(engine::ClassBuilder<AiLinksToCharacters>& c) {
        c.Field<&AiLinksToCharacters::LinksToAis>("LinksToAis");
    }
};

}  // namespace Tessarn
