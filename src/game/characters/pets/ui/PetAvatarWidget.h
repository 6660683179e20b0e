#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/pets/ui/PetAvatarData.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/characters/pets/ui/PetLevelItem.h"
#include "game/presentation/views/ViewPool.h"

namespace engine {
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class PetLevelItem;
struct PetProgressionEconomy;

/// The picture of a character with its age.
class ActorAvatarWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ActorAvatarWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ActorAvatarWidget>& c);

protected:
    engine::Ref<engine::Icon> _avatar;
    engine::Ref<engine::Label> _ageText;
};

/// Which marks show around a pet's picture.
struct PetAvatarMarks {
    bool Sex = false, Name = false, LevelUpArrow = false, ReadyEffect = false;
};

/// A pet's avatar: its picture, age, sex, name and level marks, with the marks of readiness that
/// the place it is shown in asks for.
class PetAvatarWidget : public ActorAvatarWidget {
    ENGINE_CLASS(PetAvatarWidget, ActorAvatarWidget)
public:
    static void Describe(engine::ClassBuilder<PetAvatarWidget>& c);

    void Set(const PetAvatarData& data);
    void SetLevel(const PetAvatarData& data);
    void ShowMarks(const PetAvatarMarks& marks);

    /// Every task of the pet's level has reached its target, and a level is left to reach.
    static bool IsReadyForLevelUp(const PetModel& model, const std::vector<PetProgressionEconomy>& progression);
    static bool IsReadyForAdoption(const PetModel& model);

    engine::Ref<engine::GameObject> LevelBlock;
    engine::Ref<engine::GameObject> NameObject;
    engine::Ref<engine::GameObject> ReadyForLevelUpVFXObject;
    engine::Ref<engine::GameObject> SexObject;

private:
    void Configure(const PetAvatarData& data);

    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::GameObject> _levelUpArrow;
    engine::Ref<engine::GameObject> _maleIcon;
    engine::Ref<engine::GameObject> _femaleIcon;
    FlagColors _flagColors;
    std::unique_ptr<ViewPool<PetLevelItem>> _levelItems;
};

}  // namespace Tessarn
