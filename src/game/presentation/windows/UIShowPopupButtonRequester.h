#pragma once
#include "engine/scene/Component.h"
#include "game/presentation/windows/PopupType.h"

namespace engine {
class Button;
}

namespace Tessarn {

/// A button that asks the owner of a window type to open it.
class UIShowPopupButtonRequester : public engine::Component {
    ENGINE_CLASS(UIShowPopupButtonRequester, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIShowPopupButtonRequester>& c);

    PopupSystem::PopupType _popupTypeForOpenRequest = PopupSystem::PopupType::None;
    /// The button on the same object when left out.
    engine::Ref<engine::Button> _button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
};

}  // namespace Tessarn
