#pragma once
#include <glm/vec2.hpp>

#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasScaler;
}

namespace Tessarn::UI {

/// Scales the interface authored for a portrait 1080 x 1920 screen to the screen it runs on: the
/// smaller of the height and width ratios, so the whole layout always fits.
class ScreenAutoScaler : public engine::Component {
    ENGINE_CLASS(ScreenAutoScaler, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ScreenAutoScaler>& c);
    ScreenAutoScaler() { WantsUpdates(engine::kLateUpdate); }

    /// What the scaler makes of a screen: the effective size after the density rule and the scale.
    struct Fit {
        glm::ivec2 ScreenSize{0};
        float ScaleFactor = 1;
        bool LowersResolution = false;
    };
    static Fit Compute(glm::vec2 screen, float density, int dpi, glm::vec2 reference);

    /// Dots per inch above which the render resolution is lowered, where the device can.
    static inline int dpi = 350;

    engine::Ref<engine::CanvasScaler> canvasScaler;
    /// The authored size, in whole pixels.
    glm::vec2 defaultResolution{1080, 1920};
    bool enable = true;

    void LateUpdate(float) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateResolution();

    static inline std::optional<float> _width;
    static inline std::optional<float> _height;
    static inline glm::ivec2 _screenSize{0};
    glm::vec2 _appliedFor{0};
};

}  // namespace Tessarn::UI
