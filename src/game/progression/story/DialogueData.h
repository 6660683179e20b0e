#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// A story dialogue of a location.
struct DialogueData {
    std::string Id;
    static void Describe(engine::ClassBuilder<DialogueData>& c) { c.Field<&DialogueData::Id>("Id"); }
};

}  // namespace Tessarn
