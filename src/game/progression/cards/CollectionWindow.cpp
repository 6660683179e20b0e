/*
 * Fills the collection popup: two panels, one for pets and one for volunteers, each placing pooled
 * entries under holder objects found by id. `OnShow` keeps the arguments, fits the grid columns
 * once and sets up both panels; `OnShowLate` then reads the kept arguments to choose the toggle. A
 * panel's set-up releases its old entries, places new ones, hides what stayed empty and may scroll
 * to one wanted entry. The pets panel also listens to its pets' readiness and rebuilds when that
 * changes, so it must stop listening before its pet list is replaced.
 */
#include "game/progression/cards/CollectionWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterViewOrigin.h"
#include "game/characters/pets/ui/PetJournalItemWidget.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"

namespace Tessarn {

namespace {

// The wait and the move run one after the other, so a scroll ends about 0.45 seconds after
// `ScrollTo`.
constexpr float kScrollDelaySeconds = 0.2f;
constexpr float kScrollSeconds = 0.25f;

bool IsAdopted(const CollectionPetsArgs& args, const engine::Shared<PetModel>& model) {
    return std::find(args.AdoptedPets.begin(), args.AdoptedPets.end(), model) != args.AdoptedPets.end();
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* live = object.TryGet()) live->SetActive(shown);
}

}  // namespace

void CollectionHolders::Describe(engine::ClassBuilder<CollectionHolders>& c) {
    c.Field<&CollectionHolders::HolderId>("HolderId")
        .Field<&CollectionHolders::Title>("Title")
        .Field<&CollectionHolders::Holder>("Holder")
        .Field<&CollectionHolders::CollectionHolderParent>("CollectionHolderParent");
}

void CollectionPanelBase::Describe(engine::ClassBuilder<CollectionPanelBase>& c) {
    c.Field<&CollectionPanelBase::_holders>("_holders")
        .Field<&CollectionPanelBase::_scrollRect>("_scrollRect")
        .Field<&CollectionPanelBase::_scrollMask>("_scrollMask");
}

// A holder whose object is gone counts as not found, so callers may use the object of a returned
// holder without testing it.
const CollectionHolders* CollectionPanelBase::FindHolder(const std::string& id) const {
    for (const auto& holder : _holders)
        if (holder.HolderId == id && holder.Holder.TryGet()) return &holder;
    return nullptr;
}

// Looks at each child's own flag, not at whether it is active in the hierarchy. The holder's
// parent may still be hidden from an earlier, empty fill, and its new entries have to count all
// the same.
bool CollectionPanelBase::HasEntries(const CollectionHolders& holder) {
    const auto* object = holder.Holder.TryGet();
    if (!object) return false;
    const auto children = object->Children();
    return std::any_of(children.begin(), children.end(), [](const engine::GameObject* child) { return child->ActiveSelf(); });
}

// On failure the view stays under its present parent and the error is logged.
bool CollectionPanelBase::PlaceUnder(AbstractBaseViewUI& view, const std::string& holderId) {
    const CollectionHolders* holder = FindHolder(holderId);
    if (!holder) {
        engine::Log::Error("[Collection] {}: {} (\"{}\")", Owner().Name(), kMissingHolder, holderId);
        return false;
    }
    view.SetParent(&holder->Holder.TryGet()->GetTransform());
    // The entry takes its size from the holder alone, whatever local scale it had before the move.
    view.Owner().GetTransform().SetLocalScale(glm::vec3(1));
    return true;
}

// Works in two tweens: the first only waits, the second moves the scroll view. The running one is
// killed before the target is tested, so a call with null just stops the scroll.
void CollectionPanelBase::ScrollTo(AbstractBaseViewUI* target) {
    if (_scroll.IsActive()) _scroll.Kill();
    if (!target || !target->RectTransform() || !_scrollRect.TryGet() || !_scrollMask.TryGet()) return;
    // The entry can be destroyed during the wait, so it is held by a reference that is tested
    // again afterwards.
    const engine::Ref<engine::RectTransform> targetRef(target->RectTransform());
    // The entries are laid out by the end of the wait, so the target's place is read then.
    auto wait = std::make_shared<float>(0.0f);
    // The tweened number serves only as a timer. It is shared between the two lambdas because they
    // outlive this call.
    _scroll = engine::Tweens::To<float>([wait] { return *wait; }, [wait](const float& v) { *wait = v; }, 1.0f,
                                        kScrollDelaySeconds)
                  .SetTarget(*this)
                  .OnComplete(engine::Delegate<void()>::Bound(engine::Ref<CollectionPanelBase>(this), [this, targetRef] {
                      auto* scroll = _scrollRect.TryGet();
                      auto* mask = _scrollMask.TryGet();
                      auto* rect = targetRef.TryGet();
                      if (!scroll || !mask || !rect) return;
                      const glm::vec2 end =
                          ScrollRectUtils::GetRectNormalizedPosition(*rect, *scroll, *mask, ScrollRectCentering::Top);
                      const engine::Ref<engine::ScrollView> ref(scroll);
                      // Stored in `_scroll` over the finished wait, so that `OnDisable` or a new
                      // `ScrollTo` can stop the move as well.
                      _scroll = engine::Tweens::To<glm::vec2>(
                                    [ref] { return ref ? ref->NormalizedPosition() : glm::vec2(0); },
                                    [ref](const glm::vec2& position) {
                                        if (ref) ref->SetNormalizedPosition(position);
                                    },
                                    end, kScrollSeconds)
                                    .SetEase(engine::Ease::OutCubic)
                                    .SetTarget(*this);
                  }));
}

void CollectionPanelBase::OnDisable() {
    if (_scroll.IsActive()) _scroll.Kill();
}

// `Unfollow` goes through the pets in `_args`, so it has to run before they are overwritten;
// otherwise the old pets would keep calling this panel.
void CollectionPetsPanel::SetUp(CollectionPetsArgs args) {
    Unfollow();
    _args = std::move(args);
    for (const auto& pet : _args.PetCharacters) {
        if (!pet) continue;
        pet->ViewOrigin().IsReadyForUpgrade.AddListener(engine::Bind<&CollectionPetsPanel::OnReadinessChanged>(this), false);
        pet->ViewOrigin().IsReadyForAdoption.AddListener(engine::Bind<&CollectionPetsPanel::OnReadinessChanged>(this), false);
    }
    Rebuild();
}

void CollectionPetsPanel::Unfollow() {
    for (const auto& pet : _args.PetCharacters) {
        if (!pet) continue;
        pet->ViewOrigin().IsReadyForUpgrade.RemoveListener(engine::Bind<&CollectionPetsPanel::OnReadinessChanged>(this));
        pet->ViewOrigin().IsReadyForAdoption.RemoveListener(engine::Bind<&CollectionPetsPanel::OnReadinessChanged>(this));
    }
}

// Pets can outlive the panel and must not be left with listeners that point to it.
void CollectionPetsPanel::OnDestroy() { Unfollow(); }

// Works from the lists kept by `SetUp`: readiness is read live, but a pet spawned or adopted since
// then appears only after the next `SetUp`.
void CollectionPetsPanel::OnReadinessChanged(bool) { Rebuild(); }

std::vector<PetJournalItemWidget*> CollectionPetsPanel::Entries() const {
    return _pool ? _pool->SpawnedList() : std::vector<PetJournalItemWidget*>{};
}

// Builds all entries anew: first the spawned pets, then the adopted ones, and last the visibility
// of the holders, which depends on what was placed.
void CollectionPetsPanel::Rebuild() {
    if (!_pool) _pool = std::make_unique<ViewPool<PetJournalItemWidget>>(engine::Ref<engine::GameObject>(&Owner()), kEntryTemplate);
    _pool->ReleaseAll();
    AbstractBaseViewUI* scrollTarget = nullptr;
    int taken = 0;
    for (const auto& pet : _args.PetCharacters) {
        // Adopted pets get their entry in the second loop; without this test a spawned one would
        // appear twice.
        if (!pet || !pet->Model || IsAdopted(_args, pet->Model)) continue;
        auto* entry = _pool->GetView(true);
        if (!entry) break;
        ++taken;
        const bool adoptable = pet->ViewOrigin().IsReadyForAdoption.Value();
        entry->SetModel(pet->Model, pet->ViewOrigin().IsReadyForUpgrade.Value(), false);
        // Entries that aren't adoptable are numbered by their place over both loops. With a pet in
        // rehab, an adoptable one and then an adopted one, the names are "1", "adoptable" and "3".
        entry->RegisterTutorialElement(adoptable ? std::string("adoptable") : std::to_string(taken));
        const std::string id = std::to_string(pet->Id());
        entry->RegisterHintClick(id);
        // Only spawned pets that aren't adopted can be scrolled to; the adopted loop sets no
        // target.
        if (!_args.PetIdToScroll.empty() && id == _args.PetIdToScroll) scrollTarget = entry;
        PlaceUnder(*entry, adoptable ? "adoptable" : "inRehab");
    }
    for (const auto& model : _args.AdoptedPets) {
        if (!model) continue;
        auto* entry = _pool->GetView(true);
        if (!entry) break;
        ++taken;
        entry->SetModel(model, false, true);
        entry->RegisterTutorialElement(std::to_string(taken));
        PlaceUnder(*entry, "adopted");
    }
    for (const auto& holder : _holders) {
        const bool filled = HasEntries(holder);
        // An empty "adoptable" group loses just its title, while the other groups are hidden with
        // their whole parent.
        if (holder.HolderId == "adoptable")
            ShowObject(holder.Title, filled);
        else
            ShowObject(holder.CollectionHolderParent, filled);
    }
    // Without a target `ScrollTo` isn't called at all, so a rebuild doesn't cut off a scroll in
    // progress.
    if (scrollTarget) ScrollTo(scrollTarget);
}

void CollectionVolunteerAvatar::Describe(engine::ClassBuilder<CollectionVolunteerAvatar>& c) {
    c.Field<&CollectionVolunteerAvatar::_cardItem>("_cardItem");
}

CardItemWidget* CollectionVolunteerAvatar::Widget() const { return _cardItem.TryGet(); }

// Both teams share one pool and one scroll target. The holders are tested after both fills, when
// it is known which of them got avatars.
void CollectionVolunteersPanel::SetUp(CollectionVolunteersArgs args) {
    _args = std::move(args);
    if (!_pool)
        _pool = std::make_unique<ViewPool<CollectionVolunteerAvatar>>(engine::Ref<engine::GameObject>(&Owner()), kAvatarTemplate);
    _pool->ReleaseAll();
    AbstractBaseViewUI* scrollTarget = nullptr;
    Fill("current", _args.CurrentTeam, scrollTarget);
    Fill("other", _args.OtherTeam, scrollTarget);
    for (const auto& holder : _holders) ShowObject(holder.CollectionHolderParent, HasEntries(holder));
    // If the wanted card wasn't found the target is null, and the call only stops a running
    // scroll.
    if (_args.CardToScroll != CardType::None) ScrollTo(scrollTarget);
}

std::vector<CollectionVolunteerAvatar*> CollectionVolunteersPanel::Avatars() const {
    return _pool ? _pool->SpawnedList() : std::vector<CollectionVolunteerAvatar*>{};
}

void CollectionVolunteersPanel::Fill(const std::string& holderId, const std::vector<engine::Shared<Card>>& cards,
                                     AbstractBaseViewUI*& scrollTarget) {
    // Tested before any avatar is taken from the pool. Otherwise each card would take one, fail to
    // be placed and log the same error.
    if (!FindHolder(holderId)) {
        engine::Log::Error("[Collection] {}: {} (\"{}\")", Owner().Name(), kMissingHolder, holderId);
        return;
    }
    // Null cards are left out first because the comparison reads `Level` from both sides. Sorting
    // this copy leaves the team's own order alone.
    std::vector<engine::Shared<Card>> ordered;
    for (const auto& card : cards)
        if (card) ordered.push_back(card);
    // Highest level first, and equal levels keep the team's order: levels 2, 5, 2, 7 become 7, 5,
    // 2, 2, with the first 2 still ahead of the second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const engine::Shared<Card>& a, const engine::Shared<Card>& b) { return a->Level.Value() > b->Level.Value(); });
    for (const auto& card : ordered) {
        auto* avatar = _pool->GetView(true);
        if (!avatar) return;
        if (auto* widget = avatar->Widget()) {
            widget->SetOrigin(card->SharedViewOrigin());
            widget->RegisterHintClick();
        }
        if (card->CardType() == _args.CardToScroll) scrollTarget = avatar;
        PlaceUnder(*avatar, holderId);
    }
}

void CollectionWindow::Describe(engine::ClassBuilder<CollectionWindow>& c) {
    c.Field<&CollectionWindow::_petsToggle>("_petsToggle")
        .Field<&CollectionWindow::_volunteersToggle>("_volunteersToggle")
        .Field<&CollectionWindow::_petsPanel>("_petsPanel")
        .Field<&CollectionWindow::_volunteersPanel>("_volunteersPanel")
        .Field<&CollectionWindow::_container>("_container")
        .Field<&CollectionWindow::_defaultGrid>("_defaultGrid")
        .Field<&CollectionWindow::_gridLayouts>("_gridLayouts");
}

// Adds at most one column when the width left over exceeds a cell plus its spacing, then halves
// the rest as the left margin. For width 1000, 3 columns, cell 220 and spacing 20, 700 is used and
// 300 is free; 300 exceeds 240, so there are 4 columns, 60 is left and the margin is 30. At width
// 940 exactly 240 is free, which isn't more, so 3 columns stay with a margin of 120.
CollectionWindow::GridSetup CollectionWindow::FitGrid(float containerWidth, int columns, float cellWidth, float spacing) {
    float free = containerWidth - (cellWidth * static_cast<float>(columns) + spacing * static_cast<float>(columns - 1));
    if (free > cellWidth + spacing) {
        ++columns;
        free -= cellWidth + spacing;
    }
    // The fraction is cut off before halving: 61.9 becomes 61 and gives 30. Too narrow a container
    // makes the margin negative.
    return {.Columns = columns, .LeftMargin = static_cast<int>(std::trunc(free)) / 2};
}

CollectionPetsPanel* CollectionWindow::PetsPanel() const { return _petsPanel.TryGet(); }
CollectionVolunteersPanel* CollectionWindow::VolunteersPanel() const { return _volunteersPanel.TryGet(); }

void CollectionWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Arguments of another type, or none, give null here. The defaults then replace those of the
    // previous show, so its pets and cards don't linger.
    if (const auto* given = std::any_cast<CollectionWindowArgs>(&args))
        _args = *given;
    else
        _args = {};
    if (!_gridSetUp) SetUpGrid();
    if (auto* pets = _petsPanel.TryGet()) pets->SetUp(_args.PetsArgs);
    if (auto* volunteers = _volunteersPanel.TryGet()) volunteers->SetUp(_args.VolunteersArgs);
}

// Needs the `_args` stored by `OnShow`. Both panels are filled by then, so this only picks which
// toggle is on.
void CollectionWindow::OnShowLate() {
    auto* toggle = _args.IsOpenPetsPanel ? _petsToggle.TryGet() : _volunteersToggle.TryGet();
    if (toggle) toggle->SwitchState(true, true);
}

// Runs once per window. A second fit would start from the column count written by the first if
// `_defaultGrid` is also in `_gridLayouts`.
void CollectionWindow::SetUpGrid() {
    _gridSetUp = true;
    auto* grid = _defaultGrid.TryGet();
    auto* container = _container.TryGet();
    if (!grid || !container) return;
    // On the first show the container may not be laid out yet: its authored width stands in.
    const float width = container->Rect().Width > 0 ? container->Rect().Width : container->SizeDelta.x;
    // Measured on the default grid alone and applied to every listed layout, so that their columns
    // line up.
    const GridSetup setup = FitGrid(width, grid->ConstraintCount, grid->CellSize.x, grid->Spacing.x);
    for (const auto& layout : _gridLayouts)
        if (auto* live = layout.TryGet()) {
            live->ConstraintCount = setup.Columns;
            live->Pad.Left = static_cast<float>(setup.LeftMargin);
        }
}

}  // namespace Tessarn
