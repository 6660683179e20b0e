/*
 * Marks dirty places by recolouring the meshes of the building upgrade they belong to and
 * attaching an effect, and undoes both on recovery. The dictionary holds one entry per dirty
 * place, recording the upgrade and state that were recoloured, so that recovery restores those
 * even if the upgrade has since moved to another state. Several places can share one upgrade
 * state, and the recolouring is lifted only with the last of them. Unloading a location forgets
 * all entries.
 */
#include "game/world/useplaces/DirtyInteractablesListeningService.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/lighting/VfxView.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/useplaces/InteractableEvents.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

namespace {

// The grime a dirty place wears when the settings name no colour that can be read.
constexpr std::uint32_t kFallbackBroken = 0x8A7150;

// Parses the colour again only when the settings text differs from the last one. The fallback is
// cached as well, so an unreadable text is warned about once rather than on each call.
engine::Color BrokenColour() {
    static std::optional<engine::Color> cached;
    static std::string cachedFrom;
    const SettingsLinker* settings = Get::Settings();
    const std::string text = settings ? settings->VisualSettings.BrokenUpgradeMaterial : std::string();
    if (cached && cachedFrom == text) return *cached;
    cachedFrom = text;
    cached = engine::Palette::Parse(text);
    if (!cached) {
        engine::Log::Warning("[Places] SettingsLinker.json: /VisualSettings/BrokenUpgradeMaterial: \"{}\" names no colour; "
                             "dirty places wear the default grime",
                             text);
        cached = engine::Color::FromHex(kFallbackBroken);
    }
    return *cached;
}

}  // namespace

void DirtyInteractablesListeningService::Init() {
    using Self = DirtyInteractablesListeningService;
    _buildingSystem = Get::Service<BuildingsSystem>();
    Subscribe<EventInteractableGotDirty>(engine::Bind<&Self::HandleInteractableGotDirty>(this));
    Subscribe<EventInteractableRecovered>(engine::Bind<&Self::HandleInteractableRecovered>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
}

// Places are looked up by address, so an equal copy of a place is not found. The result is also
// null when the place is marked but its effect is missing or gone.
VfxView* DirtyInteractablesListeningService::EffectOf(const InteractableObject& place) const {
    auto found = _vfxDictionary.find(&place);
    return found == _vfxDictionary.end() ? nullptr : found->second.Effect.TryGet();
}

std::vector<RendererMaterial> DirtyInteractablesListeningService::BrokenMaterialsFor(const MeshRendererCachedData& data) {
    RendererMaterial broken;
    broken.Color = BrokenColour();
    // One broken material per current slot, and at least one: three slots give three, none gives
    // one.
    const std::size_t count = data.CurrentMaterialsLength() > 0 ? data.CurrentMaterialsLength() : 1;
    return std::vector<RendererMaterial>(count, broken);
}

// Goes from the place to its view, the building id, the live building, the upgrade and finally the
// data of its current state; a gap anywhere gives null. On failure where keeps its empty upgrade
// and state -1. The result points into the upgrade's own data, so use it at once and do not store
// it.
std::vector<MeshRendererCachedData>* DirtyInteractablesListeningService::RenderersOf(const InteractableObject& place,
                                                                                      Marked& where) const {
    const InteractableObjectView* view = place.View.TryGet();
    const BuildingView* origin = view ? view->OriginBuildingView.TryGet() : nullptr;
    BuildingView* building = origin && _buildingSystem ? _buildingSystem->GetBuildingViewById(origin->BuildingId) : nullptr;
    BuildingUpgradeView* upgrade = building ? building->GetUpgradeView(place.OriginUpgradeId) : nullptr;
    if (!upgrade) return nullptr;
    const int state = upgrade->CurrentStateIndex();
    // Checked before the index is used below, as the current state may have no cached data.
    if (state < 0 || state >= static_cast<int>(upgrade->StatesCachedData.size())) return nullptr;
    where.Upgrade = engine::Ref<BuildingUpgradeView>(upgrade);
    where.State = state;
    return &upgrade->StatesCachedData[static_cast<std::size_t>(state)].MeshRenderersData;
}

VfxView* DirtyInteractablesListeningService::ShowEffect(const char* path, const InteractableObject& place) {
    InteractableObjectView* view = place.View.TryGet();
    if (!view) return nullptr;
    // Asked first, so that a missing effect is told in this one line rather than as a load error.
    const bool exists = engine::Application::Current().Get<engine::Resources>().Exists<engine::Template>(path);
    auto* effect = exists ? ViewGenerator::GetOrCreateItemView<VfxView>(path, true) : nullptr;
    if (!effect) {
        // Said once per effect: a build without the effect still plays, only unmarked.
        static std::set<std::string> told;
        // insert reports true only for a path not seen before, which limits the warning to one per
        // path.
        if (told.insert(path).second) engine::Log::Warning("[Places] {}: no such effect; places are shown without it", path);
        return nullptr;
    }
    effect->SetParent(&view->Owner().GetTransform());
    // Set after the parent, so zero means the origin of the place and not of the scene.
    effect->SetLocalPosition(glm::vec3(0.0f));
    return effect;
}

void DirtyInteractablesListeningService::HandleInteractableGotDirty(const EventInteractableGotDirty& e) {
    if (!e.InteractableObject) return;
    const InteractableObject& place = *e.InteractableObject;
    // A repeated event for a marked place must not recolour it again or spawn a second effect that
    // no entry would track.
    if (_vfxDictionary.contains(&place)) return;
    // The entry holds the place itself, which keeps the raw address used as its key valid for as
    // long as the entry exists.
    Marked marked{e.InteractableObject, {}, {}, -1};
    if (auto* renderers = RenderersOf(place, marked))
        for (MeshRendererCachedData& data : *renderers)
            if (data.MeshRenderer.IsAlive()) data.SetNewMaterials(BrokenMaterialsFor(data), MaterialsPriority::Broken);
    marked.Effect = engine::Ref<VfxView>(ShowEffect(TemplatePath::VFX_BrokenInteractable, place));
    // Stored even when no renderers or no effect were found, so the place still counts as dirty
    // and its recovery is still handled.
    _vfxDictionary.emplace(&place, std::move(marked));
}

void DirtyInteractablesListeningService::HandleInteractableRecovered(const EventInteractableRecovered& e) {
    if (!e.InteractableObject) return;
    auto found = _vfxDictionary.find(e.InteractableObject.Get());
    if (found == _vfxDictionary.end()) return;
    // Taken out before the search below, so that the search sees only the other dirty places. The
    // local copy also keeps the place alive for the rest of this method.
    Marked marked = std::move(found->second);
    _vfxDictionary.erase(found);
    // The upgrade keeps its broken look while another of its places is still dirty.
    BuildingUpgradeView* upgrade = marked.Upgrade.TryGet();
    // Upgrade and state must both match. If two places dirtied state 1 of one upgrade, the first
    // recovery finds the other entry and leaves the colour; the second finds none and removes it.
    const bool shared = std::any_of(_vfxDictionary.begin(), _vfxDictionary.end(), [&](const auto& entry) {
        return entry.second.Upgrade == marked.Upgrade && entry.second.State == marked.State;
    });
    // The upgrade is tested first because an entry without one has state -1, which must not be
    // used as an index. The upper bound is checked again, since time has passed since the state
    // was recorded.
    if (upgrade && !shared && marked.State < static_cast<int>(upgrade->StatesCachedData.size()))
        for (MeshRendererCachedData& data : upgrade->StatesCachedData[static_cast<std::size_t>(marked.State)].MeshRenderersData)
            if (data.MeshRenderer.IsAlive()) data.RemoveMaterialsOfType(MaterialsPriority::Broken);
    if (VfxView* effect = marked.Effect.TryGet()) ViewGenerator::ReleaseItemView(*effect);
    if (VfxView* clean = ShowEffect(TemplatePath::VFX_SuccessfulClean, *marked.Place)) {
        const engine::Ref<VfxView> handle(clean);
        // The callback holds only these two handles and not the service; either object may be gone
        // when the delay ends, so both are resolved again there.
        const engine::Ref<InteractableObjectView> at = marked.Place->View;
        // Released only while it is still handed out at this place, never once reused elsewhere.
        RoutineHelper::After(kCleanEffectSeconds, engine::Delegate<void()>::Unowned([handle, at] {
                                 VfxView* shown = handle.TryGet();
                                 InteractableObjectView* view = at.TryGet();
                                 if (shown && view && shown->isActive() &&
                                     shown->Transform().Parent() == &view->Owner().GetTransform())
                                     ViewGenerator::ReleaseItemView(*shown);
                             }));
    }
}

// A recovery event that arrives after this finds no entry and does nothing.
void DirtyInteractablesListeningService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The effects go with the scene; forgetting them keeps no place of the old location alive.
    _vfxDictionary.clear();
}

}  // namespace Tessarn
