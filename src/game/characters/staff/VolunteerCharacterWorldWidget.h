#pragma once
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/characters/views/CharacterWorldWidget.h"

namespace Tessarn {

/// The widget over a volunteer: the progress of a cleaning, and a mark while its card can be upgraded.
class VolunteerCharacterWorldWidget : public CharacterWorldWidget<VolunteerCharacterViewOrigin> {
    ENGINE_CLASS(VolunteerCharacterWorldWidget, CharacterWorldWidget<VolunteerCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<VolunteerCharacterWorldWidget>&) {}

    /// Binds the widget to the volunteer the view shows.
    void Set(VolunteerCharacterView& view) { SetOrigin(view.Origin()); }
    void CheckState() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnReadiness(bool);
    void OnInteractionFinished() { CheckState(); }
};

}  // namespace Tessarn
