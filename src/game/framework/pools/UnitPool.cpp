/*
 * Queues released views under their template name and hands them back oldest first. Names are
 * searched linearly, and a queue is made when a name is first added.
 */
#include "game/framework/pools/UnitPool.h"

#include <algorithm>

namespace Tessarn {

std::deque<engine::Ref<engine::Component>>* UnitPool::Find(std::string_view templateName) {
    for (auto& [name, queue] : _viewPoolDict)
        if (name == templateName) return &queue;
    return nullptr;
}

void UnitPool::AddViewByName(std::string_view templateName, engine::Component& mapItemView) {
    if (auto* queue = Find(templateName)) {
        queue->emplace_back(&mapItemView);
        return;
    }
    _viewPoolDict.emplace_back(std::string(templateName), std::deque<engine::Ref<engine::Component>>{});
    _viewPoolDict.back().second.emplace_back(&mapItemView);
}

engine::Component* UnitPool::TakeOldest(std::string_view templateName) {
    auto* queue = Find(templateName);
    while (queue && !queue->empty()) {
        engine::Ref<engine::Component> oldest = queue->front();
        queue->pop_front();
        // Dead entries are discarded on the way: from a dead view followed by B, this returns B
        // and leaves the queue empty.
        if (auto* view = oldest.TryGet()) return view;
    }
    return nullptr;
}

void UnitPool::RemoveFromPool(std::string_view templateName, const engine::Component& mapItemView) {
    auto* queue = Find(templateName);
    if (!queue) return;
    // Compares addresses without a liveness check and removes each match, so a view queued twice
    // leaves completely.
    std::erase_if(*queue, [&](const engine::Ref<engine::Component>& v) { return v.Unchecked() == &mapItemView; });
}

}  // namespace Tessarn
