#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Tessarn {

/// Fills an image as far as the vault is full.
class SafeFillWidget : public engine::Component {
    ENGINE_CLASS(SafeFillWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SafeFillWidget>& c);

    engine::Ref<engine::Image> _fillImage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float fill);
};

}  // namespace Tessarn
