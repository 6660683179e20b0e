#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

class VolunteerCardViewOrigin;

/// What the volunteer window shows of one card.
struct VolunteerWindowArgs {
    engine::Shared<Tessarn::VolunteerCardViewOrigin> VolunteerCardViewOrigin;
    std::vector<std::string> BioEntries;
    std::function<std::vector<std::string>()> StatEntries;
};

/// One volunteer: its card, biography, stats and upgrade.
class VolunteerWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(VolunteerWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<VolunteerWindow>&) {}
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::VolunteerWindow; }

    /// Raised by the arrows: true for the next card, false for the previous one, with the shown card's kind.
    engine::Multicast<bool, CardType> OnNextClick;
    void ShowData(const VolunteerWindowArgs& args) { (void)args; }  // UNBUILT: the volunteer window
};

}  // namespace Tessarn
