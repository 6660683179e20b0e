/*
 * Fills a popup with one pooled row per location and scrolls it to where the player is. OnShow
 * stores the text argument and builds the rows from the shared list, then OnShowLate turns that
 * text into an open type and starts a delayed scroll. OnHide cancels the scroll and gives the rows
 * back, while the pool itself stays for the next opening.
 */
#include "game/world/locations/LocationsWindow.h"

#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationItems.h"
#include "game/world/locations/LocationWindowItemWidget.h"

namespace Tessarn {

namespace {
constexpr const char* kRowTemplate = "Prefabs/UI/LocationWindowItem";
constexpr float kScrollDelay = 0.2f;
}  // namespace

void LocationsWindow::Describe(engine::ClassBuilder<LocationsWindow>& c) {
    c.Field<&LocationsWindow::_locationWidgetsRoot>("_locationWidgetsRoot")
        .Field<&LocationsWindow::_scrollRect>("_scrollRect")
        .Field<&LocationsWindow::_scrollMaskRect>("_scrollMaskRect");
}

// The delayed scroll captures this without owning it, so it must not fire after the window is
// gone.
LocationsWindow::~LocationsWindow() { RoutineHelper::Stop(_scrollSequence); }

void LocationsWindow::MakePool() {
    if (_rows) return;
    auto* root = _locationWidgetsRoot.TryGet();
    _rows = std::make_unique<ViewPool<LocationWindowItemWidget>>(
        root ? engine::Ref<engine::GameObject>(&root->Owner()) : engine::Ref<engine::GameObject>(), kRowTemplate);
}

void LocationsWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    if (!_subscribed) {
        // For the life of the window: whatever location loads, the map has done its work.
        Subscribe<EventLocationLoaded>(engine::Bind<&LocationsWindow::OnLocationLoaded>(this), false);
        _subscribed = true;
    }
    _args.clear();
    // The pointer form of any_cast gives null for an argument of another type. The text then stays
    // empty, and OnShowLate keeps OpenType::Default unless the text parses.
    if (const auto* text = std::any_cast<std::string>(&args)) _args = *text;
    MakePool();
    const auto& list = Get::ViewVars().AllLocations.Value();
    UpdateLocations(list ? *list : std::vector<engine::Shared<RegularLocationItemViewOrigin>>{});
}

void LocationsWindow::UpdateLocations(const std::vector<engine::Shared<RegularLocationItemViewOrigin>>& list) {
    if (!_rows) return;
    _rows->ReleaseAll();
    int index = 0;
    for (const auto& origin : list) {
        if (!origin) continue;
        LocationWindowItemWidget* row = _rows->GetView(true);
        if (!row) break;
        // Pooled rows can come back in any order, so the sibling index restores list order.
        // Skipped entries use up no index: for A, empty, B the rows get 0 and 1.
        row->Transform().SetSiblingIndex(index++);
        // Named by the location, so that a script can tap a row's buttons.
        row->SetName(origin->LocationId);
        row->Set(origin);
    }
}

std::vector<LocationWindowItemWidget*> LocationsWindow::Rows() const {
    return _rows ? _rows->SpawnedList() : std::vector<LocationWindowItemWidget*>{};
}

void LocationsWindow::OnShowLate() {
    OpenType openType = OpenType::Default;
    if (auto parsed = engine::ParseEnum<OpenType>(_args)) openType = *parsed;
    ScrollTavernList(openType);
}

void LocationsWindow::OnHide() {
    RoutineHelper::Stop(_scrollSequence);
    if (_rows) _rows->ReleaseAll();
    AbstractPopupBase::OnHide();
}

void LocationsWindow::ScrollTavernList(OpenType) {
    // Both ways of opening scroll to where the player is.
    LocationWindowItemWidget* target = nullptr;
    // The outer loop ranks the states and the inner one runs to its end, so the last matching row
    // wins. With rows CompletedAndLocked, Current, Current, CompletedAndLocked the target is the
    // third; the completed ones count only if no row is Current.
    for (LocationState wanted : {LocationState::Current, LocationState::CompletedAndLocked}) {
        for (LocationWindowItemWidget* row : Rows())
            if (row->Origin() && row->Origin()->LocationItemState.Value() == wanted) target = row;
        if (target) break;
    }
    if (!target) return;
    // A second call replaces a scroll that is still waiting, so at most one is pending.
    RoutineHelper::Stop(_scrollSequence);
    // The row may be gone when the delay ends, so the callback holds a Ref and resolves it again.
    engine::Ref<LocationWindowItemWidget> targetRef(target);
    _scrollSequence = RoutineExtensions::After(this, kScrollDelay, engine::Delegate<void()>::Unowned([this, targetRef] {
        _scrollSequence = {};
        auto* row = targetRef.TryGet();
        auto* scroll = _scrollRect.TryGet();
        auto* mask = _scrollMaskRect.TryGet();
        if (!row || !scroll || !mask || !row->RectTransform()) return;
        scroll->SetNormalizedPosition(
            ScrollRectUtils::GetRectNormalizedPosition(*row->RectTransform(), *scroll, *mask, ScrollRectCentering::Top));
    }));
}

void LocationsWindow::Tutor_TravelToLocationId(const std::string& locationId) {
    // Copied because the caller's string may no longer exist on the next update.
    const std::string id = locationId;
    RoutineExtensions::NextUpdate(this, engine::Delegate<void()>::Unowned([this, id] {
        for (LocationWindowItemWidget* row : Rows())
            if (row->Origin() && row->Origin()->LocationId == id) {
                // The unlock is handled at once, so a location that can be unlocked is also travelled to.
                row->Btn_Open();
                row->Btn_Travel();
                // Leave the loop at once: travelling can load a location, which hides this window
                // and releases its rows.
                return;
            }
    }));
}

void LocationsWindow::OnLocationLoaded(const EventLocationLoaded&) {
    // The subscription outlasts a single showing, so this event also arrives while the window is
    // hidden.
    if (IsShowed()) Hide();
}

}  // namespace Tessarn
