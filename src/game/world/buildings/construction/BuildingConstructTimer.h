#pragma once
#include <any>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Label;
}

namespace Tessarn {

class BuildingViewOrigin;

/// The countdown that floats over a building while it is being raised. Its construction slot
/// hands it out with the building's view-model and takes it back when the slot is freed.
class BuildingConstructTimer : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingConstructTimer, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BuildingConstructTimer>& c);

    /// Takes a `Shared<BuildingViewOrigin>` and follows its construction time; anything else
    /// leaves the timer empty.
    void Initialize(const std::any& data) override;
    void SwitchOff() override;

    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }

private:
    void OnTimerChanged(std::int32_t secondsLeft);
    void StopListening();

    engine::Ref<engine::Label> _timerText;
    engine::Shared<BuildingViewOrigin> _origin;
};

}  // namespace Tessarn
