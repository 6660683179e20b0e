/*
 * Rebuilds one shop section from the bundle offers open at the moment. Refresh gives back the old
 * containers through Clear, asks BundleViewService for the collections of its BundleTypes and
 * places a pooled container for each. Both methods share the Containers list, and whether it ends
 * up empty decides if the section is active.
 */
#include "game/shop/window/ShopBundleBar.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/BundleViews.h"

namespace Tessarn {

void ShopBundleBar::Describe(engine::ClassBuilder<ShopBundleBar>& c) {
    c.Field<&ShopBundleBar::BundleTypes>("BundleTypes");
}

void ShopBundleBar::Refresh() {
    Clear();
    auto* offers = Get::Service<BundleViewService>();
    if (offers)
        for (const auto& collection : offers->GetCollections(BundleTypes)) {
            const std::string path = offers->CreateBundleContainer(collection.Key, collection.Offers.size());
            auto* container = path.empty() ? nullptr : ViewGenerator::GetOrCreateItemView<BundleViewContainer>(path, true);
            // An empty path or a failed lookup costs just this collection: it is logged and the
            // others are still placed.
            if (!container) {
                engine::Log::Error("[Shop] no bundle view \"{}\" for the offers of {}", path, collection.Key);
                continue;
            }
            container->SetParent(&Owner().GetTransform());
            container->Transform().SetLocalPosition(glm::vec3(0));
            container->Transform().SetLocalScale(glm::vec3(1));
            container->SetData(collection.Offers);
            Containers.emplace_back(container);
        }
    // Also reached when there is no BundleViewService, which hides the section.
    Owner().SetActive(!Containers.empty());
}

void ShopBundleBar::Clear() {
    // Taken out first: a container's return may run code that refreshes the bar again.
    auto placed = std::move(Containers);
    Containers.clear();
    for (const auto& ref : placed)
        if (auto* container = ref.TryGet()) container->OnReturnToPool();
}

}  // namespace Tessarn
