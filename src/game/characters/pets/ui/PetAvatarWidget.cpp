/*
 * Fills a pet's avatar from its record: age, sex, picture, name, level marks and the signs that it
 * is ready for a level or for adoption. Set drives the rest: Configure picks the marks for the
 * place where the avatar is shown, and SetLevel rebuilds the row of levels. The widget can be set
 * again for another pet, since marks and level items are replaced and not added to.
 */
#include "game/characters/pets/ui/PetAvatarWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/arrivals/PetCheckOutCelebration.h"
#include "game/characters/pets/PetEconomy.h"
#include "game/characters/pets/ui/PetLevelItem.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {

constexpr const char* kLevelItemTemplate = "Prefabs/UI/Characters/PetLevelItem";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // An object that is not linked or no longer exists is passed over, so a layout may lack some
    // of the marks.
    if (auto* live = object.TryGet()) live->SetActive(shown);
}

// The marks around the picture by where the avatar is shown (the check-out celebration dresses
// its own).
PetAvatarMarks MarksFor(PetAvatarType type, bool readyForLevelUp, bool readyForAdoption) {
    switch (type) {
        case PetAvatarType::CheckIn: return {.Sex = true, .ReadyEffect = true};
        case PetAvatarType::Collection:
            // The effect serves both kinds of readiness, while the arrow marks only a level-up.
            return {.Name = true, .LevelUpArrow = readyForLevelUp, .ReadyEffect = readyForLevelUp || readyForAdoption};
        case PetAvatarType::PetScreen: return {.Sex = true};
        default: return {};
    }
}

}  // namespace

void ActorAvatarWidget::Describe(engine::ClassBuilder<ActorAvatarWidget>& c) {
    c.Field<&ActorAvatarWidget::_avatar>("_avatar").Field<&ActorAvatarWidget::_ageText>("_ageText");
}

void PetAvatarWidget::Describe(engine::ClassBuilder<PetAvatarWidget>& c) {
    c.Field<&PetAvatarWidget::LevelBlock>("LevelBlock")
        .Field<&PetAvatarWidget::NameObject>("NameObject")
        .Field<&PetAvatarWidget::ReadyForLevelUpVFXObject>("ReadyForLevelUpVFXObject")
        .Field<&PetAvatarWidget::SexObject>("SexObject")
        .Field<&PetAvatarWidget::_nameText>("_nameText")
        .Field<&PetAvatarWidget::_levelUpArrow>("_levelUpArrow")
        .Field<&PetAvatarWidget::_maleIcon>("_maleIcon")
        .Field<&PetAvatarWidget::_femaleIcon>("_femaleIcon")
        .Field<&PetAvatarWidget::_flagColors>("_flagColors");
}

// Excludes IsReadyForLevelUp, which refuses a pet at its last level. With MaxLevel 5, a pet at 4
// can be ready for a level and one at 5 only for adoption.
bool PetAvatarWidget::IsReadyForAdoption(const PetModel& model) { return model.Level >= model.MaxLevel; }

bool PetAvatarWidget::IsReadyForLevelUp(const PetModel& model, const std::vector<PetProgressionEconomy>& progression) {
    if (model.Level >= model.MaxLevel) return false;
    // Preset is an index into the progression list; one out of range counts as not ready.
    if (model.Preset < 0 || static_cast<std::size_t>(model.Preset) >= progression.size()) return false;
    const auto& ladder = progression[static_cast<std::size_t>(model.Preset)].LevelTasks;
    if (ladder.empty()) return false;
    // The level is held within the ladder. With 3 entries, level 1 reads entry 1, level 7 reads
    // the last, entry 2, and a negative level reads entry 0.
    const auto index = std::min(static_cast<std::size_t>(std::max(model.Level, 0)), ladder.size() - 1);
    for (const auto& [task, target] : ladder[index].Tasks) {
        const auto found = model.Tasks.find(task);
        // Each task must reach its target. One the pet has no record of counts as unmet, even with
        // a target of 0; an entry without tasks is met at once.
        if (found == model.Tasks.end() || found->second < static_cast<float>(target)) return false;
    }
    return true;
}

void PetAvatarWidget::Set(const PetAvatarData& data) {
    if (!data.Model) return;
    const PetModel& model = *data.Model;
    const auto* info = model.Info.Get();
    if (auto* age = _ageText.TryGet(); age && info)
        SetLocalizedText(*age, info->Age == 1 ? "Pet.AgeMonth" : "Pet.AgeMonths", ESheet::Interface,
                         std::array<Utils::FormatArg, 1>{std::int64_t{info->Age}});
    SetShown(_maleIcon, info && info->IsMale);
    SetShown(_femaleIcon, !(info && info->IsMale));
    Configure(data);
    if (auto* avatar = _avatar.TryGet()) {
        const auto* settings = Get::Settings();
        // Uses the plain lookup and not the one that falls back to the first look, so an unknown
        // look clears the picture and shows no other pet's.
        const auto* look = settings && model.Visual
                               ? PetVisualParamsExtensions::PetVisualParamsById(settings->PetsVisualSettings, model.Visual->ParamId)
                               : nullptr;
        avatar->Svg = look ? look->PreviewIcon : std::string();
    }
    if (auto* name = _nameText.TryGet()) name->SetText(info && info->Name ? *info->Name : std::string());
    SetLevel(data);
}

void PetAvatarWidget::Configure(const PetAvatarData& data) {
    const auto* loader = Get::Service<LocationLoadService>();
    const auto& economy = loader ? loader->CurrentLocationEconomy() : engine::Shared<LocationEconomy>();
    // Without a loaded economy there are no targets to compare with, so the pet counts as not
    // ready.
    const bool readyForLevelUp = economy && IsReadyForLevelUp(*data.Model, economy->PetProgression);
    if (data.AvatartType == PetAvatarType::CheckOutCelebration) {
        PetCheckOutCelebration::SetupUi(*this);
        return;
    }
    ShowMarks(MarksFor(data.AvatartType, readyForLevelUp, IsReadyForAdoption(*data.Model)));
}

void PetAvatarWidget::ShowMarks(const PetAvatarMarks& marks) {
    // All four marks are written, hidden ones too, so none stays from the pet or place shown
    // before.
    SetShown(SexObject, marks.Sex);
    SetShown(NameObject, marks.Name);
    SetShown(_levelUpArrow, marks.LevelUpArrow);
    SetShown(ReadyForLevelUpVFXObject, marks.ReadyEffect);
}

void PetAvatarWidget::SetLevel(const PetAvatarData& data) {
    if (!data.Model) return;
    // The pool is made on first use and kept. Later calls hand its items back first, or the row
    // would grow with each Set.
    if (_levelItems)
        _levelItems->ReleaseAll();
    else
        _levelItems = std::make_unique<ViewPool<PetLevelItem>>(LevelBlock, kLevelItemTemplate);
    for (std::int32_t i = 0; i < data.Model->MaxLevel; ++i) {
        auto* item = _levelItems->GetView(true);
        if (!item) break;
        // One item stands for each level up to the maximum: at level 2 of 5, the first two are set
        // true and the other three false.
        item->Set(i < data.Model->Level);
        item->Transform().SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Tessarn
