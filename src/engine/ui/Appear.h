#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Eases a window in each time it is shown: it grows from `fromScale` with a slight overshoot and
/// fades in through a CanvasGroup on the same object, within `duration` seconds. Close eases it
/// out the same way back within `closeDuration`, letting taps through meanwhile, and then
/// deactivates the object.
class Appear : public Component {
    ENGINE_CLASS(Appear, Component)
public:
    static void Describe(ClassBuilder<Appear>& c) {
        c.Field<&Appear::Duration>("duration")
            .Field<&Appear::FromScale>("fromScale")
            .Field<&Appear::CloseDuration>("closeDuration")
            .Operation<&Appear::Close>("Close");
    }
    Appear() { WantsUpdates(kUpdate); }

    float Duration = 0.25f;
    float FromScale = 0.85f;
    float CloseDuration = 0.18f;
    bool Running() const { return _t < 1.0f; }
    bool Closing() const { return _closing; }
    void Close();
    void Update(float dt) override;

protected:
    void OnEnable() override;

private:
    void Apply();
    void ApplyClosing();
    float _t = 1.0f;
    bool _closing = false;
    bool _blockedBefore = true;
};

}  // namespace engine
