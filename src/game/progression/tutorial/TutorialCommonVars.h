#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "tsl/ordered_map.h"

namespace Tessarn {

class ICharacter;

/// The tutorial's shared state: whether a module runs now (the window manager ignores the device
/// back key while it does), and the characters its steps spawned, by the designer's ids.
struct TutorialCommonVars {
    EventVariable<bool> IsTutorialActive{false};
    /// Weak: a character that left the location is simply gone from the tutorial's view.
    tsl::ordered_map<std::string, engine::Ref<ICharacter>> CachedCharacters;

    /// The character cached under the id while it lives; none otherwise.
    ICharacter* GetCharacter(const std::string& id) const;
    /// Forgets the characters; the running flag stays as it is.
    void Clear() { CachedCharacters.clear(); }
};

}  // namespace Tessarn
