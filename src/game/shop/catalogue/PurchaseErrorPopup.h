/*
 * Declares a popup that keeps its failure text and also passes it to a label, while its update
 * work holds it last among its siblings.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
}

namespace Tessarn::PopupSystem {

/// Says why a purchase failed; drawn above every other window while it is up.
class PurchaseErrorPopup : public AbstractPopupBase {
    ENGINE_CLASS(PurchaseErrorPopup, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<PurchaseErrorPopup>& c);
    // Asks for updates, which Update needs to keep the popup last.
    PurchaseErrorPopup() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::OperationFailedPopup; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void Update(float deltaTime) override;

    void Set(const std::string& customText);
    const std::string& Text() const { return _text; }

private:
    engine::Ref<engine::Label> _label;
    // Still holds the latest text when no label is bound.
    std::string _text;
};

}  // namespace Tessarn::PopupSystem
