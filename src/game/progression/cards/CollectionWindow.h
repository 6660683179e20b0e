#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollView;
class Transform;
}  // namespace engine

namespace Tessarn {

class Card;
class CardItemWidget;
class GroupedToggle;
class PetCharacter;
class PetJournalItemWidget;
struct PetModel;

struct CollectionPetsArgs {
    std::vector<engine::Shared<PetCharacter>> PetCharacters;
    std::vector<engine::Shared<PetModel>> AdoptedPets;
    /// A pet id as text; empty for no scroll.
    std::string PetIdToScroll;
};

struct CollectionVolunteersArgs {
    std::vector<engine::Shared<Card>> CurrentTeam;
    std::vector<engine::Shared<Card>> OtherTeam;
    /// `None` for no scroll.
    CardType CardToScroll = CardType::None;
};

struct CollectionWindowArgs {
    CollectionPetsArgs PetsArgs;
    CollectionVolunteersArgs VolunteersArgs;
    bool IsOpenPetsPanel = true;
};

/// One section of a panel: its title, where its entries go and the whole section to hide when empty.
struct CollectionHolders {
    std::string HolderId;
    engine::Ref<engine::GameObject> Title;
    engine::Ref<engine::GameObject> Holder;
    engine::Ref<engine::GameObject> CollectionHolderParent;
    static void Describe(engine::ClassBuilder<CollectionHolders>& c);
};

/// What both panels share: their sections and the scroll that brings an entry to the top.
class CollectionPanelBase : public engine::Component {
    ENGINE_CLASS(CollectionPanelBase, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CollectionPanelBase>& c);
    static constexpr const char* kMissingHolder = "Don't have holders for this type of card";

    const CollectionHolders* FindHolder(const std::string& id) const;
    /// True when the section's holder lists something.
    static bool HasEntries(const CollectionHolders& holder);

protected:
    /// Places a view under the section's holder at scale 1; a missing section logs and leaves it.
    bool PlaceUnder(AbstractBaseViewUI& view, const std::string& holderId);
    void ScrollTo(AbstractBaseViewUI* target);
    void OnDisable() override;

    std::vector<CollectionHolders> _holders;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollMask;

private:
    engine::Tween _scroll;
};

/// The journal of the location's pets: those ready for adoption, those still in care and those adopted.
class CollectionPetsPanel : public CollectionPanelBase {
    ENGINE_CLASS(CollectionPetsPanel, CollectionPanelBase)
public:
    static void Describe(engine::ClassBuilder<CollectionPetsPanel>&) {}
    static constexpr const char* kEntryTemplate = "Prefabs/UI/PetJournalItem";

    void SetUp(CollectionPetsArgs args);
    void Rebuild();
    std::vector<PetJournalItemWidget*> Entries() const;

protected:
    void OnDestroy() override;

private:
    void Unfollow();
    void OnReadinessChanged(bool);

    CollectionPetsArgs _args;
    std::unique_ptr<ViewPool<PetJournalItemWidget>> _pool;
};

/// One card of the volunteers panel.
class CollectionVolunteerAvatar : public AbstractBaseViewUI {
    ENGINE_CLASS(CollectionVolunteerAvatar, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CollectionVolunteerAvatar>& c);
    CardItemWidget* Widget() const;

private:
    engine::Ref<CardItemWidget> _cardItem;
};

/// The volunteer cards: the loaded location's team, then the others, each by level, highest first.
class CollectionVolunteersPanel : public CollectionPanelBase {
    ENGINE_CLASS(CollectionVolunteersPanel, CollectionPanelBase)
public:
    static void Describe(engine::ClassBuilder<CollectionVolunteersPanel>&) {}
    static constexpr const char* kAvatarTemplate = "Prefabs/UI/Characters/CollectionVolunteerAvatar";

    void SetUp(CollectionVolunteersArgs args);
    std::vector<CollectionVolunteerAvatar*> Avatars() const;

private:
    void Fill(const std::string& holderId, const std::vector<engine::Shared<Card>>& cards, AbstractBaseViewUI*& scrollTarget);

    CollectionVolunteersArgs _args;
    std::unique_ptr<ViewPool<CollectionVolunteerAvatar>> _pool;
};

/// The collection: the pets journal and the volunteer team, one panel at a time.
class CollectionWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(CollectionWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<CollectionWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::CollectionWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// The grid's left margin and column count for a container width: one more column when the
    /// free width holds one, the rest split on both sides.
    struct GridSetup {
        int Columns = 0;
        int LeftMargin = 0;
    };
    static GridSetup FitGrid(float containerWidth, int columns, float cellWidth, float spacing);

    CollectionPetsPanel* PetsPanel() const;
    CollectionVolunteersPanel* VolunteersPanel() const;
    const CollectionWindowArgs& Args() const { return _args; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnShowLate() override;

private:
    void SetUpGrid();

    engine::Ref<GroupedToggle> _petsToggle;
    engine::Ref<GroupedToggle> _volunteersToggle;
    engine::Ref<CollectionPetsPanel> _petsPanel;
    engine::Ref<CollectionVolunteersPanel> _volunteersPanel;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::GridLayoutGroup> _defaultGrid;
    std::vector<engine::Ref<engine::GridLayoutGroup>> _gridLayouts;
    CollectionWindowArgs _args;
    bool _gridSetUp = false;
};

}  // namespace Tessarn
