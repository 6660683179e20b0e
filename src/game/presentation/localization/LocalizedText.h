#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/presentation/localization/ESheet.h"
#include "game/presentation/localization/Lang.h"

namespace engine {
class Label;
class ClassRegistry;
}

namespace Tessarn {

/// A label that shows the text of its key in the current language, from its creation to its
/// destruction.
class LocalizedText : public engine::Component, public ILocalizable {
    ENGINE_CLASS(LocalizedText, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocalizedText>& c);

    /// The label on the same object when left out.
    engine::Ref<engine::Label> Text;
    std::string Key;
    ESheet Sheet = ESheet::Interface;

    void Awake() override;
    void OnDestroy() override;
    void Localize() override;

private:
    bool _registered = false;
};

void RegisterLocalizationClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
