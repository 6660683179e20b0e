#pragma once
#include <cstdint>

#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progression/tutorial/TutorialEvents.h"

namespace Tessarn::PopupSystem {

/// The one tap-hint window: a pointer with a pulsing tap circle over a control, following it until
/// the next press anywhere.
class HintClickWindow : public AbstractPopupBase {
    ENGINE_CLASS(HintClickWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<HintClickWindow>& c);
    HintClickWindow() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::HintClickWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void Update(float deltaTime) override;

    HintClickElement* CurrentElement() const { return _currentElement.TryGet(); }

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;

private:
    engine::Ref<engine::GameObject> _pointerRoot;
    engine::Ref<engine::GameObject> _tapCircle;
    engine::Ref<HintClickElement> _currentElement;
    std::uint64_t _pressesAtShow = 0;
};

}  // namespace Tessarn::PopupSystem
