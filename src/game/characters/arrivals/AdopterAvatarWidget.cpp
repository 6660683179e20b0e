/*
 * Shows an adopter's portrait by matching the model's visual index against the authored adopter
 * figures and copying the icon of the match into the avatar image.
 */
#include "game/characters/arrivals/AdopterAvatarWidget.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

void AdopterAvatarWidget::Set(const AdopterInfoModel& info) {
    const SettingsLinker* settings = Get::Settings();
    const AdopterVisualData* figure = nullptr;
    // Without settings the search is skipped and ends in the same error as an unknown index.
    if (settings)
        for (const AdopterVisualData& candidate : settings->CharacterVisualSettings.Adopters)
            if (candidate.Index == info.VisualIndex) {
                // The first match wins, so a later entry with a duplicate index is not reached.
                figure = &candidate;
                break;
            }
    if (!figure) {
        engine::Log::Error("Could not find icon for adopter with index {}", info.VisualIndex);
        return;
    }
    if (auto* avatar = _avatar.TryGet()) avatar->Svg = figure->Icon;
}

std::string AdopterAvatarWidget::Portrait() const {
    const auto* avatar = _avatar.TryGet();
    // Empty when the avatar component is gone, as well as when it holds no picture.
    return avatar ? avatar->Svg : std::string();
}

}  // namespace Tessarn
