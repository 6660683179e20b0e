#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Icon;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {
class QuestViewOrigin;
}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// A quest's description, icon and progress as they were when it opened, and the button that
/// takes the player to where the quest is advanced.
class QuestInfoWindow : public AbstractPopupBase {
    ENGINE_CLASS(QuestInfoWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<QuestInfoWindow>& c);

    PopupType Type() const override { return PopupType::QuestInfoWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    const engine::Shared<QuestViewOrigin>& Origin() const { return _origin; }
    void OnRedirectClicked();

protected:
    void OnShow(const PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    engine::Ref<engine::Label> _descriptionText;
    // The bar's fill, set directly: the window reads the progress once, before its first layout.
    engine::Ref<engine::Image> _progressWidget;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Button> _redirectButton;
    engine::Ref<engine::Icon> _questIcon;
    engine::Shared<QuestViewOrigin> _origin;
};

}  // namespace Tessarn::PopupSystem
