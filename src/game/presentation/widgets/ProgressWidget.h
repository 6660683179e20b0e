#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace Tessarn {

struct Progress;

/// A task's progress as a fill and a "current/target" text that turns green when complete.
class ProgressWidget : public engine::Component {
    ENGINE_CLASS(ProgressWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ProgressWidget>& c);
    static constexpr const char* CompleteCaption = "Complete";
    static constexpr float CompeteProgressAmount = 1;

    void SetProgress(const Progress& progress);
    void SetComplete();

    // Authored.
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Label> _progressText;
    engine::Color _incompleteTaskTextColor{0, 0, 0, 1};
    engine::Color _completeTaskTextColor{0, 1, 0, 1};

private:
    void Show(float fill, const engine::Color& colour, std::string text);
};

}  // namespace Tessarn
