/*
 * Declares a popup driven by one stored request: showing fills it, frame updates read it to place
 * the bubble and renew the text, and hiding clears it. A press only raises a flag, which the next
 * update turns into a hide.
 */
#pragma once
#include <glm/vec2.hpp>

#include <optional>

#include "engine/tween/Tween.h"
#include "game/presentation/widgets/TooltipEvents.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn::PopupSystem {

/// A bubble with a short text beside the widget that asked for it; the next press anywhere closes it.
class TooltipWindow : public AbstractPopupBase {
    ENGINE_CLASS(TooltipWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<TooltipWindow>& c);
    TooltipWindow() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::TooltipWindow; }
    bool IsTopMost() const override { return true; }
    void Update(float deltaTime) override;

protected:
    void OnShow(const PopupArgs& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void FollowHolder();
    void RefreshMessage();
    void OnAnyPress(int pointer, glm::vec2 position);
    void StopSequence();

    engine::Ref<engine::RectTransform> _pointerRoot;
    engine::Ref<engine::Label> _messageText;
    // Empty while hidden, and also after a show whose arguments held no usable request.
    std::optional<EventRequestShowTooltip> _tooltipRequest;
    engine::Sequence _sequence;
    // The tooltip's latest answer: true means its text is asked for again on the next update.
    bool _needUpdateMessage = false;
    bool _pressed = false;
};

}  // namespace Tessarn::PopupSystem
