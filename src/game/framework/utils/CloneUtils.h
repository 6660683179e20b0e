#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Tessarn::Utils {

/// Deep copies of designer records and saved data, made by writing them to JSON in memory and
/// reading that back through their class descriptions, so a copy shares nothing with its source.
struct CloneUtils {
    template <class T>
    static T CloneObjectSerializable(const T& obj) {
        T copy{};
        const std::string text = engine::ToJson(obj, Options());
        if (!engine::FromJson(text, copy, Options(), "a copied record"))
            engine::Log::Warning("[Clone] a record did not copy whole");
        return copy;
    }
    /// None gives none.
    template <class T>
    static engine::Shared<T> CloneObjectSerializable(const engine::Shared<T>& obj) {
        if (!obj) return {};
        return engine::Shared<T>::Make(CloneObjectSerializable(*obj));
    }

private:
    static engine::JsonOptions Options() { return {-1, true, false}; }
};

}  // namespace Tessarn::Utils
