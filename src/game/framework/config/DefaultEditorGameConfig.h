#pragma once
#include "engine/core/Reflect.h"
#include "game/framework/collections/NamedDictionaries.h"

namespace Tessarn {

/// Configuration texts authored for trying the game in the editor; the running game never reads them.
struct DefaultEditorGameConfig {
    StringStringDictionary DefaultEditorConfig;
    static void Describe(engine::ClassBuilder<DefaultEditorGameConfig>& c) {
        c.Field<&DefaultEditorGameConfig::DefaultEditorConfig>("DefaultEditorConfig");
    }
};

}  // namespace Tessarn
