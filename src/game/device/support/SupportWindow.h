#pragma once
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn::PopupSystem {

/// The support card: says plainly that this build has no support desk, and offers the FAQ when
/// its address is set.
class SupportWindow : public AbstractPopupBase {
    ENGINE_CLASS(SupportWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<SupportWindow>& c);

    PopupType Type() const override { return PopupType::SupportWindow; }
    bool IsBackButtonAvailable() const override { return true; }

protected:
    void OnShow(const PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    void OnFaq();
    void OnOk();

    engine::Ref<engine::Button> _faqButton;
    engine::Ref<engine::Button> _okButton;
};

}  // namespace Tessarn::PopupSystem
