/*
 * Lists the volunteer posts of one building as pooled rows and scrolls to the shift that is on.
 * Set reads the posts from VolunteerCharactersSystem by building id, refills the pool in their
 * order and remembers the row whose volunteer should work now. ScrollTo then moves the scroll view
 * to that row with a short tween.
 */
#include "game/characters/staff/VolunteerRoomTab.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

namespace {
constexpr float kScrollSeconds = 0.25f;
}  // namespace

void VolunteerRoomTab::Describe(engine::ClassBuilder<VolunteerRoomTab>& c) {
    c.Field<&VolunteerRoomTab::_volunteerElementsRoot>("_volunteerElementsRoot").Field<&VolunteerRoomTab::_scrollRect>("_scrollRect");
}

VolunteerRoomTab::~VolunteerRoomTab() = default;

std::vector<VolunteerInfo*> VolunteerRoomTab::Rows() const {
    // The pool is made by the first Set that finds posts; until then the list is empty.
    return _volunteersPool ? _volunteersPool->SpawnedList() : std::vector<VolunteerInfo*>{};
}

void VolunteerRoomTab::Set(const engine::Shared<ServiceBuildingViewOrigin>& origin) {
    auto* volunteers = Get::Service<VolunteerCharactersSystem>();
    // Returning here leaves the availability flag as the previous call set it.
    if (!origin || !volunteers) return;
    const auto& byBuilding = volunteers->VolunteersByBuildings();
    const auto posts = byBuilding.find(origin->BuildingId);
    // A building missing from the map and one with an empty list both count as having no posts.
    _available = posts != byBuilding.end() && !posts->second.empty();
    if (!_available) return;
    if (!_volunteersPool) _volunteersPool = std::make_unique<ViewPool<VolunteerInfo>>(_volunteerElementsRoot, TemplatePath::UI_VolunteerInfo);
    // The rows of the building shown before go first, so no row of it stays listed under this one.
    _volunteersPool->ReleaseAll();
    VolunteerInfo* current = nullptr;
    std::int32_t index = 0;
    for (const auto& post : posts->second) {
        VolunteerInfo* row = _volunteersPool->GetView(true);
        if (!row) break;
        row->Set(post, index++);
        // If several shifts are on at once, the last one in the list is scrolled to; if none is,
        // the scroll position is left alone.
        if (volunteers->VolunteerShouldWorkNow(post)) current = row;
    }
    if (current) ScrollTo(*current);
}

void VolunteerRoomTab::ScrollTo(VolunteerInfo& row) {
    auto* scroll = _scrollRect.TryGet();
    auto* target = row.RectTransform();
    auto* mask = scroll ? scroll->Owner().GetComponent<engine::RectTransform>() : nullptr;
    if (!scroll || !target || !mask) return;
    const glm::vec2 end = ScrollRectUtils::GetRectNormalizedPosition(*target, *scroll, *mask, ScrollRectCentering::Top);
    // The tween's callbacks hold this reference and test it at each step, since the scroll view
    // may be destroyed while the tween runs.
    engine::Ref<engine::ScrollView> view(scroll);
    // Matches the SetTarget below: a second call within the quarter second stops the earlier
    // tween, which would otherwise write the same position.
    engine::Tweens::KillAll(scroll);
    engine::Tweens::To<glm::vec2>([view] { return view ? view->NormalizedPosition() : glm::vec2(0.0f); },
                                  [view](const glm::vec2& at) {
                                      if (auto* live = view.TryGet()) live->SetNormalizedPosition(at);
                                  },
                                  end, kScrollSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(scroll);
}

}  // namespace Tessarn
