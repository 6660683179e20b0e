/*
 * Keeps labels bound to text pairs and fills them again when SetLanguage runs. A binding can
 * outlive its label; UpdateElements drops the dead ones before it fills the rest. SetLocalizedText
 * stands apart: it fills a label once and binds nothing.
 */
#include "game/presentation/localization/LocalizationUtils.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"

namespace Tessarn {

LocalizationUtils& LocalizationUtils::Current() {
    auto& app = engine::Application::Current();
    if (auto* utils = app.Find<LocalizationUtils>()) return *utils;
    return app.Install(std::make_unique<LocalizationUtils>());
}

LocalizationUtils& Get::LocalizationUtils() { return Tessarn::LocalizationUtils::Current(); }

std::string LocalizationUtils::ApplyText(const LocalizationPair& pair) {
    // The text "Level {0}" with the argument 5 becomes "Level 5", and the pattern "{0}!" then
    // makes it "Level 5!".
    std::string text = Lang::Get(pair.Key, pair.ESheet);
    if (pair.SubArray) text = Utils::TextFormat::Apply(text, *pair.SubArray);
    return Utils::TextFormat::Format(pair.Pattern, text);
}

void LocalizationUtils::SetLocalizeText(engine::Label& text, LocalizationPair pair, bool forceUpdate) {
    // The address is compared first: asking every binding whether its label lives made each call
    // cost a look-up per bound label of the whole interface.
    auto bound = std::find_if(_bindings.begin(), _bindings.end(),
                              [&](const Binding& b) { return b.Text.Unchecked() == &text && b.Text.IsAlive(); });
    if (bound == _bindings.end()) bound = _bindings.insert(_bindings.end(), Binding{engine::Ref<engine::Label>(&text), {}});
    bound->Pair = std::move(pair);
    // With forceUpdate false the pair is only stored and shows at the next UpdateElements.
    if (forceUpdate) text.SetText(ApplyText(bound->Pair));
}

void LocalizationUtils::RemoveLocalizeText(engine::Label& text) {
    // A new label can reuse the address of a destroyed one, so the address alone does not prove a
    // match.
    std::erase_if(_bindings, [&](const Binding& b) { return b.Text.Unchecked() == &text && b.Text.IsAlive(); });
}

void LocalizationUtils::SetLanguage(LanguageCode code) {
    // Lang switches first, since UpdateElements reads its texts. The refresh runs even when the
    // language did not change.
    Lang::Current().SwitchLanguage(code, false);
    UpdateElements();
}

void LocalizationUtils::UpdateElements() {
    std::erase_if(_bindings, [](const Binding& b) { return !b.Text.IsAlive(); });
    // Filling a label may bind or unbind others; walk a copy.
    std::vector<Binding> bindings = _bindings;
    for (const auto& binding : bindings)
        if (binding.Text.IsAlive()) binding.Text->SetText(ApplyText(binding.Pair));
}

void LocalizationUtils::SwitchLanguage(std::int32_t value) {
    const auto& languages = Lang::Current().LanguageFilter();
    if (languages.empty()) return;
    auto current = std::find(languages.begin(), languages.end(), Lang::Current().CurrLanguage());
    // A current language that is not in the list starts at -1, so a step of 1 reaches the first.
    std::int64_t index = current == languages.end() ? -1 : current - languages.begin();
    index += value;
    // With 3 languages, index 2 plus 1 gives 3 and wraps to 0; index 0 minus 1 gives -1 and wraps
    // to 2.
    if (index >= static_cast<std::int64_t>(languages.size())) index = 0;
    if (index < 0) index = static_cast<std::int64_t>(languages.size()) - 1;
    SetLanguage(languages[static_cast<std::size_t>(index)]);
}

void SetLocalizedText(engine::Label& label, std::string_view key, ESheet sheet, std::span<const Utils::FormatArg> args) {
    label.SetText(Utils::TextFormat::Apply(Lang::Get(key, sheet), args));
}

}  // namespace Tessarn
