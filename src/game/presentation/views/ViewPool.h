#pragma once
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/presentation/views/ViewGenerator.h"

namespace Tessarn {

/// The views of one template that a widget lists under one container.
template <class T>
class ViewPool {
    static_assert(std::is_base_of_v<AbstractBaseView, T>);

public:
    ViewPool(engine::Transform* container, std::string templatePath)
        : _container(container ? engine::Ref<engine::GameObject>(&container->Owner()) : engine::Ref<engine::GameObject>()),
          _templatePath(std::move(templatePath)) {}
    /// The same for a container named by its scene object (none lists the views at the root).
    ViewPool(const engine::Ref<engine::GameObject>& container, std::string templatePath)
        : _container(container), _templatePath(std::move(templatePath)) {}

    /// A view of the template under the container; none when the template is missing.
    T* GetView(bool isActiveDefault) {
        T* view = ViewGenerator::GetOrCreateItemView<T>(_templatePath, isActiveDefault);
        if (!view) return nullptr;
        auto* container = _container.TryGet();
        view->SetParent(container ? &container->GetTransform() : nullptr);
        _spawned.emplace_back(view);
        return view;
    }
    /// Gives back one of this pool's views; a view of another pool is ignored.
    void ReleaseView(T& view) {
        auto found = std::find_if(_spawned.begin(), _spawned.end(),
                                  [&](const engine::Ref<T>& v) { return v.Unchecked() == &view; });
        if (found == _spawned.end()) return;
        _spawned.erase(found);
        ViewGenerator::ReleaseItemView(view);
    }
    void ReleaseAll() {
        const auto spawned = std::move(_spawned);
        _spawned.clear();
        for (const auto& view : spawned)
            if (T* live = view.TryGet()) ViewGenerator::ReleaseItemView(*live);
    }
    /// The views handed out by this pool that are still alive, in order.
    std::vector<T*> SpawnedList() const {
        std::vector<T*> live;
        for (const auto& view : _spawned)
            if (T* v = view.TryGet()) live.push_back(v);
        return live;
    }
    const std::string& TemplatePath() const { return _templatePath; }

private:
    engine::Ref<engine::GameObject> _container;
    std::string _templatePath;
    std::vector<engine::Ref<T>> _spawned;
};

}  // namespace Tessarn
