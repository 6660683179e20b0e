#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// An authored, reorderable list of sprites by name; no code reads it.
struct InndependencePiecesArray {
    std::vector<std::string> Sprites;

    static void Describe(engine::ClassBuilder<InndependencePiecesArray>& c) {
        c.Field<&InndependencePiecesArray::Sprites>("Sprites");
    }
};

}  // namespace Tessarn
