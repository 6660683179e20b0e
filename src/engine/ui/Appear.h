#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Eases a window in each time it is shown: it grows from `fromScale` with a slight overshoot and
/// fades in through a CanvasGroup on the same object, within `duration` seconds.
class Appear : public Component {
    ENGINE_CLASS(Appear, Component)
public:
    static void Describe(ClassBuilder<Appear>& c) {
        c.Field<&Appear::Duration>("duration").Field<&Appear::FromScale>("fromScale");
    }
    Appear() { WantsUpdates(kUpdate); }

    float Duration = 0.25f;
    float FromScale = 0.85f;
    bool Running() const { return _t < 1.0f; }
    void Update(float dt) override;

protected:
    void OnEnable() override;

private:
    void Apply();
    float _t = 1.0f;
};

}  // namespace engine
