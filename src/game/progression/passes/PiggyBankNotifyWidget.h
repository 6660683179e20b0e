#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tessarn {

struct EventPiggyBankFillIn;

/// The HUD toast that slides in from the side while coins drop into the piggy bank; a tap opens
/// the bank.
class PiggyBankNotifyWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(PiggyBankNotifyWidget, AbstractBaseViewUI)
public:
    PiggyBankNotifyWidget() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<PiggyBankNotifyWidget>& c);
    bool IsShowing() const { return _showing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    void OnFillIn(const EventPiggyBankFillIn& e);
    void OnClick();
    void Slide(bool in);
    void Place(float x);

    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Button> _button;
    float _appearDuration = 0.5f;
    float _visibleDuration = 1.0f;
    float _hiddenPosition = 1;
    float _shownPosition = 1;
    engine::Ref<engine::GameObject> _fillingContent;
    engine::Ref<engine::GameObject> _fillingEffectHolder;
    engine::Ref<engine::GameObject> _fullContent;

    bool _showing = false;
    float _timeLeft = 0;
    // The slide under way: from, to, elapsed (below 0 while none), and whether it eases out.
    float _slideFrom = 0;
    float _slideTo = 0;
    float _slideElapsed = -1;
    bool _slideIn = false;
};

}  // namespace Tessarn
