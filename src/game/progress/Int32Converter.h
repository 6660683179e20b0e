#pragma once
#include <cstdint>
#include <stdexcept>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// Reads integer targets of other JSON as 32-bit numbers: a 64-bit target gets the value of a
/// 32-bit read, and a number beyond 32 bits is a reported failure. Only for reading; no save of
/// the game uses it.
struct Int32Converter {
    template <class I>
        requires(std::is_same_v<I, std::int32_t> || std::is_same_v<I, std::int64_t>)
    static void Read(engine::Archive& a, I& value) {
        if (!a.IsReading()) throw std::logic_error("Int32Converter does not write.");
        std::int32_t narrow = 0;
        using engine::Serialize;
        Serialize(a, narrow);
        value = narrow;
    }
};

}  // namespace Tessarn
