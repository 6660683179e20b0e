#pragma once
#include <string>

#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Image;
}

namespace Tessarn {

/// An icon with an active and a disabled look; one of the two images shows.
class ToggleableImageWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ToggleableImageWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ToggleableImageWidget>& c);

    void SetIcon(const std::string& sprite);
    void Set(bool active);

    engine::Ref<engine::Image> ActiveImage;
    engine::Ref<engine::Image> DisabledImage;
};

}  // namespace Tessarn
