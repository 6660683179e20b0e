#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class RectTransform;
}

namespace Tessarn::PopupSystem {

/// A window that unrolls: after its panel shows, a rectangle grows from its closed to its opened
/// height, and closing rolls it up again before the window hides. Its type is set on its template.
class BaseScrollWindow : public AbstractPopupBase {
    ENGINE_CLASS(BaseScrollWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<BaseScrollWindow>& c);

    PopupType Type() const override { return _type; }
    /// The back key rolls it up as its close button does.
    bool IsBackButtonAvailable() const override { return true; }
    bool IsTopMost() const override { return true; }
    void HandleCloseButton() override;
    void SetOpenedHeight(float height) { _openedHeight = height + 90; }
    /// Unrolls from the closed height to the opened one; showing the window does it by itself.
    void OpenScroll();

protected:
    void OnShowLate() override;
    void OnHide() override;

private:
    void Roll(float from, float to, engine::Ease ease, bool hideAtEnd);
    void SetHeight(float value);
    void OnRolledUp();

    PopupType _type = PopupType::None;
    engine::Ref<engine::RectTransform> _animatedRectTransform;
    float _duration = 0.5f;
    float _closedHeight = 150;
    float _openedHeight = 930;
    engine::Ease _closingEase = engine::Ease::InBack;
    engine::Ease _openingEase = engine::Ease::OutBack;
    engine::Tween _roll;
    float _rollValue = 0;
};

}  // namespace Tessarn::PopupSystem
