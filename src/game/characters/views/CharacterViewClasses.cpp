/*
 * Adds the character views, the prop components and the world widgets to the engine's class
 * registry, the table through which templates refer to them. It holds no state and does nothing
 * until RegisterCharacterViewClasses is called with a registry.
 */
#include "game/characters/views/CharacterViewClasses.h"

#include "engine/core/Reflect.h"
#include "game/characters/arrivals/AdopterCharacterView.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/bubbles/CharacterSpeechBubbleWidget.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/staff/ManagerCharacterView.h"
#include "game/characters/staff/PaidOfferCharacterView.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"
#include "game/characters/views/CharacterProps.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "game/characters/views/PetCharacterWorldWidget.h"

namespace Tessarn {

// A new component of this family has to be added here before a template can name it. The shared
// bases, such as CharacterWorldWidgetBase, and the animator state behaviours are not in the list.
void RegisterCharacterViewClasses(engine::ClassRegistry& classes) {
    classes.Add<PetCharacterView>();
    classes.Add<AdopterCharacterView>();
    classes.Add<VolunteerCharacterView>();
    classes.Add<VolunteerCharacterWorldWidget>();
    classes.Add<CarriedPropView>();
    classes.Add<PersonPropsActivator>();
    classes.Add<GuestPropsActivator>();
    classes.Add<PetCharacterWorldWidget>();
    classes.Add<CharacterWorldWidgetsContainer>();
    classes.Add<AnimalServiceCharacterView>();
    classes.Add<NewPetOfferOnClick>();
    classes.Add<CharacterSpeechBubbleWidget>();
    classes.Add<ManagerCharacterView>();
    classes.Add<PaidOfferCharacterView>();
}

}  // namespace Tessarn
