#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace engine {
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

/// Tells that a research has been reached: its picture, name, description and level. Shown with
/// `ResearchWindowArgs`.
class ResearchWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(ResearchWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<ResearchWindow>& c);

    PopupSystem::PopupType Type() const override { return _popupType; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    const ResearchWindowArgs& Shown() const { return _args; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    /// The level the window names: the one reached.
    virtual void SetLevel();
    std::int32_t ResearchLevel() const;
    void WriteLevel(std::int32_t level);

    PopupSystem::PopupType _popupType = PopupSystem::PopupType::ResearchDoneWindow;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Icon> _researchIcon;
    ResearchWindowArgs _args;
};

}  // namespace Tessarn
