/*
 * Declares a HUD view that follows the amounts of a shared piggy bank origin to draw its bar.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
}

namespace Tessarn {

class PiggyBankViewOrigin;
class ProgressBarView;

/// The HUD's piggy-bank button: shows the bank's fill and opens its window.
class PiggyBankButtonWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(PiggyBankButtonWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<PiggyBankButtonWidget>& c);

    // Moves the listeners from the old origin to the new one; null leaves the widget following
    // nothing.
    void SetOrigin(engine::Shared<PiggyBankViewOrigin> origin);
    const engine::Shared<PiggyBankViewOrigin>& Origin() const { return _origin; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnFillChanged(float);
    void StopFollowing();

    engine::Ref<engine::Button> _button;
    engine::Ref<ProgressBarView> _fillBar;
    // Null until SetOrigin provides one. Shared ownership keeps it alive for as long as listeners
    // have to be removed from it.
    engine::Shared<PiggyBankViewOrigin> _origin;
};

}  // namespace Tessarn
