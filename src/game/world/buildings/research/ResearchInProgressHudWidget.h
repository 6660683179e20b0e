#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace engine {
class Button;
class Icon;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// A HUD item of one running research: its icon, the live time left, and a click that opens
/// the research-in-progress window.
class ResearchInProgressHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ResearchInProgressHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ResearchInProgressHudWidget>& c);
    ~ResearchInProgressHudWidget() override;

    void Init(const ResearchWindowArgs& args);
    void Deinit();
    void OnClick();

    const ResearchWindowArgs& Args() const { return _args; }

protected:
    void SwitchOff() override;
    void OnDestroy() override;

private:
    void OnTimerChanged(std::int32_t secondsLeft);

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    ResearchWindowArgs _args;
    std::int32_t _upgradeTime = 0;
    bool _listening = false;
};

}  // namespace Tessarn
