/*
 * Shows a building's stats as a row of pooled widgets, either plain or as a comparison of two
 * upgrade levels. The two Set forms choose the mode through `_compared`, and Redraw repeats that
 * mode when a stat or the working volunteer changes. A plain Set draws on the next frame, a
 * comparison at once. Both drawings release the old widgets first and show only types listed in
 * `_allowedStats`. Listeners sit on the stored origin, so they must be removed before it is
 * replaced.
 */
#include "game/world/buildings/widgets/BuildingStatsPanel.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/views/TemplatePath.h"

namespace Tessarn {

void BuildingStatsPanel::Describe(engine::ClassBuilder<BuildingStatsPanel>& c) {
    c.Field<&BuildingStatsPanel::_root>("_root").Field<&BuildingStatsPanel::_allowedStats>("_allowedStats");
}

BuildingStatsPanel::BuildingStatsPanel() = default;
BuildingStatsPanel::~BuildingStatsPanel() = default;

void BuildingStatsPanel::Awake() { Pool(); }

ViewPool<BuildingStatWidget>& BuildingStatsPanel::Pool() {
    // Made on first use too: a window may fill the panel before the panel was ever active.
    if (!_pool) {
        // Without an assigned root the widgets are spawned under the panel's own object. The
        // choice is made once, when the pool is created.
        const engine::Ref<engine::GameObject> root = _root.TryGet() ? _root : engine::Ref<engine::GameObject>(&Owner());
        _pool = std::make_unique<ViewPool<BuildingStatWidget>>(root, TemplatePath::UI_StatWidget);
    }
    return *_pool;
}

void BuildingStatsPanel::OnDestroy() {
    // A redraw still waiting for the next frame would otherwise call into a destroyed panel.
    RoutineHelper::Stop(_pendingRedraw);
    if (engine::Application::Exists()) Unsubscribe();
    AbstractBaseViewUI::OnDestroy();
}

// Unsubscribe works on `_origin`, so it has to run before the new origin is moved in. An empty
// origin just ends the listening.
void BuildingStatsPanel::SetBuildingOrigin(engine::Shared<BuildingViewOrigin> origin) {
    Unsubscribe();
    _origin = std::move(origin);
    if (!_origin) return;
    _origin->Stats.KeyModified.Add(engine::Bind<&BuildingStatsPanel::OnStatModified>(this));
    // Only a service building has a volunteer to watch; for other origins the cast gives null and
    // the stat listener alone is added.
    if (auto* service = dynamic_cast<ServiceBuildingViewOrigin*>(_origin.Get()))
        service->HaveWorkingVolunteer.AddListener(engine::Bind<&BuildingStatsPanel::OnVolunteerChanged>(this), false);
}

// Mirrors the subscriptions made in SetBuildingOrigin; a listener added there needs its removal
// here. `_origin` itself stays set.
void BuildingStatsPanel::Unsubscribe() {
    if (!_origin) return;
    _origin->Stats.KeyModified.Remove(engine::Bind<&BuildingStatsPanel::OnStatModified>(this));
    if (auto* service = dynamic_cast<ServiceBuildingViewOrigin*>(_origin.Get()))
        service->HaveWorkingVolunteer.RemoveListener(engine::Bind<&BuildingStatsPanel::OnVolunteerChanged>(this));
}

void BuildingStatsPanel::Set(engine::Shared<BuildingViewOrigin> origin) {
    SetBuildingOrigin(std::move(origin));
    // Cleared right away rather than on the next frame, so a stat change in between draws the
    // plain form and not the old comparison.
    _compared = false;
    _current = nullptr;
    _next = nullptr;
    // The panel's size settles once its window has laid out; draw on the next frame. A second
    // Set before then replaces the first.
    RoutineHelper::Stop(_pendingRedraw);
    _pendingRedraw = RoutineHelper::NextUpdate(engine::Bind<&BuildingStatsPanel::RespawnViewStats>(this));
}

void BuildingStatsPanel::Set(engine::Shared<BuildingViewOrigin> origin,
                             const engine::Shared<BuildingUpgradeLevelInfoWrapper>& current,
                             const engine::Shared<BuildingUpgradeLevelInfoWrapper>& next) {
    SetBuildingOrigin(std::move(origin));
    // A plain redraw still waiting would overwrite the comparison.
    RoutineHelper::Stop(_pendingRedraw);
    _compared = true;
    _current = current;
    _next = next;
    DrawCompared();
}

// Sums the bonus-inclusive stats of both levels by type and shows the current sum with the
// difference. With 10 now and 14 next, the widget gets 10 and +4; a stat of 5 that the next level
// lacks gets 5 and -5. Without a current level, the next level's whole amount counts as gain.
void BuildingStatsPanel::DrawCompared() {
    const auto& current = _current;
    const auto& next = _next;
    const auto& members = engine::EnumOf<BuildingStatType>().Members;
    std::map<BuildingStatType, float> now, then;
    for (const auto& [name, value] : members) now[static_cast<BuildingStatType>(value)] = 0;
    // Copied while the amounts are still 0; after the next loop the current level's stats would
    // leak into the next level's sums.
    then = now;
    if (current)
        for (const auto& [type, value] : current->StatsWithBonuses) now[type] += value;
    if (next)
        for (const auto& [type, value] : next->StatsWithBonuses) then[type] += value;

    ReleaseWidgets();
    // Widgets follow the order of the enum here, while the plain form follows the order of
    // `_allowedStats`.
    for (const auto& [name, value] : members) {
        const auto type = static_cast<BuildingStatType>(value);
        if (!Allows(type)) continue;
        const float currentAmount = now[type];
        // At the last level there is no next one; subtracting from its zeros would show the whole
        // amount as a loss.
        const float bonusAmount = next ? then[type] - currentAmount : 0.0f;
        // Both must be 0 to skip, so a stat that first appears at the next level still gets a
        // widget.
        if (currentAmount == 0 && bonusAmount == 0) continue;
        if (auto* widget = Spawn()) widget->Set(type, currentAmount, bonusAmount);
    }
}

// Releasing before the origin check means an empty origin clears the panel. Stats that are missing
// or 0 get no widget.
void BuildingStatsPanel::RespawnViewStats() {
    ReleaseWidgets();
    if (!_origin) return;
    for (BuildingStatType type : _allowedStats) {
        float value = 0;
        if (!_origin->Stats.TryGetValue(type, value) || value == 0) continue;
        if (auto* widget = Spawn()) widget->Set(type, value);
    }
}

// Does not create the pool, so asking a panel that has not drawn yet gives an empty list.
std::vector<BuildingStatWidget*> BuildingStatsPanel::Widgets() const {
    return _pool ? _pool->SpawnedList() : std::vector<BuildingStatWidget*>{};
}

// The level records are recalculated in place, so a comparison drawn again shows the new figures.
void BuildingStatsPanel::Redraw() {
    if (_compared) DrawCompared();
    else RespawnViewStats();
}

// The changed key and value are ignored: the whole row is rebuilt, since a stat reaching or
// leaving 0 adds or drops a widget.
void BuildingStatsPanel::OnStatModified(const BuildingStatType&, const float&) { Redraw(); }

void BuildingStatsPanel::OnVolunteerChanged(bool) {
    if (Owner().ActiveInHierarchy()) Redraw();
}

BuildingStatWidget* BuildingStatsPanel::Spawn() { return Pool().GetView(true); }

void BuildingStatsPanel::ReleaseWidgets() { Pool().ReleaseAll(); }

// An empty list allows nothing, so the panel then stays empty in both forms.
bool BuildingStatsPanel::Allows(BuildingStatType type) const {
    return std::find(_allowedStats.begin(), _allowedStats.end(), type) != _allowedStats.end();
}

}  // namespace Tessarn
