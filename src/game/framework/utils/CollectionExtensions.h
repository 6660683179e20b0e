#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "game/framework/utils/RandomUtil.h"

namespace Tessarn {

/// List operations shared by every feature.
struct CollectionExtensions {
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* collection) {
        return !collection || collection->empty();
    }
    template <class T>
    static void AddIfUnique(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    /// The element after the first occurrence, the first after the last; `element` itself when absent.
    template <class T>
    static T GetNextElement(const std::vector<T>& list, const T& element) {
        auto it = std::find(list.begin(), list.end(), element);
        if (it == list.end()) return element;
        return ++it == list.end() ? list.front() : *it;
    }
    template <class T>
    static T GetPreviousElement(const std::vector<T>& list, const T& element) {
        auto it = std::find(list.begin(), list.end(), element);
        if (it == list.end()) return element;
        return it == list.begin() ? list.back() : *(it - 1);
    }
    /// A uniformly chosen element (of those meeting `condition` when given); the type's default
    /// when none qualifies.
    template <class T>
    static T GetRandom(const std::vector<T>& list, const std::function<bool(const T&)>& condition = {}) {
        std::vector<T> candidates;
        if (!condition) candidates = list;
        else
            std::copy_if(list.begin(), list.end(), std::back_inserter(candidates), condition);
        return RandomUtil::GetRandom(candidates).value_or(T{});
    }
};

}  // namespace Tessarn
