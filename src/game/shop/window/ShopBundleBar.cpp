#include "game/shop/window/ShopBundleBar.h"

#include "engine/scene/GameObject.h"

namespace Tessarn {

void ShopBundleBar::Describe(engine::ClassBuilder<ShopBundleBar>& c) {
    c.Field<&ShopBundleBar::BundleTypes>("BundleTypes");
}

void ShopBundleBar::Refresh() {
    // UNBUILT: the bundle containers
    Owner().SetActive(false);
}

void ShopBundleBar::Clear() {
    // UNBUILT: the bundle containers
    Containers.clear();
}

}  // namespace Tessarn
