#include "game/characters/framework/CharacterBiographyPanel.h"

#include "engine/ui/Label.h"
#include "game/presentation/views/TemplatePath.h"

namespace Tessarn {

void CharacterBioEntryWidget::Describe(engine::ClassBuilder<CharacterBioEntryWidget>& c) {
    c.Field<&CharacterBioEntryWidget::_entryText>("_entryText");
}

void CharacterBioEntryWidget::SetText(const std::string& text) {
    if (auto* label = _entryText.TryGet()) label->SetText(text);
}

std::string CharacterBioEntryWidget::Text() const {
    const auto* label = _entryText.TryGet();
    return label ? label->Text : std::string();
}

void CharacterBiographyPanel::Describe(engine::ClassBuilder<CharacterBiographyPanel>& c) {
    c.Field<&CharacterBiographyPanel::_entriesHolder>("_entriesHolder");
}

// The canvas lays its tree out again whenever a line is added, removed or changes its text, so
// the new lines are placed before the panel is next drawn, also when it is enabled later.
void CharacterBiographyPanel::FillBiography(const std::vector<std::string>& entries, bool isPetCheckInWindow) {
    if (!_pool) {
        _pool = std::make_unique<ViewPool<CharacterBioEntryWidget>>(
            _entriesHolder, isPetCheckInWindow ? TemplatePath::UI_CharacterBioEntry_PetCheckIn
                                               : TemplatePath::UI_CharacterBioEntry);
    }
    _pool->ReleaseAll();
    for (const std::string& text : entries)
        if (CharacterBioEntryWidget* line = _pool->GetView(true)) line->SetText(text);
}

std::vector<CharacterBioEntryWidget*> CharacterBiographyPanel::Lines() const {
    return _pool ? _pool->SpawnedList() : std::vector<CharacterBioEntryWidget*>{};
}

std::string CharacterBiographyPanel::LineTemplate() const { return _pool ? _pool->TemplatePath() : std::string(); }

}  // namespace Tessarn
