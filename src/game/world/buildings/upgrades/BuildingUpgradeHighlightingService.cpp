/*
 * Marks the selected upgrade view by swapping the materials of its renderers. A new selection, or
 * a level change of the selected view, leads to Highlight, which picks states by the view's
 * current index and passes them to the ghost and glow helpers; Deselect makes the same choice to
 * undo them. Both read the index afresh, so the view is highlighted again after a level change to
 * keep the two in step. _selected holds the marked view, and Forget is the one place that unmarks
 * it, takes its level listener off and clears the reference.
 */
#include "game/world/buildings/upgrades/BuildingUpgradeHighlightingService.h"

#include "engine/core/Log.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

namespace {

/// The strength of the selection blink on a glowing copy.
constexpr float kBlinkStrength = 0.15f;
/// What a glowing copy without a light of its own shines with: the glow scales a material's
/// emission, so a plain one would not show it.
const engine::Color kBlinkColor{1.0f, 0.93f, 0.55f, 1.0f};

// The index can be -1 or past the end, and this data is a separate vector from States, so it has
// its own bounds check. Null tells the callers to skip the material work.
BuildingUpgradeViewCachedState* CachedState(BuildingUpgradeView& view, std::int32_t stateInd) {
    if (stateInd < 0 || static_cast<std::size_t>(stateInd) >= view.StatesCachedData.size()) return nullptr;
    return &view.StatesCachedData[static_cast<std::size_t>(stateInd)];
}

void SetStateShown(BuildingUpgradeView& view, std::int32_t stateInd, bool shown) {
    if (stateInd < 0 || static_cast<std::size_t>(stateInd) >= view.States.size()) return;
    if (auto* state = view.States[static_cast<std::size_t>(stateInd)].TryGet()) state->SetActive(shown);
}

// The size is made signed before the subtraction, so a view without states gives -1 and the `i <
// LastStateIndex(view)` tests fail for it.
std::int32_t LastStateIndex(const BuildingUpgradeView& view) { return static_cast<std::int32_t>(view.States.size()) - 1; }

}  // namespace

void BuildingUpgradeHighlightingService::Init() {
    ViewCommonVars::Current().SelectedUpgradeView.AddListener(
        EventVariable<engine::Ref<BuildingUpgradeView>>::Listener::Of<&BuildingUpgradeHighlightingService::OnSelectedChanged>(
            this),
        false);
    Subscribe<EventLocationUnloaded>(engine::Bind<&BuildingUpgradeHighlightingService::OnLocationUnloaded>(this));
}

void BuildingUpgradeHighlightingService::OnSelectedChanged(engine::Ref<BuildingUpgradeView> view) {
    OnSelection(view.TryGet(), ViewCommonVars::Current().SelectedUpgradeView.PreviousValue().TryGet());
}

void BuildingUpgradeHighlightingService::OnSelection(BuildingUpgradeView* view, BuildingUpgradeView* prevView) {
    // Only the view this service marked is unmarked: one dropped on unload is gone already.
    if (prevView && prevView == _selected.TryGet()) Forget();
    if (!view) return;
    _selected = view;
    Highlight(*view);
    // Forget takes this listener off again, so choosing the same view repeatedly does not pile up
    // calls.
    view->OnLevelChanged.Add<&BuildingUpgradeHighlightingService::OnSelectedUpgradeLevelChanged>(this);
}

void BuildingUpgradeHighlightingService::Forget() {
    if (auto* view = _selected.TryGet()) {
        Deselect(*view);
        view->OnLevelChanged.Remove<&BuildingUpgradeHighlightingService::OnSelectedUpgradeLevelChanged>(this);
    }
    _selected = {};
}

void BuildingUpgradeHighlightingService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The location's views go with it: unmark and forget the selected one while it still stands.
    Forget();
    // Forget has already emptied _selected, so when this change reaches OnSelection the previous
    // view no longer matches and is not unmarked twice.
    ViewCommonVars::Current().SelectedUpgradeView.SetValue({});
}

void BuildingUpgradeHighlightingService::OnSelectedUpgradeLevelChanged(std::int32_t) {
    // SetLevel stores the new index before it tells its listeners, so Highlight can read the state
    // from the view and the level argument is not needed.
    if (auto* view = _selected.TryGet()) Highlight(*view);
}

void BuildingUpgradeHighlightingService::Highlight(BuildingUpgradeView& view) {
    const std::int32_t i = view.CurrentStateIndex();
    if (!view.StatesAdditive) {
        // A view that is not additive gets a ghost only while nothing is built (index -1), and
        // then it is state 0.
        if (i < 0) return ShowGhost(view, 0);
        // HideGhost deactivates the state and StartGlow activates it again, so swapping the two
        // would leave a built state invisible. The call matters after a purchase, when the state
        // may still wear its ghost materials.
        HideGhost(view, i);
        StartGlow(view, i);
        return;
    }
    for (std::int32_t k = 0; k <= i; ++k) {
        HideGhost(view, k);
        StartGlow(view, k);
    }
    // With four states and index 1, states 0 and 1 glow and state 2 is the ghost; at index 3 there
    // is no ghost. It comes after the loop so that ShowGhost's switching off of the effects
    // outlasts StartGlow's switching them on.
    if (i < LastStateIndex(view)) ShowGhost(view, i + 1);
}

void BuildingUpgradeHighlightingService::Deselect(BuildingUpgradeView& view) {
    const std::int32_t i = view.CurrentStateIndex();
    if (!view.StatesAdditive) {
        if (i < 0) return HideGhost(view, 0);
        StopGlow(view, i);
        return;
    }
    // Built states stay visible and just lose their glow, while the ghost below is hidden because
    // its level is not owned.
    for (std::int32_t k = 0; k <= i; ++k) StopGlow(view, k);
    if (i < LastStateIndex(view)) HideGhost(view, i + 1);
}

void BuildingUpgradeHighlightingService::ShowGhost(BuildingUpgradeView& view, std::int32_t stateInd) {
    SetStateShown(view, stateInd, true);
    view.SetActiveVFX(false);
    if (auto* state = CachedState(view, stateInd))
        for (auto& data : state->MeshRenderersData) data.SetNewMaterials(GhostMaterialsFor(data), MaterialsPriority::Ghost);
}

void BuildingUpgradeHighlightingService::HideGhost(BuildingUpgradeView& view, std::int32_t stateInd) {
    SetStateShown(view, stateInd, false);
    view.SetActiveVFX(true);
    if (auto* state = CachedState(view, stateInd))
        for (auto& data : state->MeshRenderersData) data.RemoveMaterialsOfType(MaterialsPriority::Ghost);
}

void BuildingUpgradeHighlightingService::StartGlow(BuildingUpgradeView& view, std::int32_t stateInd) {
    SetStateShown(view, stateInd, true);
    if (auto* state = CachedState(view, stateInd)) {
        for (auto& data : state->MeshRenderersData) {
            // Works on a copy, so the renderer's default materials keep their own glow and
            // emission.
            std::vector<RendererMaterial> glowing = data.DefaultMaterials;
            for (auto& material : glowing) {
                material.Glow = kBlinkStrength;
                // One channel above zero is enough to keep the material's own colour: (0.2, 0, 0)
                // stays, (0, 0, 0) becomes kBlinkColor.
                if (material.Emission.R <= 0.0f && material.Emission.G <= 0.0f && material.Emission.B <= 0.0f)
                    material.Emission = kBlinkColor;
            }
            // Replaces an earlier glowing set of this renderer rather than stacking on it.
            data.SetNewMaterials(std::move(glowing), MaterialsPriority::Glow);
        }
    }
    view.SetActiveVFX(true);
}

void BuildingUpgradeHighlightingService::StopGlow(BuildingUpgradeView& view, std::int32_t stateInd) {
    auto* state = CachedState(view, stateInd);
    if (!state) return;
    for (auto& data : state->MeshRenderersData) {
        // A destroyed renderer is logged and skipped, so the ones after it still lose their glow.
        if (!data.MeshRenderer.IsAlive()) {
            engine::Log::Error("Null ref during upgrade highlight: {}", view.Owner().Name());
            continue;
        }
        data.RemoveMaterialsOfType(MaterialsPriority::Glow);
    }
}

}  // namespace Tessarn
