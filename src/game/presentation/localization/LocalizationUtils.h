#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/localization/ESheet.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// The label registry: labels bound to a text pair are filled again when the language changes
/// through it (the settings window and the developer menu do). One per application.
class LocalizationUtils {
public:
    static LocalizationUtils& Current();

    /// Binds the label, replacing its earlier binding; with `forceUpdate` shows the text at once.
    void SetLocalizeText(engine::Label& text, LocalizationPair pair, bool forceUpdate = true);
    void RemoveLocalizeText(engine::Label& text);
    /// Switches the language and fills every bound label again.
    void SetLanguage(LanguageCode code);
    /// Fills every bound label again; a label that was destroyed loses its binding.
    void UpdateElements();
    /// Moves `value` places from the current language in the available list, wrapping around.
    void SwitchLanguage(std::int32_t value);

    std::size_t BindingCount() const { return _bindings.size(); }

    /// The text of a pair: its key's text, formatted with `SubArray` when given, put into `Pattern`.
    static std::string ApplyText(const LocalizationPair& pair);

private:
    struct Binding {
        engine::Ref<engine::Label> Text;
        LocalizationPair Pair;
    };
    std::vector<Binding> _bindings;
};

/// The label shows the text of `key` used as a pattern filled with `args`.
void SetLocalizedText(engine::Label& label, std::string_view key, ESheet sheet,
                      std::span<const Utils::FormatArg> args = {});

}  // namespace Tessarn
