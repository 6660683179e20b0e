#pragma once
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/analytics/events/AnalyticsEventData.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class ClassRegistry;
class ContentSizeFitter;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

/// One event in the developer's list of analytics events. Pressing it tells every information bar.
class FBAnalyticsInfoButton : public engine::Component {
    ENGINE_CLASS(FBAnalyticsInfoButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<FBAnalyticsInfoButton>& c);

    /// Shared by all buttons: the event of the button pressed.
    static engine::Multicast<const AnalyticsEventData&>& DataSelected();

    void SetTitle(const std::string& text);
    void OnButtonPressed();

    AnalyticsEventData EventData;

private:
    engine::Ref<engine::Label> _title;
};

/// Prints the analytics event picked in the list; the scroll area grows with the text.
class AnalyticsInfoBar : public engine::Component {
    ENGINE_CLASS(AnalyticsInfoBar, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AnalyticsInfoBar>& c);

    void PrintEventDataInfo(const AnalyticsEventData& eventData);
    /// The text printed for an event: its title, then each value's name and text, a line each.
    static std::string EventText(const AnalyticsEventData& eventData);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::ContentSizeFitter> _fitter;
};

/// A developer window listing the latest analytics and attribution records of the local report
/// files, newest first; picking one prints it. The settings window's debug panel and the developer
/// menu open it.
class FBAnalyticsWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(FBAnalyticsWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<FBAnalyticsWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::FBAnalyticsWindow; }

    /// Adds a button to the list; the window owns it and removes it when hidden.
    void AddButton(FBAnalyticsInfoButton& button) { _buttons.emplace_back(&button); }
    std::size_t ButtonCount() const { return _buttons.size(); }
    void ClearButtonPressed() {}

    /// Records listed from each file at most.
    static constexpr std::size_t kAnalyticsRows = 40;
    static constexpr std::size_t kAttributionRows = 20;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void AddRow(const AnalyticsEventData& record);

    std::vector<engine::Ref<FBAnalyticsInfoButton>> _buttons;
    engine::Ref<engine::GameObject> _list;
    engine::Ref<engine::Button> _clearButton;
};

void RegisterAnalyticsDebugClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
