/*
 * Ties a label's text to Lang for the component's lifetime. Awake registers it, which also fills
 * it at once, and Lang then calls Localize at each switch until OnDestroy removes it.
 */
#include "game/presentation/localization/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Tessarn {

void LocalizedText::Describe(engine::ClassBuilder<LocalizedText>& c) {
    c.Field<&LocalizedText::Text>("text").Field<&LocalizedText::Key>("key").Field<&LocalizedText::Sheet>("sheet");
}

void LocalizedText::Awake() {
    // Left out, the label is the one on the same object.
    if (!Text) Text = Owner().GetComponent<engine::Label>();
    Lang::Current().AddLocalizable(*this);
    _registered = true;
}

void LocalizedText::OnDestroy() {
    // Without an earlier Awake there is nothing to remove, and Lang::Current could install an
    // instance just for this.
    if (!_registered) return;
    Lang::Current().RemoveLocalizable(*this);
    _registered = false;
}

void LocalizedText::Localize() {
    if (Text) Text->SetText(Lang::Get(Key, Sheet));
}

void RegisterLocalizationClasses(engine::ClassRegistry& classes) { classes.Add<LocalizedText>(); }

}  // namespace Tessarn
