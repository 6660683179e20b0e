#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/characters/framework/ICharacter.h"
#include "game/framework/values/EventVariable.h"
#include "tsl/ordered_map.h"

namespace Tessarn {

/// The tutorial's shared observable state: whether a module runs now. The window manager ignores
/// the device back key while it does.
struct TutorialCommonVars {
    EventVariable<bool> IsTutorialActive{false};
    /// Characters a tutorial action spawned, by the tutorial id the designer gave them. Weak: a
    /// character that left the world is gone from the look-up.
    tsl::ordered_map<std::string, engine::Ref<ICharacter>> CachedCharacters;

    /// The cached character, or none when it is missing or no longer alive.
    ICharacter* GetCharacter(const std::string& id) const {
        auto it = CachedCharacters.find(id);
        return it == CachedCharacters.end() ? nullptr : it->second.TryGet();
    }
};

}  // namespace Tessarn
