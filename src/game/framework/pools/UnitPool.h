#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

/// Released views by template name, first in first out. Views are held weakly: one destroyed
/// while it waited is skipped.
class UnitPool {
public:
    void AddViewByName(std::string_view templateName, engine::Component& mapItemView);
    /// The oldest waiting view of the name; none when there is none, or it is not a T.
    template <class T>
    T* GetViewByName(std::string_view templateName) {
        return dynamic_cast<T*>(TakeOldest(templateName));
    }
    void RemoveFromPool(std::string_view templateName, const engine::Component& mapItemView);
    /// Every waiting view (names in the order first queued, each oldest first), as a T or none;
    /// every queue is then dropped.
    template <class T>
    std::vector<T*> GetAndRemoveFromPool() {
        std::vector<T*> all;
        for (auto& [name, queue] : _viewPoolDict)
            for (auto& view : queue)
                if (view.IsAlive()) all.push_back(dynamic_cast<T*>(view.Get()));
        _viewPoolDict.clear();
        return all;
    }

private:
    engine::Component* TakeOldest(std::string_view templateName);
    std::deque<engine::Ref<engine::Component>>* Find(std::string_view templateName);

    std::vector<std::pair<std::string, std::deque<engine::Ref<engine::Component>>>> _viewPoolDict;
};

}  // namespace Tessarn
