#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// One entry of the developer tools' font-migration list: a material and its replacement, by name.
struct MaterialPair {
    std::string MaterialOne;
    std::string MaterialTwo;

    static void Describe(engine::ClassBuilder<MaterialPair>& c) {
        c.Field<&MaterialPair::MaterialOne>("MaterialOne").Field<&MaterialPair::MaterialTwo>("MaterialTwo");
    }
};

}  // namespace Tessarn
