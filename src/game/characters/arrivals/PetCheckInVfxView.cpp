/*
 * Shows a pet's name with an effect and, after kShownSeconds, hands the view back to
 * ViewGenerator.
 */
#include "game/characters/arrivals/PetCheckInVfxView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/views/ViewGenerator.h"

namespace Tessarn {

void PetCheckInVfxView::SetPetName(const std::string& name) {
    if (auto* label = Owner().GetComponentInChildren<engine::Label>(true)) label->SetText(name);
}

void PetCheckInVfxView::SwitchOn() {
    VfxView::SwitchOn();
    const std::uint32_t showing = ++_showing;
    engine::Ref<PetCheckInVfxView> self(this);
    RoutineHelper::After(kShownSeconds, engine::Delegate<void()>::Unowned([self, showing] {
                             PetCheckInVfxView* live = self.TryGet();
                             // If the view is reused one second into showing 1, that showing's
                             // callback finds a count of 2 and does nothing; showing 2 is released
                             // by its own callback.
                             if (live && live->_showing == showing) ViewGenerator::ReleaseItemView(*live);
                         }));
}

}  // namespace Tessarn
