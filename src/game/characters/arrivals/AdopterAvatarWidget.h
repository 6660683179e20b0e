#pragma once
#include "game/characters/framework/CharacterInfoModels.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"

namespace Tessarn {

/// An adopter's portrait, chosen by the adopter's figure.
class AdopterAvatarWidget : public ActorAvatarWidget {
    ENGINE_CLASS(AdopterAvatarWidget, ActorAvatarWidget)
public:
    static void Describe(engine::ClassBuilder<AdopterAvatarWidget>&) {}

    /// An index no figure has keeps the portrait shown before, with one error logged.
    void Set(const AdopterInfoModel& info);
    /// The picture now shown.
    std::string Portrait() const;
};

}  // namespace Tessarn
