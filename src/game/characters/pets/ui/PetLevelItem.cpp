/*
 * Tints one level mark with the colour for a reached or an unreached level; both default to white,
 * so they differ only once configured.
 */
#include "game/characters/pets/ui/PetLevelItem.h"

#include "engine/ui/Image.h"

namespace Tessarn {

void PetLevelItem::Describe(engine::ClassBuilder<PetLevelItem>& c) {
    c.Field<&PetLevelItem::_image>("_image")
        .Field<&PetLevelItem::_acquiredColor>("_acquiredColor")
        .Field<&PetLevelItem::_toAchieveColor>("_toAchieveColor");
}

void PetLevelItem::Set(bool acquired) {
    if (auto* image = _image.TryGet()) image->Tint = acquired ? _acquiredColor : _toAchieveColor;
}

}  // namespace Tessarn
