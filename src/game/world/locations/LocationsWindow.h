#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Tessarn {

class LocationWindowItemWidget;
class RegularLocationItemViewOrigin;
struct EventLocationLoaded;

/// How the locations window scrolls when it opens.
ENGINE_ENUM(OpenType, std::int32_t, Default = 0, LastOpen = 1)

/// The map: one row per location of the list with its state, and the unlock and travel buttons.
/// Any location load closes it.
class LocationsWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(LocationsWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<LocationsWindow>& c);
    ~LocationsWindow() override;

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::LocationsWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    void UpdateLocations(const std::vector<engine::Shared<RegularLocationItemViewOrigin>>& list);
    std::vector<LocationWindowItemWidget*> Rows() const;
    /// Scrolls to the last current location, else to the last completed one.
    void ScrollTavernList(OpenType openType);
    /// On the next frame, the row of `locationId` presses unlock and then travel.
    void Tutor_TravelToLocationId(const std::string& locationId);

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnShowLate() override;
    void OnHide() override;

private:
    void MakePool();
    void OnLocationLoaded(const EventLocationLoaded&);

    engine::Ref<engine::RectTransform> _locationWidgetsRoot;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollMaskRect;
    std::unique_ptr<ViewPool<LocationWindowItemWidget>> _rows;
    engine::RoutineHandle _scrollSequence;
    std::string _args;
    bool _subscribed = false;
};

}  // namespace Tessarn
