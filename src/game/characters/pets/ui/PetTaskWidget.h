#pragma once
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class ProgressBarView;
class TokenSystem;

/// One task row of the pet window: its icon, the progress towards the target, and either the way to
/// the building upgrade that raises it or, for a pill, the button that feeds one.
class PetTaskWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(PetTaskWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<PetTaskWidget>& c);
    PetTaskWidget();

    engine::Multicast<PetTaskType> OnPetTaskRedirectClick;
    engine::Multicast<PetTaskType> OnPetFeedClick;

    void Set(PetTaskType type, float value, float maxValue);
    PetTaskType Task() const { return _task; }

    /// Taken from the pool: the buttons answer from now on.
    void SwitchOn() override;
    /// Given back: the buttons stop answering.
    void SwitchOff() override;

protected:
    /// A row just taken from the pool is laid out only in its first frame: its bar is drawn again
    /// once it has its width.
    void LateUpdate(float deltaTime) override;

private:
    void OnRedirectClicked();
    void OnFeedClicked();

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Button> _redirectButton;
    engine::Ref<engine::Button> _feedButton;
    TokenSystem* _tokens = nullptr;
    PetTaskType _task = PetTaskType::Food;
    float _fraction = 0;
    int _barRedraws = 0;
};

}  // namespace Tessarn
